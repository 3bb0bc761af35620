/*
 * Confines rigid bodies to the x-y plane, pushes them away from a point and rates the strength of
 * a collision from masses and relative velocity.
 */
#include "framework/math/HoxPhysic.h"

#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace Hoxmire {

void HoxPhysic::HoldToPlane(Engine::Rigidbody& body) {
    using namespace Engine::RigidbodyConstraints;
    body.SetConstraints(body.Constraints() | FreezePositionZ | FreezeRotationX | FreezeRotationY);
}

void HoxPhysic::AddExplosionForce(Engine::Rigidbody& body, Engine::Vector3 position, float force, float radius) {
    const Engine::Vector3 at = body.GetTransform().Position();
    // Only the body's z is dropped. A z in position still counts towards the distance and so
    // weakens the push in the plane.
    const Engine::Vector3 d = Engine::Vector3{at.x, at.y, 0.0f} - position;
    const float dist = d.Magnitude();
    float falloff = 1.0f - dist / radius;
    // Written as a negated test so that NaN, from a zero radius at zero distance, also ends as 0.
    // At distance 1 with radius 4 the falloff is 0.75.
    if (!(falloff > 0.0f)) falloff = 0.0f;
    const Engine::Vector3 direction = dist > 0.00001f ? d / dist : Engine::Vector3::Zero();
    body.AddForce(Engine::Vector3{direction.x, direction.y, 0.0f} * (force * falloff), Engine::ForceMode::Force);
}

float HoxPhysic::GetCollisionForce(const Engine::Rigidbody& body, const Engine::Collider& collider) {
    const Engine::Rigidbody* other = collider.AttachedRigidbody();
    const Engine::Vector3 v = body.Velocity() - (other ? other->Velocity() : Engine::Vector3::Zero());
    const float otherMass = other ? other->Mass() : 1.0f;
    // The axis speeds are multiplied, so a relative velocity of (10, 0) gives 0.
    return std::abs(body.Mass() * otherMass * std::abs(v.x) * std::abs(v.y));
}

}  // namespace Hoxmire
