/*
 * Builds tweens that drive a button's alpha, local position or local scale through getter and
 * setter lambdas. The short overloads start from the value the button has; the from-to overloads
 * write the start value and then call the short one. Nothing here stops an earlier tween on the
 * same property, so that is up to the caller.
 */
#include "screens/common/UIButtonTriggerExtension.h"

#include "platform/core/Handle.h"
#include "platform/core/Transform.h"
#include "screens/common/UIButtonTrigger.h"

namespace Scorvale::Screens {

Engine::Tween& UIButtonTriggerExtension::DoAlpha(UIButtonTrigger& button, float alpha, float duration) {
    // The lambdas run after this call has returned, so each keeps its own copy of the handle.
    Engine::Handle<UIButtonTrigger> target(&button);
    return Engine::Tween::Fade(
        button, [target] { return target->Alpha(); }, [target](float a) { target->SetAlpha(a); }, alpha, duration);
}

Engine::Tween& UIButtonTriggerExtension::DoAlpha(UIButtonTrigger& button, float fromAlpha, float toAlpha,
                                                 float duration) {
    // The start value is on the button before the tween exists: for 0 to 1 it is already at 0 when
    // this returns.
    button.SetAlpha(fromAlpha);
    return DoAlpha(button, toAlpha, duration);
}

Engine::Tween& UIButtonTriggerExtension::DoPosition(UIButtonTrigger& button, Engine::Vector3 position, float duration) {
    Engine::Handle<UIButtonTrigger> target(&button);
    // To is not given the button, so SetTarget names it afterwards; Fade takes it as its first
    // argument.
    return Engine::Tween::To<Engine::Vector3>(
               [target] { return target->GetTransform().LocalPosition(); },
               [target](Engine::Vector3 p) { target->GetTransform().SetLocalPosition(p); }, position, duration)
        .SetTarget(&button);
}

Engine::Tween& UIButtonTriggerExtension::DoPosition(UIButtonTrigger& button, Engine::Vector3 from, Engine::Vector3 to,
                                                    float duration) {
    button.GetTransform().SetLocalPosition(from);
    return DoPosition(button, to, duration);
}

// Axes may differ here, but UIButtonTrigger::Scale() reads only x: after a tween to (1, 2, 1) it
// returns 1. The button's press animation writes the same local scale.
Engine::Tween& UIButtonTriggerExtension::DoScale(UIButtonTrigger& button, Engine::Vector3 scale, float duration) {
    Engine::Handle<UIButtonTrigger> target(&button);
    return Engine::Tween::To<Engine::Vector3>(
               [target] { return target->GetTransform().LocalScale(); },
               [target](Engine::Vector3 s) { target->GetTransform().SetLocalScale(s); }, scale, duration)
        .SetTarget(&button);
}

Engine::Tween& UIButtonTriggerExtension::DoScale(UIButtonTrigger& button, Engine::Vector3 from, Engine::Vector3 to,
                                                 float duration) {
    button.GetTransform().SetLocalScale(from);
    return DoScale(button, to, duration);
}

}  // namespace Scorvale::Screens
