/*
 * Keeps a rigidbody's settings and passes them on to the Bullet body, when there is one. Enabling
 * registers the component with the physics system and disabling or destroying it unregisters it.
 * Setters store the value first and then push it through Apply, which does nothing without a body.
 * Velocities differ: with a Bullet body they are read from and written to it, and the members
 * serve only while there is none.
 */
#include "platform/physics/Rigidbody.h"

#include <algorithm>

#include "platform/physics/BulletConvert.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsSystem.h"

namespace Engine {

namespace {
// Gives a factor per axis, 0 where the flag is set and 1 elsewhere. Flags 2 | 8 = 10 in LinearMask
// give (0, 1, 0), leaving only motion along y.
Vector3 FreezeMask(std::uint32_t c, std::uint32_t x, std::uint32_t y, std::uint32_t z) {
    return {(c & x) ? 0.0f : 1.0f, (c & y) ? 0.0f : 1.0f, (c & z) ? 0.0f : 1.0f};
}
Vector3 LinearMask(std::uint32_t c) {
    return FreezeMask(c, RigidbodyConstraints::FreezePositionX, RigidbodyConstraints::FreezePositionY,
                      RigidbodyConstraints::FreezePositionZ);
}
Vector3 AngularMask(std::uint32_t c) {
    return FreezeMask(c, RigidbodyConstraints::FreezeRotationX, RigidbodyConstraints::FreezeRotationY,
                      RigidbodyConstraints::FreezeRotationZ);
}
}  // namespace

Rigidbody::Rigidbody() : _creationOrder(Detail::NextCreationOrder()) {}

// Also runs for a component that was never enabled, so Unregister must accept one that is not
// registered.
Rigidbody::~Rigidbody() { Detail::PhysicsSystem::Unregister(*this); }

void Rigidbody::OnEnable() { Detail::PhysicsSystem::Register(*this); }
void Rigidbody::OnDisable() { Detail::PhysicsSystem::Unregister(*this); }

void Rigidbody::Apply() {
    if (_body) _body->ApplyBodySettings();
}

void Rigidbody::SetMass(float mass) {
    // Bullet treats a mass of 0 as an immovable body, so zero and negative values are raised to a
    // tiny positive mass.
    _mass = std::max(mass, 1e-7f);
    Apply();
}

Vector3 Rigidbody::Velocity() const {
    if (_body)
        if (const btRigidBody* b = _body->RigidBody()) return Detail::FromBullet(b->getLinearVelocity());
    return _velocity;
}

void Rigidbody::SetVelocity(Vector3 velocity) {
    // Masked before the choice of where to store it, so a frozen axis stays 0 with or without a
    // body.
    velocity = velocity * LinearMask(_constraints);
    if (_body)
        if (btRigidBody* b = _body->RigidBody()) {
            b->setLinearVelocity(Detail::ToBullet(velocity));
            return;
        }
    _velocity = velocity;
}

Vector3 Rigidbody::AngularVelocity() const {
    if (_body)
        if (const btRigidBody* b = _body->RigidBody()) return Detail::FromBullet(b->getAngularVelocity());
    return _angularVelocity;
}

void Rigidbody::SetAngularVelocity(Vector3 velocity) {
    velocity = velocity * AngularMask(_constraints);
    if (_body)
        if (btRigidBody* b = _body->RigidBody()) {
            b->setAngularVelocity(Detail::ToBullet(velocity));
            return;
        }
    _angularVelocity = velocity;
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    if (_kinematic || !_body) return;
    btRigidBody* b = _body->RigidBody();
    if (!b) return;
    switch (mode) {
        case ForceMode::Force:
            b->applyCentralForce(Detail::ToBullet(force));
            break;
        case ForceMode::Impulse:
            b->applyCentralImpulse(Detail::ToBullet(force));
            break;
        case ForceMode::VelocityChange:
            // Writing the velocity directly bypasses the axis factor Bullet applies to forces and
            // impulses, so it is applied here. With mass 2, a value of 6 adds 6 m/s here but 3 m/s
            // as an Impulse.
            b->setLinearVelocity(b->getLinearVelocity() + Detail::ToBullet(force) * b->getLinearFactor());
            break;
    }
}

void Rigidbody::SetKinematic(bool kinematic) {
    // Setting the same value again must not clear the velocities or rebuild the body.
    if (_kinematic == kinematic) return;
    _kinematic = kinematic;
    _velocity = {};
    _angularVelocity = {};
    if (!_body) return;
    if (btRigidBody* b = _body->RigidBody()) {
        b->setLinearVelocity(btVector3(0, 0, 0));
        b->setAngularVelocity(btVector3(0, 0, 0));
        // Forces gathered since the last step would otherwise still act after the switch.
        b->clearForces();
    }
    // Which pairs may touch depends on the kind of body: re-insert it.
    _body->Rebuild();
}

void Rigidbody::SetUseGravity(bool useGravity) {
    _useGravity = useGravity;
    Apply();
}

void Rigidbody::SetConstraints(std::uint32_t constraints) {
    _constraints = constraints;
    Apply();
    // Reading and setting again runs the current velocities through the new masks: (3, 4, 0)
    // becomes (0, 4, 0) once x is frozen. Unfreezing later does not bring the 3 back.
    SetVelocity(Velocity());
    SetAngularVelocity(AngularVelocity());
}

void Rigidbody::SetDrag(float drag) {
    _drag = drag;
    Apply();
}

void Rigidbody::SetAngularDrag(float drag) {
    _angularDrag = drag;
    Apply();
}

void Rigidbody::SetCollisionDetection(CollisionDetectionMode mode) {
    _detection = mode;
    Apply();
}

}  // namespace Engine
