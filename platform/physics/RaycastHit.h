#pragma once
// One hit of a ray cast.
#include "platform/math/Vector3.h"

namespace Engine {

class Collider;
class Rigidbody;
class Transform;

// The collider pointer stays valid until the end of the frame (destroyed objects are freed then);
// read the hit right after the cast.
struct RaycastHit {
    Vector3 point;       // world
    Vector3 normal;      // unit, world, facing the ray
    float distance = 0;  // from the ray's origin
    Collider* collider = nullptr;

    [[nodiscard]] Rigidbody* GetRigidbody() const;
    [[nodiscard]] Transform* GetTransform() const;
};

}  // namespace Engine
