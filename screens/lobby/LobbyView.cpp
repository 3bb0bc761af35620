/*
 * Places the lobby's two bars against the screen edges and animates them in and out with a fade of
 * the whole widget. Awake and each resize set the resting positions through UpdateVisual, and Show
 * tweens to those same positions. Hide sends the bars just past the edges and switches the object
 * off once the fade has ended. Show and Hide share three tween handles, and each kills the running
 * tweens before starting its own.
 */
#include "screens/lobby/LobbyView.h"

#include "framework/inject/HoxInject.h"
#include "platform/core/SceneObject.h"
#include "platform/motion/Ease.h"
#include "platform/motion/Tween.h"
#include "platform/text/TextFormat.h"
#include "screens/common/UIWidgetExtension.h"

namespace Scorvale::Screens {

namespace {
constexpr float MOVE = 0.5f;
}  // namespace

void LobbyView::Awake() {
    UIElement::Awake();
    // Injection fills _resizeScreenHandler, so it has to come before the subscription below.
    if (Hoxmire::HoxInject::Injector()) Hoxmire::HoxInject::Inject(this);
    if (ResizeScreenHandler* resize = _resizeScreenHandler.Get())
        _resizeSubscription = resize->OnResizeEvent([this](Engine::Vector2 size, float scale) { UpdateVisual(size, scale); });
    UpdateVisual({}, 0);
}

void LobbyView::OnDestroy() {
    // The resize callback captures this, so it must not outlive the view.
    if (ResizeScreenHandler* resize = _resizeScreenHandler.Get()) resize->EventResized.Unsubscribe(_resizeSubscription);
    _handlers.RemoveAll();
}

float LobbyView::H() {
    Engine::UIWidget* widget = Widget();
    return widget ? static_cast<float>(widget->Height()) : 0.0f;
}

// Ignores its arguments and measures the widget itself, which is why Awake can pass zeros.
// Positions are bar centres counted from the middle: with height 1280 and a 200 high bottom bar, y
// is -640 + 100 - 20 = -560, so the bar reaches 20 past the edge.
void LobbyView::UpdateVisual(Engine::Vector2, float) {
    const float h = H();
    if (bottom) bottom->GetTransform().SetLocalPosition({0, -h / 2 + BottomHeight() / 2 - BOTTOM_MARGIN, 0});
    if (top) top->GetTransform().SetLocalPosition({0, h / 2 - TopHeight() / 2 + TOP_MARGIN, 0});
}

void LobbyView::SetCurrentLevel(std::int32_t level) {
    _currentLevel = level;
    if (lblLevel) lblLevel->SetText(Engine::Format("Level {0}", level));
}

LobbyView& LobbyView::Show() {
    if (_handlers.Begin()) _handlers.Add(btnSettings.Get(), [this] { RaiseIfHeard(EventSettings); });
    SetActive(true);
    const float h = H();
    // A closing fade left running would switch the reopened view off when it completes.
    _tweenTop.Kill();
    _tweenBottom.Kill();
    _tweenAlpha.Kill();
    if (bottom)
        _tweenBottom = UIWidgetExtension::DoPosition(*bottom, Engine::Vector3{0, -h / 2 - BottomHeight() / 2, 0},
                                                     Engine::Vector3{0, -h / 2 + BottomHeight() / 2 - BOTTOM_MARGIN, 0}, MOVE)
                           .SetEase(Engine::Ease::OutCubic);
    if (top)
        _tweenTop = UIWidgetExtension::DoPosition(*top, Engine::Vector3{0, h / 2 + TopHeight() / 2, 0},
                                                  Engine::Vector3{0, h / 2 - TopHeight() / 2 + TOP_MARGIN, 0}, MOVE)
                        .SetEase(Engine::Ease::OutCubic);
    if (Engine::UIWidget* widget = Widget())
        _tweenAlpha = UIWidgetExtension::DoAlpha(*widget, 0, 1, MOVE).SetEase(Engine::Ease::OutSine);
    return *this;
}

LobbyView& LobbyView::Hide() {
    _handlers.RemoveAll();
    const float h = H();
    _tweenTop.Kill();
    _tweenBottom.Kill();
    _tweenAlpha.Kill();
    if (bottom)
        _tweenBottom = UIWidgetExtension::DoPosition(*bottom, Engine::Vector3{0, -h / 2 - BottomHeight() / 2, 0}, MOVE)
                           .SetEase(Engine::Ease::OutCubic);
    if (top)
        _tweenTop = UIWidgetExtension::DoPosition(*top, Engine::Vector3{0, h / 2 + TopHeight() / 2, 0}, MOVE)
                        .SetEase(Engine::Ease::OutCubic);
    // The view may be destroyed before the fade completes, so the callback tests a handle instead
    // of using this.
    Engine::Handle<LobbyView> self(this);
    if (Engine::UIWidget* widget = Widget())
        _tweenAlpha = UIWidgetExtension::DoAlpha(*widget, 0, MOVE).SetEase(Engine::Ease::OutCubic).OnComplete([self] {
            if (self) self->SetActive(false);
        });
    else
        SetActive(false);
    return *this;
}

}  // namespace Scorvale::Screens
