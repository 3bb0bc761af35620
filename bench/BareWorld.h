#pragma once
// A Bullet world set up as a game written straight on Bullet would set it up to match our layer:
// the same solver values, the same way of combining two surfaces, and static objects that never
// pair with each other (Bullet's own filter groups), so the bare side does no work ours skips.
// Contacts are solved as ours solves them (ContactSettings), which a game would set up too.
// Bullet's defaults set every object's bounds at every step. Its own way of skipping the static
// ones (put to sleep, no forced update) moves them into its second tree, which changes the order
// in which pairs are found and so the results: the bare side keeps the defaults, so that both
// sides fly the same paths bit for bit. Ours leaves sleeping static bounds alone without that
// change, so with few balls, where those bounds are much of a step, ours can come out faster.
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <memory>

#include "platform/physics/Collider.h"
#include "platform/physics/ContactSettings.h"
#include "platform/physics/PhysicsScene.h"

struct BareWorld {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};

    BareWorld() {
        const Engine::PhysicsSettings defaults;
        world.setGravity({defaults.gravity.x, defaults.gravity.y, defaults.gravity.z});
        world.getSolverInfo().m_numIterations = defaults.solverIterations;
        world.getSolverInfo().m_restitutionVelocityThreshold = defaults.bounceThreshold;
        Engine::Detail::ApplyContactSettings(world.getSolverInfo());
        gCalculateCombinedRestitutionCallback = [](const btCollisionObject* a, const btCollisionObject* b) {
            return (a->getRestitution() + b->getRestitution()) * 0.5f;
        };
        gCalculateCombinedFrictionCallback = [](const btCollisionObject* a, const btCollisionObject* b) {
            return (a->getFriction() + b->getFriction()) * 0.5f;
        };
    }
    void AddStatic(btCollisionObject& o) {
        Engine::Detail::ApplyContactSettings(o);
        world.addCollisionObject(&o, btBroadphaseProxy::StaticFilter,
                                 btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
    }
    void AddBody(btRigidBody& body) {
        Engine::Detail::ApplyContactSettings(body);
        world.addRigidBody(&body);
    }
};

// The Bullet shape a game would make for a collider of this size: a box keeps Bullet's margin
// inside it, thinner for thin boxes; a capsule's length is its cylinder between the two caps.
inline std::unique_ptr<btCollisionShape> BareShape(const Engine::ColliderGeometry& g) {
    switch (g.shape) {
        case Engine::ColliderShape::Sphere:
            return std::make_unique<btSphereShape>(g.radius);
        case Engine::ColliderShape::Capsule: {
            const float cylinder = std::max(0.0f, g.height - 2 * g.radius);
            if (g.axis == 0) return std::make_unique<btCapsuleShapeX>(g.radius, cylinder);
            if (g.axis == 2) return std::make_unique<btCapsuleShapeZ>(g.radius, cylinder);
            return std::make_unique<btCapsuleShape>(g.radius, cylinder);
        }
        case Engine::ColliderShape::Box:
        default: {
            const btVector3 half(g.halfExtents.x, g.halfExtents.y, g.halfExtents.z);
            auto box = std::make_unique<btBoxShape>(half);
            box->setMargin(std::min(0.04f, 0.5f * std::min({half.x(), half.y(), half.z()})));
            return box;
        }
    }
}
