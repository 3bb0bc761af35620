/*
 * Decides which physics world and which body each collider and rigidbody belongs to. Registering a
 * component finds its scene's world through For, puts the component into a PhysicsBody and
 * rebuilds that body; unregistering takes it out again. Registering or unregistering a Rigidbody
 * also re-sorts the colliders below it, since they may have to change bodies. Migrate later moves
 * bodies whose object changed scene, and a scene's unloading destroys its local world. The worlds
 * share one layer matrix, held by the system.
 */
#include "platform/physics/PhysicsSystem.h"

#include <algorithm>

#include "platform/physics/BulletConvert.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsScene.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"

namespace Engine::Detail {

namespace {
PhysicsSystem* g_system = nullptr;
const Runtime* g_systemRuntime = nullptr;
std::uint64_t g_nextCreationOrder = 0;

// Two touching surfaces respond with the average of their values.
btScalar AverageRestitution(const btCollisionObject* a, const btCollisionObject* b) {
    return (a->getRestitution() + b->getRestitution()) * 0.5f;
}
btScalar AverageFriction(const btCollisionObject* a, const btCollisionObject* b) {
    return (a->getFriction() + b->getFriction()) * 0.5f;
}

Rigidbody* NearestBody(const Collider& c) { return c.GetSceneObject().GetComponentInParent<Rigidbody>(); }
}  // namespace

// Increments first, so the first number handed out is 1.
std::uint64_t NextCreationOrder() { return ++g_nextCreationOrder; }

PhysicsSystem::PhysicsSystem() : _main(std::make_unique<PhysicsScene>("Main")) {
    // Bullet keeps these two callbacks in globals, so they affect every world in the process. Its
    // defaults multiply: restitutions 0.5 and 0.5 would give 0.25, here they give 0.5.
    gCalculateCombinedRestitutionCallback = &AverageRestitution;
    gCalculateCombinedFrictionCallback = &AverageFriction;
    _main->World().filter.matrix = &matrix;
    _unloaded = &SceneManager::SceneUnloaded();
    _unloadedId = _unloaded->Subscribe([this](Scene* scene) { DropScene(scene); });
}

PhysicsSystem::~PhysicsSystem() {
    // The runtime frees its systems before its scene state.
    _unloaded->Unsubscribe(_unloadedId);
    // The cache may already point to another runtime's system, which must stay cached.
    if (g_system == this) {
        g_system = nullptr;
        g_systemRuntime = nullptr;
    }
    // The worlds hold pointers to matrix, so they are destroyed here, while the members are still
    // alive.
    _local.clear();
    _main.reset();
}

PhysicsSystem& PhysicsSystem::Get() {
    Runtime& rt = Runtime::Current();
    // The cached pointer counts only for the runtime it was found in; after a switch of runtime
    // the lookup runs again.
    if (g_system && g_systemRuntime == &rt) return *g_system;
    auto* system = rt.FindSystem<PhysicsSystem>();
    if (!system) system = &rt.AdoptSystem(std::make_unique<PhysicsSystem>());
    g_system = system;
    g_systemRuntime = &rt;
    return *system;
}

void PhysicsSystem::OnFixedStep(float stepSeconds) {
    if (autoSimulation) _main->Simulate(stepSeconds);
}

PhysicsScene& PhysicsSystem::For(const Scene* scene) {
    if (!scene || scene->LocalPhysics() != LocalPhysicsMode::Physics3D) return *_main;
    for (auto& [s, ps] : _local)
        if (s == scene) return *ps;
    // Each world sits behind a unique_ptr, so references returned earlier survive the list
    // growing. Migrate needs this, as it calls For while holding a world.
    _local.emplace_back(scene, std::make_unique<PhysicsScene>(scene->Name()));
    PhysicsScene& ps = *_local.back().second;
    ps.World().filter.matrix = &matrix;
    return ps;
}

void PhysicsSystem::DropScene(Scene* scene) {
    for (auto it = _local.begin(); it != _local.end(); ++it)
        if (it->first == scene) {
            // Erasing invalidates the iterator, hence the immediate return; For creates at most
            // one entry per scene.
            _local.erase(it);
            return;
        }
}

void PhysicsSystem::Migrate() {
    const std::uint64_t generation = Runtime::SceneMoveGeneration();
    if (generation == _migratedGeneration) return;
    _migratedGeneration = generation;
    auto check = [this](PhysicsScene& ps) {
        auto& bodies = ps.World().bodies;
        // The index stays put after a move: Release takes the body out of this list, and the slot
        // must be looked at again.
        for (std::size_t i = 0; i < bodies.size();) {
            PhysicsBody& b = *bodies[i];
            Scene* now = b.object->GetScene();
            if (now == b.scene) {
                ++i;
                continue;
            }
            // Stored before the move, so a body landing in a world checked later in this pass
            // counts as settled there.
            b.scene = now;
            PhysicsScene& target = For(now);
            if (&target == &ps) {
                ++i;
                continue;
            }
            target.World().Adopt(ps.World().Release(b));
        }
    };
    check(*_main);
    // By index: a move may create a world.
    for (std::size_t k = 0; k < _local.size(); ++k) check(*_local[k].second);
}

PhysicsBody* PhysicsSystem::BodyOf(const Collider& collider) { return collider._body; }

bool PhysicsSystem::HasListeners(Collider& c) {
    const std::uint64_t generation = CollisionListenerGeneration();
    const Rigidbody* body = c.AttachedRigidbody();
    // Scanning components with dynamic_cast is slow, so the answer is reused until the listener
    // generation or the attached body changes.
    if (c._listenerGeneration == generation && c._listenerBody == body) return c._hasListeners;
    bool any = false;
    for (const SceneObject* o : {&c.GetSceneObject(), body ? &body->GetSceneObject() : nullptr}) {
        if (!o) continue;
        for (const auto& component : o->Components())
            if (dynamic_cast<const CollisionListener*>(component.get())) any = true;
    }
    c._listenerGeneration = generation;
    c._listenerBody = body;
    c._hasListeners = any;
    return any;
}

void PhysicsSystem::Register(Collider& c) {
    if (c._body) return;
    SceneObject& o = c.GetSceneObject();
    PhysicsWorld& world = Get().For(o.GetScene()).World();
    Rigidbody* rb = NearestBody(c);
    // A Rigidbody not registered yet counts as absent. The collider gets its own body for now, and
    // RefreshColliders moves it once the Rigidbody registers.
    if (rb && !rb->_body) rb = nullptr;
    if (rb && !c.IsTrigger()) {
        PhysicsBody& body = *rb->_body;
        // Keeps colliders in creation order whatever the order of registration: with 3 and 7
        // present, 5 goes between them.
        const auto pos = std::upper_bound(
            body.colliders.begin(), body.colliders.end(), &c,
            [](const Collider* x, const Collider* y) { return x->CreationOrder() < y->CreationOrder(); });
        body.colliders.insert(pos, &c);
        c._body = &body;
        body.Rebuild();
        return;
    }
    auto body = std::make_unique<PhysicsBody>();
    body->scene = o.GetScene();
    body->object = &o;
    // Non-null only for a trigger, which keeps a separate body but remembers the Rigidbody it
    // belongs to.
    body->attached = rb;
    body->colliders.push_back(&c);
    c._body = body.get();
    world.Adopt(std::move(body)).Rebuild();
}

void PhysicsSystem::Unregister(Collider& c) {
    PhysicsBody* body = c._body;
    if (!body) return;
    c._body = nullptr;
    // A Rigidbody's body outlives the loss of one collider and is only rebuilt; otherwise the body
    // exists for this collider alone and goes with it.
    if (body->rigidbody) {
        std::erase(body->colliders, &c);
        body->Rebuild();
        return;
    }
    body->colliders.clear();
    if (body->world) body->world->Release(*body);  // freed here
}

void PhysicsSystem::Register(Rigidbody& r) {
    if (r._body) return;
    SceneObject& o = r.GetSceneObject();
    PhysicsWorld& world = Get().For(o.GetScene()).World();
    auto body = std::make_unique<PhysicsBody>();
    body->scene = o.GetScene();
    body->object = &o;
    body->rigidbody = &r;
    // Must be set before RefreshColliders, because registering a collider ignores a Rigidbody that
    // has no body.
    r._body = body.get();
    PhysicsBody& b = world.Adopt(std::move(body));
    b.Rebuild();
    if (btRigidBody* rb = b.RigidBody()) {
        // The factor cancels motion on locked axes: velocity (3, 4, 0) with factor (1, 0, 1)
        // becomes (3, 0, 0).
        rb->setLinearVelocity(ToBullet(r._velocity) * rb->getLinearFactor());
        rb->setAngularVelocity(ToBullet(r._angularVelocity) * rb->getAngularFactor());
    }
    RefreshColliders(r);
}

void PhysicsSystem::Unregister(Rigidbody& r) {
    PhysicsBody* body = r._body;
    if (!body) return;
    // Copied because releasing the body can free its list. The live, active colliders then
    // register anew, either under another Rigidbody or with a body of their own.
    std::vector<Collider*> members = body->colliders;
    body->Unlink();
    if (body->world) body->world->Release(*body);
    for (Collider* c : members)
        if (c->IsAlive() && c->IsActiveAndEnabled() && c->GetSceneObject().ActiveInHierarchy()) Register(*c);
    // Triggers were not among the members, so this pass updates the ones still attached to r.
    RefreshColliders(r);
}

void PhysicsSystem::RefreshColliders(Rigidbody& r) {
    // Colliders that now belong with r (or no longer do) move to the right body.
    for (Collider* c : r.GetSceneObject().GetComponentsInChildren<Collider>()) {
        if (!c->_body) continue;
        Rigidbody* nearest = NearestBody(*c);
        // A collider under a nearer Rigidbody gives false here and for joined, so it is left
        // alone.
        const bool shouldJoin = nearest == &r && r._body && !c->IsTrigger();
        const bool joined = c->_body->rigidbody == &r;
        const bool triggerStale =
            c->IsTrigger() && c->_body->attached != (nearest && nearest->_body ? nearest : nullptr);
        if (shouldJoin != joined || triggerStale) {
            // Must come first, as Register does nothing for a collider that still has a body.
            Unregister(*c);
            Register(*c);
        }
    }
}

}  // namespace Engine::Detail
