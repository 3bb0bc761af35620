#pragma once
// A curve of keys (time, value) for content: progress of a move over its duration, blend of a
// needle, a tap's rotation. Between keys the value follows a smooth step from one key to the
// next (flat at each key, so a curve of two keys is an ease-in-out); before the first key and
// after the last it holds their values. An empty curve reads 0 everywhere.
#include <algorithm>
#include <vector>

#include "platform/content/FieldTable.h"
#include "platform/math/Vector2.h"

namespace Scorvale::Screens {

struct AnimationCurve {
    // (time, value), sorted by time.
    std::vector<Engine::Vector2> keys;

    [[nodiscard]] float Evaluate(float time) const {
        if (keys.empty()) return 0;
        if (time <= keys.front().x) return keys.front().y;
        if (time >= keys.back().x) return keys.back().y;
        for (std::size_t i = 1; i < keys.size(); ++i) {
            const Engine::Vector2 a = keys[i - 1], b = keys[i];
            if (time > b.x) continue;
            const float span = b.x - a.x;
            const float t = span > 0 ? (time - a.x) / span : 1.0f;
            const float s = smooth ? t * t * (3 - 2 * t) : t;
            return a.y + (b.y - a.y) * s;
        }
        return keys.back().y;
    }

    // Straight lines between keys instead of the smooth step.
    bool smooth = true;

    static AnimationCurve Linear01() { return {{{0, 0}, {1, 1}}, false}; }

    static void DescribeFields(Engine::FieldTable<AnimationCurve>& t) {
        t.Field("keys", &AnimationCurve::keys).Field("smooth", &AnimationCurve::smooth);
    }
};

}  // namespace Scorvale::Screens
