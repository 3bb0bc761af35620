#pragma once
// What a contact callback receives, and the interface that receives it.
#include <cstdint>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/math/Vector3.h"

namespace Engine {

class Collider;
class Rigidbody;
class SceneObject;

struct ContactPoint {
    Vector3 point;         // world position, midway between the two surfaces
    Vector3 normal;        // unit, world; points from the other collider towards this one
    float separation = 0;  // distance between the surfaces; negative while they overlap
    Handle<Collider> thisCollider;
    Handle<Collider> otherCollider;
};

// One collider pair's contact as seen from one side ("this"). Handles read null once their object
// is destroyed, so a stored Collision can be checked before it is used again later.
struct Collision {
    Handle<Collider> collider;    // the other collider
    Handle<Rigidbody> rigidbody;  // the other collider's body; null for a static collider
    // Empty for OnCollisionExit.
    std::vector<ContactPoint> contacts;
    // This side's velocity minus the other side's, both as they were before the step.
    Vector3 relativeVelocity;
    // The total impulse the step applied to this side at the contact (N s).
    Vector3 impulse;

    // The other collider's object; null once it is destroyed.
    [[nodiscard]] SceneObject* GetSceneObject() const;
};

// Components that want contact callbacks inherit this beside Component. Callbacks run after the
// physics step that found the change, for active and enabled components on the collider's object
// and on its rigidbody's object, in a stable order (collider pairs by creation order).
// Collision callbacks need at least one non-kinematic rigidbody in the pair; trigger callbacks
// need a rigidbody (kinematic or not) on either side. A pair that ends because one side was
// destroyed gives no exit callback; one that ends because a collider was switched off does.
namespace Detail {
// Changes whenever a listener is made or freed, so the dispatcher may cache who listens.
std::uint64_t& CollisionListenerGeneration();
}  // namespace Detail

class CollisionListener {
public:
    CollisionListener() { ++Detail::CollisionListenerGeneration(); }
    CollisionListener(const CollisionListener&) { ++Detail::CollisionListenerGeneration(); }
    CollisionListener& operator=(const CollisionListener&) = default;
    virtual ~CollisionListener() { ++Detail::CollisionListenerGeneration(); }
    virtual void OnCollisionEnter(const Collision& collision) {}
    // At every step while the pair keeps touching, from the step after the enter.
    virtual void OnCollisionStay(const Collision& collision) {}
    virtual void OnCollisionExit(const Collision& collision) {}
    virtual void OnTriggerEnter(Collider& other) {}
    virtual void OnTriggerExit(Collider& other) {}
};

}  // namespace Engine
