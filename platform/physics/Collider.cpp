/*
 * Ties colliders to the physics world and works out their world-space sizes. Enabling registers a
 * collider, while disabling or destroying it unregisters it; in between, _body points to the body
 * that carries its shape. Setters store their value first and then have that body rebuilt, so with
 * no body the value simply waits in the field.
 */
#include "platform/physics/Collider.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/Rigidbody.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/SphereCollider.h"

namespace Engine {

// Starts at 1 while a collider's cached generation starts at 0, so a new collider's listener cache
// counts as stale.
std::uint64_t& Detail::CollisionListenerGeneration() {
    static std::uint64_t generation = 1;
    return generation;
}

Collider::Collider() : _creationOrder(Detail::NextCreationOrder()) {}

// Runs even if OnDisable has already unregistered the collider, so Unregister has to accept a
// repeated call.
Collider::~Collider() { Detail::PhysicsSystem::Unregister(*this); }

void Collider::OnEnable() { Detail::PhysicsSystem::Register(*this); }
void Collider::OnDisable() { Detail::PhysicsSystem::Unregister(*this); }

void Collider::ShapeChanged() {
    if (_body) _body->Rebuild();
}

void Collider::SetCenter(Vector3 center) {
    _center = center;
    ShapeChanged();
}

void Collider::SetMaterial(const PhysicMaterial& material) {
    _material = material;
    ShapeChanged();
}

void Collider::SetTrigger(bool trigger) {
    if (_trigger == trigger) return;
    _trigger = trigger;
    // A trigger is an object of its own; a solid collider may join its rigidbody.
    if (_body) {
        Detail::PhysicsSystem::Unregister(*this);
        Detail::PhysicsSystem::Register(*this);
    }
}

Rigidbody* Collider::AttachedRigidbody() const { return _body ? _body->ReportedRigidbody() : nullptr; }

Bounds Collider::WorldBounds() const {
    // The point box sits at the transform's position and leaves out _center.
    if (!_body || !_body->collisionObject) {
        const Vector3 p = GetTransform().Position();
        return {p, p};
    }
    const btCollisionObject& o = *_body->collisionObject;
    btVector3 min, max;
    if (_body->compound && _body->compoundShape) {
        // The position in colliders doubles as the child shape index, so both lists must keep the
        // same order. If this collider is not found, the index equals the list size: with 3
        // colliders and 3 children, 3 >= 3 returns an empty Bounds.
        const auto it = std::find(_body->colliders.begin(), _body->colliders.end(), this);
        const int index = static_cast<int>(it - _body->colliders.begin());
        if (index >= _body->compoundShape->getNumChildShapes()) return {};
        _body->compoundShape->getChildShape(index)->getAabb(
            o.getWorldTransform() * _body->compoundShape->getChildTransform(index), min, max);
    } else {
        o.getCollisionShape()->getAabb(o.getWorldTransform(), min, max);
    }
    return {Detail::FromBullet(min), Detail::FromBullet(max)};
}

ColliderGeometry BoxCollider::Geometry(Vector3 s) const {
    ColliderGeometry g;
    g.shape = ColliderShape::Box;
    const Vector3 size = Vector3::Scale(_size, s);
    // A negative scale mirrors the box, but extents must stay positive: size (1, 2, 1) at scale
    // (-2, 1, 3) gives (1, 1, 1.5).
    g.halfExtents = Vector3{std::fabs(size.x), std::fabs(size.y), std::fabs(size.z)} * 0.5f;
    return g;
}

ColliderGeometry SphereCollider::Geometry(Vector3 s) const {
    ColliderGeometry g;
    g.shape = ColliderShape::Sphere;
    // A sphere cannot stretch, so the largest axis wins: radius 0.5 at scale (1, -3, 2) becomes
    // 1.5.
    g.radius = std::fabs(_radius) * std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
    return g;
}

ColliderGeometry CapsuleCollider::Geometry(Vector3 s) const {
    ColliderGeometry g;
    g.shape = ColliderShape::Capsule;
    g.axis = _direction;
    const float along = std::fabs(s[_direction]);
    // The modulo picks the two other axes: direction 1 reads 2 and 0.
    const float across = std::max(std::fabs(s[(_direction + 1) % 3]), std::fabs(s[(_direction + 2) % 3]));
    g.radius = std::fabs(_radius) * across;
    // Keeps room for both end caps: radius 0.5 and height 2 along y at scale (3, 1, 1) give radius
    // 1.5 and height max(2, 3) = 3.
    g.height = std::max(std::fabs(_height) * along, 2 * g.radius);
    return g;
}

SceneObject* Collision::GetSceneObject() const {
    Collider* c = collider.Get();
    return c ? &c->GetSceneObject() : nullptr;
}

// Null has two causes: no collider was hit, or the collider has no rigidbody to report.
Rigidbody* RaycastHit::GetRigidbody() const { return collider ? collider->AttachedRigidbody() : nullptr; }
Transform* RaycastHit::GetTransform() const { return collider ? &collider->GetTransform() : nullptr; }

}  // namespace Engine
