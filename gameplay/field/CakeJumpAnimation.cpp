/*
 * Builds a sequence of one jump whose landing point is drawn afresh at each call.
 */
#include <utility>

#include "gameplay/field/CakeJumpAnimation.h"
#include "platform/motion/Tween.h"
#include "utilities/extensions/CommonExtensions.h"

namespace Scorvale {

Engine::Sequence& CakeJumpAnimation::Play(Engine::Transform& item, std::function<void()> callback) {
    const float x = Utilities::CommonExtensions::GetRandom(offsetX);
    const float z = Utilities::CommonExtensions::GetRandom(offsetZ);
    Engine::Sequence& sequence = Engine::Sequence::Create();
    // The target is relative: with x = -1 and z = 1.5 an item at (4, 0, 2) lands at (3, 0, 3.5).
    Engine::Tween& jump = Engine::Tween::Jump(item, {x, 0, z}, power, 1, duration).SetRelative().SetEase(curve);
    sequence.Append(jump);
    if (callback) sequence.OnComplete(std::move(callback));
    return sequence;
}

}  // namespace Scorvale
