#pragma once
// Internal to the physics layer: the Bullet objects of one PhysicsScene and its contact state.
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Handle.h"
#include "platform/PhysicsBody.h"
#include "platform/PhysicsLayers.h"

namespace Engine {
class Collider;
class PhysicsScene;
}  // namespace Engine

namespace Engine::Detail {

// Decides which broadphase pairs become contacts: the layer matrix, and which kinds of bodies
// may touch at all.
struct PairFilter final : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
    const CollisionMatrix* matrix = nullptr;  // every layer pair collides while unset
};

struct PhysicsWorld {
    explicit PhysicsWorld(PhysicsScene& owner);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    PhysicsScene* owner;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    PairFilter filter;

    // In insertion order, which is also Bullet's order: deterministic.
    std::vector<std::unique_ptr<PhysicsBody>> bodies;
    std::uint64_t matrixVersion = 0;
    bool stepping = false;

    // Collider pairs touching after the last step, sorted by the colliders' creation order.
    struct Pair {
        std::uint64_t lo = 0, hi = 0;
        Handle<Collider> a, b;  // a has the lower creation order
        bool trigger = false;
    };
    std::vector<Pair> touching;

    PhysicsBody& Adopt(std::unique_ptr<PhysicsBody> body);
    std::unique_ptr<PhysicsBody> Release(PhysicsBody& body);
    void Step(float seconds);

private:
    struct Touch {
        std::uint64_t lo, hi;
        Collider* a;
        Collider* b;
        const btPersistentManifold* manifold;
        bool aIsBody0;
        bool trigger;
    };
    void CollectTouches();
    void Dispatch();
    std::vector<Touch> _touches;
    std::vector<Pair> _nextTouching;
};

}  // namespace Engine::Detail
