#pragma once
// Random points inside colliders' world bounding boxes.
#include "platform/physics/Collider.h"
#include "platform/math/Random.h"
#include "platform/math/Vector3.h"

namespace Scorvale::Utilities {

class ColliderExtensions {
public:
    ColliderExtensions() = delete;

    // x, y and z independently uniform between the minimum and maximum of the world box.
    static Engine::Vector3 GetRandomPointInBounds(const Engine::Collider& collider) {
        const Engine::Bounds b = collider.WorldBounds();
        Engine::Random& random = Engine::Random::Global();
        const float x = random.Range(b.min.x, b.max.x);
        const float y = random.Range(b.min.y, b.max.y);
        const float z = random.Range(b.min.z, b.max.z);
        return {x, y, z};
    }
};

}  // namespace Scorvale::Utilities
