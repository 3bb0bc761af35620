#include "platform/physics/PhysicsBody.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <map>

#include "platform/physics/BulletConvert.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ContactSettings.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

namespace Engine::Detail {

namespace {

bool SameRotation(Quaternion a, Quaternion b) {
    // Bit-exact on purpose: Quaternion's operator== is approximate.
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}

std::unique_ptr<btCollisionShape> MakeShape(const ColliderGeometry& g) {
    switch (g.shape) {
        case ColliderShape::Sphere:
            return std::make_unique<btSphereShape>(g.radius);
        case ColliderShape::Capsule: {
            const float cylinder = std::max(0.0f, g.height - 2 * g.radius);
            if (g.axis == 0) return std::make_unique<btCapsuleShapeX>(g.radius, cylinder);
            if (g.axis == 2) return std::make_unique<btCapsuleShapeZ>(g.radius, cylinder);
            return std::make_unique<btCapsuleShape>(g.radius, cylinder);
        }
        case ColliderShape::Box:
        default: {
            auto box = std::make_unique<btBoxShape>(ToBullet(g.halfExtents));
            // Bullet keeps the margin inside the box; thin boxes need a thinner one.
            const float smallest = std::min({g.halfExtents.x, g.halfExtents.y, g.halfExtents.z});
            box->setMargin(std::min(0.04f, 0.5f * smallest));
            return box;
        }
    }
}

// Colliders of one shape and size share one Bullet shape, as a game written on Bullet shares
// them: Bullet only reads a shape once made, so sharing changes no result, only how much memory a
// step runs through (a field of equal blocks, a stream of equal balls). Kept by the bits of the
// geometry, so equal means identical and a bad (NaN) size still finds its own.
std::shared_ptr<btCollisionShape> SharedShape(const ColliderGeometry& g) {
    using Key = std::array<std::uint32_t, 7>;
    static std::map<Key, std::weak_ptr<btCollisionShape>> made;
    static std::size_t sweepAt = 64;
    const Key key{static_cast<std::uint32_t>(g.shape),    std::bit_cast<std::uint32_t>(g.halfExtents.x),
                  std::bit_cast<std::uint32_t>(g.halfExtents.y), std::bit_cast<std::uint32_t>(g.halfExtents.z),
                  std::bit_cast<std::uint32_t>(g.radius),  std::bit_cast<std::uint32_t>(g.height),
                  static_cast<std::uint32_t>(g.axis)};
    std::weak_ptr<btCollisionShape>& slot = made[key];
    if (auto shape = slot.lock()) return shape;
    std::shared_ptr<btCollisionShape> shape = MakeShape(g);
    slot = shape;
    // Sizes that changed (a collider scaled step by step) leave their entries behind: swept out
    // whenever the table has doubled since the last sweep.
    if (made.size() >= sweepAt) {
        std::erase_if(made, [](const auto& entry) { return entry.second.expired(); });
        sweepAt = std::max<std::size_t>(64, 2 * made.size());
    }
    return shape;
}

Vector3 Abs(Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

}  // namespace

// ------------------------------------------------------------ transform chain

bool TransformChain::Matches(const Transform& t) {
    // Every link is watched, so while no watched transform was written none of them was.
    const std::uint64_t generation = Transform::WatchedGeneration();
    if (generation == _generation && !_links.empty() && _links.front().transform == &t) return true;
    std::size_t i = 0;
    for (const Transform* cur = &t; cur; cur = cur->Parent(), ++i) {
        if (i >= _links.size()) return false;
        Link& l = _links[i];
        if (l.transform != cur) return false;
        if (l.version == cur->Version()) continue;
        if (l.position != cur->LocalPosition() || !SameRotation(l.rotation, cur->LocalRotation()) ||
            l.scale != cur->LocalScale())
            return false;
        // A new version at a link's address may be another transform made where a freed one was
        // (equal values, so the same pose): it must be watched from now on too.
        cur->Watch();
        l.version = cur->Version();
    }
    if (i != _links.size()) return false;
    _generation = generation;
    return true;
}

void TransformChain::Capture(const Transform& t) {
    _links.clear();
    for (const Transform* cur = &t; cur; cur = cur->Parent()) {
        cur->Watch();
        _links.push_back({cur, cur->Version(), cur->LocalPosition(), cur->LocalRotation(), cur->LocalScale()});
    }
    _generation = Transform::WatchedGeneration();
}

bool TransformChain::Contains(const Transform& t) const {
    for (const Link& l : _links)
        if (l.transform == &t) return true;
    return false;
}

// ------------------------------------------------------------ body

PhysicsBody::~PhysicsBody() { RemoveFromWorld(); }

void PhysicsBody::MarkBoundsStale() {
    boundsStale = true;
    if (world) world->world.staleBounds = true;
}

Collider* PhysicsBody::ColliderForChild(int childIndex) const {
    if (colliders.empty()) return nullptr;
    if (compound && childIndex >= 0 && static_cast<std::size_t>(childIndex) < colliders.size())
        return colliders[static_cast<std::size_t>(childIndex)];
    return colliders.front();
}

void PhysicsBody::ReadPose(Vector3& position, Quaternion& rotation) const {
    const Transform& t = object->GetTransform();
    rotation = t.Rotation();
    if (!rigidbody && !colliders.empty() && colliders.front()->Center() != Vector3::Zero())
        position = t.TransformPoint(colliders.front()->Center());
    else
        position = t.Position();
}

int PhysicsBody::FilterBits::Of(const PhysicsBody& b) {
    int bits = Ours | (IsValidLayer(b.layer) ? b.layer : LayerMask) | (static_cast<int>(b.motion) << MotionShift);
    if (b.trigger) bits |= Trigger;
    if (b.ReportedRigidbody()) bits |= Reported;
    return bits;
}

void PhysicsBody::AddToWorld() {
    if (inWorld || !collisionObject || !world) return;
    const int group = FilterBits::Of(*this);
    const int mask = btBroadphaseProxy::AllFilter;
    if (btRigidBody* body = RigidBody())
        world->world.addRigidBody(body, group, mask);
    else
        world->world.addCollisionObject(collisionObject.get(), group, mask);
    inWorld = true;
    MarkBoundsStale();
}

void PhysicsBody::RemoveFromWorld() {
    if (!inWorld) return;
    world->world.removeCollisionObject(collisionObject.get());
    inWorld = false;
}

void PhysicsBody::Rebuild() {
    if (world) ++world->bodiesVersion;  // its kind may change, and with it who writes back
    RemoveFromWorld();
    Transform& t = object->GetTransform();
    builtScale = t.LossyScale();
    layer = object->Layer();
    trigger = !rigidbody && !colliders.empty() && colliders.front()->IsTrigger();
    motion = rigidbody ? (rigidbody->IsKinematic() ? BodyMotion::Kinematic : BodyMotion::Dynamic)
                       : (attached ? BodyMotion::Kinematic : BodyMotion::Static);

    Vector3 position;
    Quaternion rotation;
    ReadPose(position, rotation);

    // New shapes first: the old ones stay alive until the object points at the new one.
    std::vector<std::shared_ptr<btCollisionShape>> newShapes;
    std::unique_ptr<btCompoundShape> newCompound;
    btCollisionShape* shape = nullptr;
    const bool single =
        !colliders.empty() && (!rigidbody || (colliders.size() == 1 && &colliders.front()->GetSceneObject() == object &&
                                              colliders.front()->Center() == Vector3::Zero()));
    if (single) {
        Collider* c = colliders.front();
        newShapes.push_back(SharedShape(c->Geometry(Abs(c->GetTransform().LossyScale()))));
        shape = newShapes.back().get();
    } else {
        // Children in the body's frame; an empty compound for a body without colliders.
        newCompound = std::make_unique<btCompoundShape>(false, static_cast<int>(colliders.size()));
        const Quaternion inverse = Quaternion::Inverse(rotation);
        for (Collider* c : colliders) {
            const Transform& ct = c->GetTransform();
            newShapes.push_back(SharedShape(c->Geometry(Abs(ct.LossyScale()))));
            const Vector3 centre = ct.TransformPoint(c->Center());
            newCompound->addChildShape(ToBullet(inverse * (centre - position), inverse * ct.Rotation()),
                                       newShapes.back().get());
        }
        shape = newCompound.get();
    }
    compound = !single;

    if (!collisionObject) {
        if (rigidbody) {
            btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, shape);
            collisionObject = std::make_unique<btRigidBody>(info);
        } else {
            collisionObject = std::make_unique<btCollisionObject>();
        }
        collisionObject->setUserPointer(this);
        ApplyContactSettings(*collisionObject);
    }
    collisionObject->setCollisionShape(shape);
    shapes = std::move(newShapes);
    compoundShape = std::move(newCompound);

