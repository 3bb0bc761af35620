/*
 * ShotAnimation throws the parts out at once and notes the time; Update then eases them back from
 * that moment.
 */
#include "screens/in_game/CrossChair.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace Scorvale::Screens {

void CrossChair::ShotAnimation() {
    // A new shot during the return simply restarts it.
    _time = Engine::Time::TimeSinceStart();
    _isAnimate = true;
    for (const Item& item : items)
        if (item.transform) item.transform->GetTransform().SetLocalPosition(item.outPos);
}

void CrossChair::Update() {
    if (!_isAnimate) return;
    const float elapsed = Engine::Time::TimeSinceStart() - _time;
    // Clamping makes a late frame land on the end of the ease, and a zero duration goes straight
    // there.
    const float u = animationTime > 0 ? std::clamp(elapsed / animationTime, 0.0f, 1.0f) : 1.0f;
    const float e = Engine::Evaluate(animationCurve, u);
    for (const Item& item : items)
        if (item.transform) item.transform->GetTransform().SetLocalPosition(item.outPos + (item.defaultPos - item.outPos) * e);
    if (elapsed > animationTime) _isAnimate = false;
}

}  // namespace Scorvale::Screens
