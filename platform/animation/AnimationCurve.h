#pragma once
// A curve of keys (time, value), read between the keys by straight lines and held flat beyond the
// first and the last key. Content form: {"keys": [[0, 0], [1, 1]]}; the keys must be in time
// order (an unordered curve is sorted when read, so a hand edit cannot make it jump backwards).
// An empty curve reads 0 everywhere.
#include <vector>

#include "platform/content/FieldTable.h"
#include "platform/math/Vector2.h"

namespace Engine {

class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Vector2> keys) : _keys(std::move(keys)) { Sort(); }

    [[nodiscard]] float Evaluate(float time) const;
    [[nodiscard]] const std::vector<Vector2>& Keys() const { return _keys; }
    void SetKeys(std::vector<Vector2> keys) {
        _keys = std::move(keys);
        Sort();
    }
    [[nodiscard]] bool Empty() const { return _keys.empty(); }

    static void DescribeFields(FieldTable<AnimationCurve>& t) {
        t.Property("keys", &AnimationCurve::Keys, &AnimationCurve::SetKeys);
    }

private:
    void Sort();
    std::vector<Vector2> _keys;  // x time, y value
};

}  // namespace Engine