    int flags = collisionObject->getCollisionFlags() &
                ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT |
                  btCollisionObject::CF_NO_CONTACT_RESPONSE);
    if (trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    if (!rigidbody) {
        flags |= attached ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
        // Bullet's rule for static bodies: asleep, so a step leaves their bounds alone.
        collisionObject->forceActivationState(attached ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    }
    collisionObject->setCollisionFlags(flags);
    if (!colliders.empty()) {
        const PhysicMaterial& m = colliders.front()->Material();
        collisionObject->setFriction(m.friction);
        collisionObject->setRestitution(m.bounciness);
    }

    const btTransform pose = ToBullet(position, rotation);
    collisionObject->setWorldTransform(pose);
    collisionObject->setInterpolationWorldTransform(pose);
    chain.Capture(t);
    if (rigidbody) ApplyBodySettings();
    shapeDirty = false;
    AddToWorld();
}

void PhysicsBody::ApplyBodySettings() {
    btRigidBody* body = RigidBody();
    if (!body || !rigidbody) return;
    const Rigidbody& r = *rigidbody;
    int flags =
        body->getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    if (r.IsKinematic()) {
        body->setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        body->setMassProps(0, btVector3(0, 0, 0));
    } else {
        btVector3 inertia(1, 1, 1);
        if (!colliders.empty()) body->getCollisionShape()->calculateLocalInertia(r.Mass(), inertia);
        body->setCollisionFlags(flags);
        body->setMassProps(r.Mass(), inertia);
    }
    body->updateInertiaTensor();
    body->forceActivationState(DISABLE_DEACTIVATION);

    const std::uint32_t c = r.Constraints();
    auto axis = [c](std::uint32_t bit) { return (c & bit) ? 0.0f : 1.0f; };
    body->setLinearFactor(btVector3(axis(RigidbodyConstraints::FreezePositionX),
                                    axis(RigidbodyConstraints::FreezePositionY),
                                    axis(RigidbodyConstraints::FreezePositionZ)));
    body->setAngularFactor(btVector3(axis(RigidbodyConstraints::FreezeRotationX),
                                     axis(RigidbodyConstraints::FreezeRotationY),
                                     axis(RigidbodyConstraints::FreezeRotationZ)));
    body->setDamping(std::clamp(r.Drag(), 0.0f, 1.0f), std::clamp(r.AngularDrag(), 0.0f, 1.0f));
    if (r.UseGravity()) {
        body->setFlags(body->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        body->setGravity(world ? world->world.getGravity() : btVector3(0, 0, 0));
    } else {
        body->setFlags(body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        body->setGravity(btVector3(0, 0, 0));
    }
    if (r.CollisionDetection() == CollisionDetectionMode::Continuous && !colliders.empty()) {
        // Sized by the thinnest side, so the swept sphere never reaches past the shape and stops
        // the body before it touches; sweeps once a step moves it more than half of that.
        btVector3 min, max;
        body->getCollisionShape()->getAabb(btTransform::getIdentity(), min, max);
        const btVector3 half = (max - min) * 0.5f;
        const float thinnest = std::min({half.x(), half.y(), half.z()});
        body->setCcdMotionThreshold(thinnest * 0.5f);
        body->setCcdSweptSphereRadius(thinnest * 0.9f);
    } else {
        body->setCcdMotionThreshold(0);
        body->setCcdSweptSphereRadius(0);
    }
}

void PhysicsBody::SyncBeforeStep(bool unmoved) {
    Transform& t = object->GetTransform();
    const bool moved = !unmoved && !chain.Matches(t);
    if (moved && t.LossyScale() != builtScale) shapeDirty = true;
    if (shapeDirty) {
        Rebuild();
    } else {
        if (object->Layer() != layer) {
            // Re-inserting drops the pairs the old layer allowed and finds the new ones.
            layer = object->Layer();
            RemoveFromWorld();
            AddToWorld();
        }
        if (moved) {
            Vector3 position;
            Quaternion rotation;
            ReadPose(position, rotation);
            const btTransform pose = ToBullet(position, rotation);
            collisionObject->setWorldTransform(pose);
            // A kinematic body keeps its previous pose there, so the step derives its velocity.
            if (motion != BodyMotion::Kinematic) collisionObject->setInterpolationWorldTransform(pose);
            MarkBoundsStale();
            chain.Capture(t);
        }
    }
    if (motion == BodyMotion::Dynamic)
        if (btRigidBody* body = RigidBody()) preStepVelocity = FromBullet(body->getLinearVelocity());
}

void PhysicsBody::WriteBack() {
    if (motion != BodyMotion::Dynamic || !collisionObject) return;
    const btTransform& pose = collisionObject->getWorldTransform();
    Transform& t = object->GetTransform();
    t.SetPosition(FromBullet(pose.getOrigin()));
    t.SetRotation(FromBullet(pose.getRotation()));
    chain.Capture(t);
}

void PhysicsBody::Unlink() {
    for (Collider* c : colliders) c->_body = nullptr;
    colliders.clear();
    if (rigidbody) {
        if (btRigidBody* body = RigidBody()) {
            rigidbody->_velocity = FromBullet(body->getLinearVelocity());
            rigidbody->_angularVelocity = FromBullet(body->getAngularVelocity());
        }
        rigidbody->_body = nullptr;
    }
}

}  // namespace Engine::Detail
