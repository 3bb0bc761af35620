/*
 * Chains two scale tweens, each half of shakeDuration, and runs the callback, if given, after the
 * second.
 */
#include <utility>

#include "gameplay/field/CakeShakeAnimation.h"
#include "platform/motion/Tween.h"

namespace Scorvale {

Engine::Sequence& CakeShakeAnimation::Play(Engine::Transform& item, std::function<void()> callback) {
    Engine::Sequence& sequence = Engine::Sequence::Create();
    sequence.Append(Engine::Tween::Scale(item, shakeScale, shakeDuration / 2).SetEase(easeIn));
    // The end scale is 1 whatever the item started with.
    sequence.Append(Engine::Tween::Scale(item, 1.0f, shakeDuration / 2).SetEase(easeOut));
    if (callback) sequence.OnComplete(std::move(callback));
    return sequence;
}

}  // namespace Scorvale
