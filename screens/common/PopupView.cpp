/*
 * Shared behaviour of the popups: a dimmed background, a body that scales up while fading in, and
 * an optional top bar that slides in from above. PlayShow switches the view on and starts the
 * tweens; PlayHide reverses them and lets the last one switch the view off. Both stop the previous
 * set first, so either may interrupt the other. The bar's resting place is computed from the
 * view's height and set again on each resize.
 */
#include "screens/common/PopupView.h"

#include "framework/inject/HoxInject.h"
#include "platform/core/SceneObject.h"
#include "platform/motion/Ease.h"
#include "platform/motion/Tween.h"
#include "screens/common/UIButtonTriggerExtension.h"
#include "screens/common/UISpriteExtension.h"
#include "screens/common/UIWidgetExtension.h"

namespace Scorvale::Screens {

namespace {
constexpr float BG_DURATION = 0.25f;
constexpr float POPUP_DURATION = 0.25f;
constexpr float POPUP_SMALL = 0.5f;
constexpr float TOP_SHOW_DURATION = 0.5f;
constexpr float TOP_SHOW_DELAY = 0.25f;
constexpr float TOP_HIDE_FADE = 0.25f;
constexpr float TOP_SLIDE = 0.5f;
constexpr float BUTTON_FADE = 0.25f;
}  // namespace

void PopupView::Awake() {
    UIElement::Awake();
    if (Hoxmire::HoxInject::Injector()) Hoxmire::HoxInject::Inject<PopupView>(this);
    // Without a resize handler the bar is still placed once here, but does not follow later size
    // changes.
    if (ResizeScreenHandler* resize = _resizeScreenHandler.Get()) {
        _resizeSubscription = resize->OnResizeEvent([this](Engine::Vector2 size, float scale) { UpdateVisual(size, scale); });
        UpdateVisual({resize->Width(), resize->Height()}, resize->Scale());
    } else {
        UpdateVisual({}, 0);
    }
}

void PopupView::OnDestroy() {
    // The resize callback captures a bare this, so it must be gone before the view is.
    if (ResizeScreenHandler* resize = _resizeScreenHandler.Get()) resize->EventResized.Unsubscribe(_resizeSubscription);
    _resizeSubscription = 0;
    _handlers.RemoveAll();
}

// Reads 0 when there is no widget, and the bar is then placed around the view's middle.
float PopupView::ViewHeight() {
    Engine::UIWidget* widget = Widget();
    return widget ? static_cast<float>(widget->Height()) : 0.0f;
}

float PopupView::TopHeight() const { return top ? static_cast<float>(top->Height()) : 0.0f; }

// The size and scale passed in are not used; the height is read from the widget. For a height of
// 1000 and a bar of 100, the bar rests at 450 plus TOP_MARGIN.
void PopupView::UpdateVisual(Engine::Vector2, float) {
    if (!top) return;
    const float h = ViewHeight();
    top->GetTransform().SetLocalPosition({0, h / 2 - TopHeight() / 2 + TOP_MARGIN, 0});
}

void PopupView::PlayShow() {
    const PopupTimings timing = Timings();
    SetActive(true);
    const float h = ViewHeight(), th = TopHeight();
    // A hide still in progress would otherwise finish later and switch off the view that has just
    // been shown.
    _tweenBgAlpha.Kill();
    _tweenPopupAlpha.Kill();
    _tweenPopupScale.Kill();
    _tweenTopAlpha.Kill();
    _tweenTopPosition.Kill();
    if (Engine::UISprite* bg = background.Get())
        _tweenBgAlpha = UISpriteExtension::DoAlpha(*bg, 0, timing.backgroundAlpha, BG_DURATION)
                            .SetEase(Engine::Ease::OutSine)
                            .SetUpdate(timing.ignoreTimeScale);
    if (Engine::UIWidget* body = popup.Get()) {
        _tweenPopupAlpha = UIWidgetExtension::DoAlpha(*body, 0, 1, POPUP_DURATION)
                               .SetDelay(timing.popupDelay)
                               .SetEase(Engine::Ease::OutSine)
                               .SetUpdate(timing.ignoreTimeScale);
        // The body grows from half size, and OutBack carries it slightly past full size before it
        // settles.
        _tweenPopupScale = UIWidgetExtension::DoScale(*body, Engine::Vector3{POPUP_SMALL, POPUP_SMALL, POPUP_SMALL},
                                                      Engine::Vector3{1, 1, 1}, POPUP_DURATION)
                               .SetDelay(timing.popupDelay)
                               .SetEase(Engine::Ease::OutBack)
                               .SetUpdate(timing.ignoreTimeScale);
    }
    if (Engine::UIWidget* bar = top.Get()) {
        _tweenTopAlpha = UIWidgetExtension::DoAlpha(*bar, 0, 1, TOP_SHOW_DURATION)
                             .SetDelay(TOP_SHOW_DELAY)
                             .SetEase(Engine::Ease::OutSine)
                             .SetUpdate(timing.ignoreTimeScale);
        // Starts at h / 2 + th / 2, one half of the bar above the view's edge, so its lower side
        // just touches that edge: 550 for a height of 1000 and a bar of 100.
        _tweenTopPosition = UIWidgetExtension::DoPosition(*bar, Engine::Vector3{0, h / 2 + th / 2, 0},
                                                          Engine::Vector3{0, h / 2 - th / 2 + TOP_MARGIN, 0}, TOP_SLIDE)
                                .SetEase(Engine::Ease::OutCubic)
                                .SetUpdate(timing.ignoreTimeScale);
    }
}

// Unlike PlayShow, the tweens are given only their targets, so a popup closed while still opening
// leaves from where it is. The body goes first; background and bar wait for hideDelay.
void PopupView::PlayHide() {
    const PopupTimings timing = Timings();
    const float h = ViewHeight(), th = TopHeight();
    _tweenBgAlpha.Kill();
    _tweenPopupAlpha.Kill();
    _tweenPopupScale.Kill();
    _tweenTopAlpha.Kill();
    _tweenTopPosition.Kill();
    Engine::Handle<PopupView> self(this);
    // Runs from a tween's completion, when the view may already have been destroyed, hence the
    // handle.
    auto turnOff = [self] {
        if (self) self->SetActive(false);
    };
    if (Engine::UISprite* bg = background.Get())
        _tweenBgAlpha = UISpriteExtension::DoAlpha(*bg, 0, BG_DURATION)
                            .SetDelay(timing.hideDelay)
                            .SetEase(Engine::Ease::InSine)
                            .SetUpdate(timing.ignoreTimeScale);
    if (Engine::UIWidget* body = popup.Get()) {
        Engine::Tween& fade = UIWidgetExtension::DoAlpha(*body, 0, POPUP_DURATION)
                                  .SetEase(Engine::Ease::OutSine)
                                  .SetUpdate(timing.ignoreTimeScale);
        // Only one tween may switch the view off. With a top bar it is the bar's slide, because
        // switching off after the body's quarter second would cut that slide short.
        if (!top) fade.OnComplete(turnOff);
        _tweenPopupAlpha = fade;
        _tweenPopupScale = UIWidgetExtension::DoScale(*body, Engine::Vector3{POPUP_SMALL, POPUP_SMALL, POPUP_SMALL},
                                                      POPUP_DURATION)
                               .SetEase(Engine::Ease::InSine)
                               .SetUpdate(timing.ignoreTimeScale);
    }
    if (Engine::UIWidget* bar = top.Get()) {
        _tweenTopAlpha = UIWidgetExtension::DoAlpha(*bar, 0, TOP_HIDE_FADE)
                             .SetDelay(timing.hideDelay)
                             .SetEase(Engine::Ease::InSine)
                             .SetUpdate(timing.ignoreTimeScale);
        _tweenTopPosition = UIWidgetExtension::DoPosition(*bar, Engine::Vector3{0, h / 2 + th / 2, 0}, TOP_SLIDE)
                                .SetDelay(timing.hideDelay)
                                .SetEase(Engine::Ease::InCubic)
                                .SetUpdate(timing.ignoreTimeScale)
                                .OnComplete(turnOff);
    }
    // With neither body nor bar, no tween carries the switch-off, so it happens at once.
    if (!top && !popup) SetActive(false);
}

// Showing switches the button on before its fade; hiding switches it off only once the fade is
// done. The caller keeps one fade handle per button, so that reversing direction stops the earlier
// fade together with its pending switch-off.
void PopupView::FadeButton(UIButtonTrigger* button, Engine::TweenHandle& fade, bool show) const {
    if (!button) return;
    fade.Kill();
    if (show) {
        button->SetActive(true);
        fade = UIButtonTriggerExtension::DoAlpha(*button, 0, 1, BUTTON_FADE).SetEase(Engine::Ease::OutSine);
        return;
    }
    Engine::Handle<UIButtonTrigger> handle(button);
    fade = UIButtonTriggerExtension::DoAlpha(*button, 0, BUTTON_FADE).SetEase(Engine::Ease::InSine).OnComplete([handle] {
        if (handle) handle->SetActive(false);
    });
}

// Puts the button straight to fully visible. The fade is stopped first, or it would go on changing
// the alpha set here.
void PopupView::ResetButton(UIButtonTrigger* button, Engine::TweenHandle& fade) {
    if (!button) return;
    fade.Kill();
    button->SetActive(true);
    button->SetAlpha(1);
}

}  // namespace Scorvale::Screens
