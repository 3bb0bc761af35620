#pragma once
// The full-screen cover of level changes: fades in over 0.25 s (after an optional delay) and out
// over 0.25 s, both ease out-cubic in scaled time. Starting a fade stops the one in progress,
// whose completion (and callback) then never comes. The one-shot callbacks survive until the
// next completion of their kind.
#include <functional>

#include "platform/content/FieldTable.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/motion/TweenHandle.h"
#include "screens/common/UIElement.h"
#include "screens/transition/PreloaderView.h"

namespace Scorvale::Screens {

class TransitionView : public UIElement {
public:
    using TransitionDelegate = Engine::Event<>;
    TransitionDelegate EventShowComplete;
    TransitionDelegate EventHideComplete;

    Engine::Handle<PreloaderView> preloader;  // may be absent

    // Switches on at alpha 0 and fades in after `delay` seconds.
    TransitionView& Show(float delay = 0);
    // Fades from the current alpha to 0, then switches off.
    TransitionView& Hide();
    TransitionView& OnShowComplete(std::function<void()> callback);
    TransitionView& OnHideComplete(std::function<void()> callback);

    [[nodiscard]] bool IsFading() const { return _tweenAlpha.IsActive(); }

    static void DescribeFields(Engine::FieldTable<TransitionView>& t) {
        t.Base<UIElement>().Field("preloader", &TransitionView::preloader);
    }

private:
    std::function<void()> _showFinishCallback;
    std::function<void()> _hideFinishCallback;
    Engine::TweenHandle _tweenAlpha;
};

}  // namespace Scorvale::Screens
