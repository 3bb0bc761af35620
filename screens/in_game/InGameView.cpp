/*
 * Lays out the HUD's top bar and fades the round banner in and out. Awake gets the resize handler
 * by injection and has the layout redone on each resize it reports. Showing and hiding the banner
 * share one tween, so each new fade first stops the one before it.
 */
#include "screens/in_game/InGameView.h"

#include "framework/delayed/HoxDelayed.h"
#include "framework/inject/HoxInject.h"
#include "framework/inject/HoxInjectError.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/motion/Tween.h"
#include "platform/text/Log.h"
#include "screens/common/UIWidgetExtension.h"

namespace Scorvale::Screens {

namespace {
constexpr float BANNER_FADE = 0.2f;
}

void InGameView::Awake() {
    UIElement::Awake();
    if (Hoxmire::HoxInject::Injector()) {
        // A failed injection is only logged: the view still gets its first layout below.
        try {
            Hoxmire::HoxInject::Inject(this);
        } catch (const Hoxmire::HoxInjectError& e) {
            Engine::Log::Warning(std::string("InGameView: ") + e.what());
        }
    }
    if (cashBar) cashBar->SetActive(false);
    if (levelProgress) levelProgress->SetActive(false);
    if (roundLabel) roundLabel->GetSceneObject().SetActive(false);
    if (_resizeScreenHandler) _resize = _resizeScreenHandler->OnResizeEvent([this](Engine::Vector2, float) { UpdateVisual(); });
    UpdateVisual();
}

void InGameView::OnDestroy() {
    if (_resizeScreenHandler) _resizeScreenHandler->EventResized.Unsubscribe(_resize);
    _resize = 0;
    if (_pendingHide) _pendingHide->Kill();
    _pendingHide.reset();
}

InGameView& InGameView::Show() {
    SetActive(true);
    return *this;
}

InGameView& InGameView::Hide() {
    SetActive(false);
    return *this;
}

void InGameView::UpdateVisual() {
    Engine::UIWidget* view = Widget();
    if (!top || !view) return;
    // A view 1920 high with a bar of 200 gives 960 - 100 + 10 = 870.
    const float y = static_cast<float>(view->Height()) * 0.5f - static_cast<float>(top->Height()) * 0.5f + 10;
    top->GetTransform().SetLocalPosition({0, y, 0});
}

void InGameView::ShowRoundText(const std::string& text, float duration) {
    if (!roundLabel) return;
    if (_pendingHide) _pendingHide->Kill();
    _pendingHide.reset();
    roundLabel->SetText(text);
    roundLabel->SetAlpha(0);
    roundLabel->GetSceneObject().SetActive(true);
    // A fade-out still running would switch the label off when it completed, so it is stopped
    // before the fade-in starts.
    _labelTween.Kill();
    _labelTween = UIWidgetExtension::DoAlpha(*roundLabel, 1, BANNER_FADE);
    // With a duration of 0 or less no call is made and the banner stays until HideRoundText. The
    // handle lets a pending call do nothing if the view is gone.
    if (duration > 0) {
        Engine::Handle<InGameView> self(this);
        _pendingHide = Hoxmire::HoxDelayed::Call(duration, [self] {
            if (self) self->HideRoundText();
        });
    }
}

void InGameView::HideRoundText() {
    if (!roundLabel) return;
    _pendingHide.reset();
    _labelTween.Kill();
    Engine::Handle<Engine::UILabel> label = roundLabel;
    // The label is switched off only when the fade completes; doing it at once would cut the fade
    // short.
    _labelTween = UIWidgetExtension::DoAlpha(*roundLabel, 0, BANNER_FADE).OnComplete([label] {
        if (label) label->GetSceneObject().SetActive(false);
    });
}

}  // namespace Scorvale::Screens
