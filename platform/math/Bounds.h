/*
 * Derives centre, size and containment from two opposite corners, which are stored as given: min
 * must not exceed max on any axis, or Contains rejects every point.
 */
#pragma once
// An axis-aligned box in world space.
#include "platform/math/Vector3.h"

namespace Engine {

struct Bounds {
    Vector3 min;
    Vector3 max;

    [[nodiscard]] constexpr Vector3 Center() const { return (min + max) * 0.5f; }
    [[nodiscard]] constexpr Vector3 Size() const { return max - min; }
    [[nodiscard]] constexpr Vector3 Extents() const { return (max - min) * 0.5f; }
    // Points on the faces count as inside.
    [[nodiscard]] constexpr bool Contains(Vector3 p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y && p.z >= min.z && p.z <= max.z;
    }
};

}  // namespace Engine
