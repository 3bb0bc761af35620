#pragma once
// Internal to the physics layer: the Bullet objects of one PhysicsScene and its contact state.
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/physics/Collision.h"
#include "platform/physics/ContactSettings.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsLayers.h"

namespace Engine {
class Collider;
class SceneObject;
class PhysicsScene;
}  // namespace Engine

namespace Engine::Detail {

// Decides which broadphase pairs become contacts: the layer matrix, and which kinds of bodies
// may touch at all.
struct PairFilter final : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
    const CollisionMatrix* matrix = nullptr;  // every layer pair collides while unset
};

// Bullet's broadphase, with the bounds of sleeping (static) objects left alone by the step. Bullet
// moves an object whose bounds were not set for a while into a second tree, which changes when
// pairs are found and dropped. While every object was set each step, only an awake one whose
// bounds overflowed (Bullet then leaves them) ever moved there; that still happens, and a sleeping
// one stays as if set, so skipping the static bounds changes no result.
struct SteadyBroadphase final : btDbvtBroadphase {
    SteadyBroadphase() { unset.reserve(64); }  // so a step never allocates for them
    void calculateOverlappingPairs(btDispatcher* dispatcher) override;
    // Awake objects whose bounds this step did not set, in the world's order (rare).
    std::vector<btDbvtProxy*> unset;
};

// A static body sleeps, as Bullet's own static bodies do; a step sets the bounds of the awake
// objects and of the sleeping ones that came into the world or were moved since the last step.
struct SteadyWorld final : btDiscreteDynamicsWorld {
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
    void updateAabbs() override;
    // Some sleeping object came or moved since the last step.
    bool staleBounds = true;
};

struct PhysicsWorld {
    explicit PhysicsWorld(PhysicsScene& owner);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // Bullet reserves room for 4,096 contact manifolds and 4,096 pair algorithms per world up
    // front (about 4.4 MB); a field holds a few hundred contacts at most and the preview world
    // fewer, and Bullet takes more from the heap should a pool ever run out. Addresses do not
    // enter the simulation, so the size changes memory, never results.
    static btDefaultCollisionConstructionInfo PoolSizes() {
        btDefaultCollisionConstructionInfo info;
        info.m_defaultMaxPersistentManifoldPoolSize = 1024;
        info.m_defaultMaxCollisionAlgorithmPoolSize = 1024;
        return info;
    }

    PhysicsScene* owner;
    btDefaultCollisionConfiguration configuration{PoolSizes()};
    btCollisionDispatcher dispatcher{&configuration};
    SteadyBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    SteadyWorld world{&dispatcher, &broadphase, &solver, &configuration};
    PairFilter filter;

    // In insertion order, which is also Bullet's order: deterministic.
    std::vector<std::unique_ptr<PhysicsBody>> bodies;
    std::uint64_t matrixVersion = 0;
    bool stepping = false;
    // Changes when a body comes, goes or is rebuilt.
    std::uint64_t bodiesVersion = 0;
    // Transform::WatchedGeneration right after the last write-back, when that left every body's
    // chain current (each body only wrote its own pose, which no other body follows); 0 otherwise.
    // Every link of every chain is watched, so while the generation still reads this no pose can
    // have moved, whatever else (the UI, animated figures) was written, and the sync skips the
    // chains.
    std::uint64_t quietGeneration = 0;

    // Collider pairs touching after the last step that someone listens to, in the colliders'
    // creation order (lo, then hi). The list lives from step to step: a pair that starts touching
    // is put in its place and one that ends is taken out, so callbacks run in that order without
    // sorting, and a step that changes no pair moves nothing.
    struct Pair {
        std::uint64_t lo = 0, hi = 0;
        Handle<Collider> a, b;  // a has the lower creation order
        bool trigger = false;   // as it was when the pair started
        // The step that last found it touching, and that step's manifold.
        std::uint64_t seen = 0;
        const btPersistentManifold* manifold = nullptr;
        bool aIsBody0 = false;
        bool fresh = false;  // started in that step
    };
    std::vector<Pair> touching;

    enum class EventKind { Enter, Stay, Exit, TriggerEnter, TriggerExit };
    // One callback to make after a step, both sides' views copied out of Bullet.
    struct PendingEvent {
        EventKind kind = EventKind::Enter;
        Collider* a = nullptr;
        Collider* b = nullptr;
        SceneObject* aBodyObject = nullptr;
        SceneObject* bBodyObject = nullptr;
        Collision forA;
        Collision forB;
        // Empties it for reuse, keeping the contact lists' room.
        void Reset() {
            for (Collision* c : {&forA, &forB}) {
                c->collider = {};
                c->rigidbody = {};
                c->contacts.clear();
                c->relativeVelocity = {};
                c->impulse = {};
            }
        }
    };

    PhysicsBody& Adopt(std::unique_ptr<PhysicsBody> body);
    std::unique_ptr<PhysicsBody> Release(PhysicsBody& body);
    void Step(float seconds);

private:
    // Whether no body's chain holds a transform another body writes back (cached until bodies or
    // the hierarchy change).
    bool WriteBackIsolated();
    void CollectTouches();
    void Dispatch();
    std::uint64_t _step = 0;  // steps taken, for Pair::seen
    std::vector<PendingEvent> _events;
    // The dynamic bodies, in the order of `bodies`, as of _dynamicVersion.
    std::vector<PhysicsBody*> _dynamic;
    std::uint64_t _dynamicVersion = ~std::uint64_t{0};
    // Whether some collider of this world has a listener, as of a listener generation and
    // bodiesVersion (a body that comes, goes or is rebuilt may bring or take one).
    bool AnyListened();
    std::uint64_t _listenedGeneration = ~std::uint64_t{0};
    std::uint64_t _listenedBodies = ~std::uint64_t{0};
    bool _anyListened = false;
    // bodiesVersion and SceneObject::LayerGeneration at the end of the last sync.
    std::uint64_t _syncedBodies = ~std::uint64_t{0};
    std::uint64_t _syncedLayers = ~std::uint64_t{0};
    std::uint64_t _isolationBodies = ~std::uint64_t{0};
    std::uint64_t _isolationHierarchy = ~std::uint64_t{0};
    bool _isolated = false;
};

}  // namespace Engine::Detail
