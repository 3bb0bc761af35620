/*
 * Plays one notice at a time: Show starts a fade-in and a rise together, the end of the rise
 * starts the drift up and fade-out, and the end of that fade clears the flag and raises
 * EventComplete.
 */
#include "screens/notify/PopupNotifyView.h"

#include "platform/motion/Ease.h"
#include "screens/common/UIWidgetExtension.h"

namespace Scorvale::Screens {

namespace {
constexpr float FADE_IN = 0.25f;
constexpr float RISE = 1.5f;
constexpr float LEAVE = 0.25f;
}  // namespace

PopupNotifyView& PopupNotifyView::SetDescription(const std::string& text) {
    if (Engine::UILabel* label = description.Get()) label->SetText(text);
    return *this;
}

PopupNotifyView& PopupNotifyView::Show() {
    Engine::UIWidget* box = container.Get();
    // _isAnimate is held from here until the last fade ends, 1.5 + 0.25 = 1.75 s, so a second call
    // does not restart the tweens halfway.
    if (_isAnimate || !box) return *this;
    _isAnimate = true;
    _tweenAlpha.Kill();
    _tweenPosition.Kill();
    _tweenAlpha = UIWidgetExtension::DoAlpha(*box, 0, 1, FADE_IN).SetEase(Engine::Ease::OutSine);
    const Engine::Handle<Engine::UIWidget> handle(box);
    _tweenPosition = UIWidgetExtension::DoPosition(*box, {0, -100, 0}, {0, 0, 0}, RISE).OnComplete([this, handle] {
        if (!handle) return;
        _tweenPosition = UIWidgetExtension::DoPosition(*handle, {0, 25, 0}, LEAVE).SetEase(Engine::Ease::InSine);
        _tweenAlpha.Kill();
        _tweenAlpha = UIWidgetExtension::DoAlpha(*handle, 0, LEAVE).OnComplete([this] {
            // Cleared before the event, so a listener may call Show again at once.
            _isAnimate = false;
            EventComplete.Invoke();
        });
    });
    return *this;
}

}  // namespace Scorvale::Screens
