/*
 * Builds a tween that carries a canvas group's alpha from its present value to the target, so a
 * fade begun halfway through another continues without a jump. It does not stop an earlier fade;
 * the caller kills that through the handle it kept.
 */
#include "screens/common/CanvasFade.h"

#include "platform/core/SceneObject.h"
#include "platform/motion/Tween.h"

namespace Scorvale::Screens {

Engine::TweenHandle FadeGroup(Engine::CanvasGroup& group, float alpha, float duration, Engine::Ease ease,
                              std::function<void()> done) {
    // The lambdas hold a handle, so a group destroyed during the fade is skipped instead of
    // written to.
    Engine::Handle<Engine::CanvasGroup> handle(&group);
    Engine::Tween& tween = Engine::Tween::To<float>([handle] { return handle ? handle->Alpha() : 0.0f; },
                                                    [handle](float a) {
                                                        if (handle) handle->SetAlpha(a);
                                                    },
                                                    alpha, duration)
                               .SetEase(ease);
    tween.SetTarget(&group.GetTransform());
    if (done) tween.OnComplete(std::move(done));
    return tween;
}

}  // namespace Scorvale::Screens
