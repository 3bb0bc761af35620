#pragma once
// A half-line in world space: an origin and a unit direction.
#include "platform/math/Vector3.h"

namespace Engine {

struct Ray {
    Ray() = default;
    // The direction is normalised; a zero direction stays zero.
    Ray(Vector3 origin, Vector3 direction) : _origin(origin), _direction(direction.Normalized()) {}

    [[nodiscard]] Vector3 Origin() const { return _origin; }
    void SetOrigin(Vector3 origin) { _origin = origin; }
    [[nodiscard]] Vector3 Direction() const { return _direction; }
    void SetDirection(Vector3 direction) { _direction = direction.Normalized(); }
    // The point `distance` units along the ray.
    [[nodiscard]] Vector3 GetPoint(float distance) const { return _origin + _direction * distance; }

private:
    Vector3 _origin{};
    Vector3 _direction{0, 0, 1};
};

}  // namespace Engine
