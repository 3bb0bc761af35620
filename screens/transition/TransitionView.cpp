/*
 * Runs both fades of the cover through one tween handle, so that starting either stops the other.
 * At its end a fade raises its event first and then runs the stored one-shot callback.
 */
#include "screens/transition/TransitionView.h"

#include <utility>

#include "platform/motion/Tween.h"
#include "platform/ui/widgets/UIWidget.h"
#include "screens/common/UIWidgetExtension.h"

namespace Scorvale::Screens {

namespace {
constexpr float FADE = 0.25f;

void RunOnce(std::function<void()>& slot) {
    std::function<void()> callback = std::move(slot);
    slot = nullptr;
    if (callback) callback();
}
}  // namespace

TransitionView& TransitionView::Show(float delay) {
    SetActive(true);
    // A hide fade left running would switch the cover off in the middle of this show.
    _tweenAlpha.Kill();
    Engine::UIWidget* widget = Widget();
    if (!widget) return *this;
    Engine::Handle<TransitionView> self(this);
    _tweenAlpha = UIWidgetExtension::DoAlpha(*widget, 0, 1, FADE)
                      .SetDelay(delay)
                      .SetEase(Engine::Ease::OutCubic)
                      .OnComplete([self] {
                          // The view may be destroyed while the tween runs, so the completion
                          // checks its handle before touching any member.
                          if (!self) return;
                          self->EventShowComplete.Invoke();
                          RunOnce(self->_showFinishCallback);
                      });
    return *this;
}

TransitionView& TransitionView::Hide() {
    _tweenAlpha.Kill();
    Engine::UIWidget* widget = Widget();
    if (!widget) {
        SetActive(false);
        return *this;
    }
    Engine::Handle<TransitionView> self(this);
    _tweenAlpha = UIWidgetExtension::DoAlpha(*widget, 0, FADE).SetEase(Engine::Ease::OutCubic).OnComplete([self] {
        if (!self) return;
        // Switched off before the listeners run, so one that calls Show again leaves the cover on.
        self->SetActive(false);
        self->EventHideComplete.Invoke();
        RunOnce(self->_hideFinishCallback);
    });
    return *this;
}

TransitionView& TransitionView::OnShowComplete(std::function<void()> callback) {
    _showFinishCallback = std::move(callback);
    return *this;
}

TransitionView& TransitionView::OnHideComplete(std::function<void()> callback) {
    _hideFinishCallback = std::move(callback);
    return *this;
}

}  // namespace Scorvale::Screens
