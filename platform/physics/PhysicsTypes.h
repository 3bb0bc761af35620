#pragma once
// Content registration of the physics components, so content files can carry them and live
// objects holding them (balls, blocks) can be cloned.
#include <string_view>
#include <utility>
#include <vector>

#include "platform/content/FieldTable.h"
#include "platform/physics/Rigidbody.h"

namespace Engine {

// Stored by name in content files; every user of the type's codec must see this.
template <>
struct EnumNames<CollisionDetectionMode> {
    static std::vector<std::pair<CollisionDetectionMode, std::string_view>> Table() {
        return {{CollisionDetectionMode::Discrete, "Discrete"}, {CollisionDetectionMode::Continuous, "Continuous"}};
    }
};


// Registers BoxCollider, SphereCollider, CapsuleCollider and Rigidbody under those names.
void RegisterPhysicsTypes();

}  // namespace Engine
