/*
 * Keeps keys in time order and interpolates between the two around a time.
 */
#include "platform/animation/AnimationCurve.h"

#include <algorithm>

namespace Engine {

void AnimationCurve::Sort() {
    // Stable, so keys sharing a time keep their given order; in mid-curve such a pair is a jump,
    // read at its later key.
    std::stable_sort(_keys.begin(), _keys.end(), [](Vector2 a, Vector2 b) { return a.x < b.x; });
}

float AnimationCurve::Evaluate(float time) const {
    if (_keys.empty()) return 0;
    if (time <= _keys.front().x) return _keys.front().y;
    if (time >= _keys.back().x) return _keys.back().y;
    const auto after = std::upper_bound(_keys.begin(), _keys.end(), time, [](float t, Vector2 k) { return t < k.x; });
    const Vector2 b = *after;
    const Vector2 a = *(after - 1);
    const float span = b.x - a.x;
    if (span <= 0) return b.y;
    return a.y + (b.y - a.y) * ((time - a.x) / span);
}

}  // namespace Engine
