#include "platform/physics/PhysicsScene.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/BulletConvert.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/ContactSettings.h"
#include "platform/text/Log.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

namespace Engine {

namespace Detail {

namespace {

PhysicsBody* BodyOf(const btCollisionObject* o) { return o ? static_cast<PhysicsBody*>(o->getUserPointer()) : nullptr; }

// A manifold point counts as touching once the shapes meet: only those are solved (see
// ContactSettings), so a callback about it runs after the step that solved it.
bool Touching(const btManifoldPoint& p) { return p.getDistance() <= 0; }

// Listener components on the collider's object and on its rigidbody's object.
template <class F>
void ForEachListener(SceneObject* first, SceneObject* second, F&& f) {
    for (SceneObject* o : {first, second == first ? nullptr : second}) {
        if (!o || !o->IsAlive()) continue;
        // Index loop: a callback may add components.
        const auto& list = o->Components();
        for (std::size_t i = 0; i < list.size(); ++i) {
            Component* c = list[i].get();
            if (!c->IsAlive() || !c->IsActiveAndEnabled()) continue;
            if (auto* l = dynamic_cast<CollisionListener*>(c)) f(*l);
        }
    }
}

SceneObject* BodyObjectOf(const Collider& c) {
    Rigidbody* rb = c.AttachedRigidbody();
    return rb ? &rb->GetSceneObject() : nullptr;
}

Vector3 VelocityOf(const Collider& c, const PhysicsBody* body) {
    if (!body) return {};
    if (body->motion == BodyMotion::Dynamic) return body->preStepVelocity;
    if (const btRigidBody* rb = body->RigidBody()) return FromBullet(rb->getLinearVelocity());
    return {};
}

}  // namespace

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    using Bits = PhysicsBody::FilterBits;
    // Decided from the proxies, which the broadphase holds at hand, as Bullet's own group test is:
    // the collision objects behind them are reached only for a pair that may be one rigidbody's.
    const int x = a->m_collisionFilterGroup, y = b->m_collisionFilterGroup;
    if (a == b || !(x & y & Bits::Ours)) return false;
    const BodyMotion mx = Bits::Motion(x), my = Bits::Motion(y);
    const bool trigger = ((x | y) & Bits::Trigger) != 0;
    if (trigger) {
        if (mx == BodyMotion::Static && my == BodyMotion::Static) return false;
    } else if (mx != BodyMotion::Dynamic && my != BodyMotion::Dynamic) {
        return false;
    }
    if (matrix && !matrix->Collides(x & Bits::LayerMask, y & Bits::LayerMask)) return false;
    // Parts of one rigidbody never touch each other. A rigidbody's solid colliders make one
    // object, so two objects of one rigidbody are its body and a trigger that moves with it, or
    // two such triggers.
    if (trigger && (x & y & Bits::Reported)) {
        const PhysicsBody* bx = BodyOf(static_cast<const btCollisionObject*>(a->m_clientObject));
        const PhysicsBody* by = BodyOf(static_cast<const btCollisionObject*>(b->m_clientObject));
        if (!bx || !by || bx->ReportedRigidbody() == by->ReportedRigidbody()) return false;
    }
    return true;
}

void SteadyBroadphase::calculateOverlappingPairs(btDispatcher* dispatcher) {
    // The pass below first moves the objects of the next stage's list (those whose bounds were
    // last set two steps ago, the sleeping ones) to the fixed tree. Instead the few of the
    // current list (set this step) join them and that list becomes the current one, so the pass
    // finds the other list empty.
    const int current = m_stageCurrent;
    const int next = (current + 1) % STAGECOUNT;
    while (btDbvtProxy* proxy = m_stageRoots[current]) {
        m_stageRoots[current] = proxy->links[1];
        if (proxy->links[1]) proxy->links[1]->links[0] = nullptr;
        proxy->links[0] = nullptr;
        proxy->links[1] = m_stageRoots[next];
        if (proxy->links[1]) proxy->links[1]->links[0] = proxy;
        m_stageRoots[next] = proxy;
        proxy->stage = next;
    }
    // An awake object whose bounds Bullet did not set this step (they overflowed) goes to the
    // fixed tree in this pass, as it always did: it goes back to the list the pass moves, in the
    // order Bullet's own list would hold it.
    for (btDbvtProxy* proxy : unset) {
        if (proxy->links[0]) proxy->links[0]->links[1] = proxy->links[1];
        else m_stageRoots[proxy->stage] = proxy->links[1];
        if (proxy->links[1]) proxy->links[1]->links[0] = proxy->links[0];
        proxy->links[0] = nullptr;
        proxy->links[1] = m_stageRoots[current];
        if (proxy->links[1]) proxy->links[1]->links[0] = proxy;
        m_stageRoots[current] = proxy;
        proxy->stage = current;
    }
    unset.clear();
    m_stageCurrent = next;
    btDbvtBroadphase::calculateOverlappingPairs(dispatcher);
}

void SteadyWorld::updateAabbs() {
    // In Bullet's order, as when every object's bounds were set: the others' would come out
    // unchanged.
    const bool stale = staleBounds;
    staleBounds = false;
    for (int i = 0; i < m_collisionObjects.size(); ++i) {
        btCollisionObject* o = m_collisionObjects[i];
        if (o->isActive()) {
            updateSingleAabb(o);
            auto* proxy = static_cast<btDbvtProxy*>(o->getBroadphaseHandle());
            auto& phase = static_cast<SteadyBroadphase&>(*getBroadphase());
            if (proxy && proxy->stage != phase.m_stageCurrent && proxy->stage != btDbvtBroadphase::STAGECOUNT)
                phase.unset.push_back(proxy);
        } else if (!stale) {
            continue;
        } else if (PhysicsBody* b = BodyOf(o); !b || b->boundsStale) {
            updateSingleAabb(o);
            if (b) b->boundsStale = false;
        }
    }
}

PhysicsWorld::PhysicsWorld(PhysicsScene& o) : owner(&o) {
    broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
    world.setForceUpdateAllAabbs(false);
}

PhysicsWorld::~PhysicsWorld() {
    for (auto& b : bodies) b->Unlink();
    bodies.clear();
}

PhysicsBody& PhysicsWorld::Adopt(std::unique_ptr<PhysicsBody> body) {
    body->world = this;
    ++bodiesVersion;
    PhysicsBody& b = *body;
    bodies.push_back(std::move(body));
    if (b.collisionObject) {
        b.AddToWorld();
        if (b.rigidbody) b.ApplyBodySettings();  // this world's gravity
    }
    return b;
}

std::unique_ptr<PhysicsBody> PhysicsWorld::Release(PhysicsBody& body) {
    for (auto it = bodies.begin(); it != bodies.end(); ++it)
        if (it->get() == &body) {
            auto owned = std::move(*it);
            bodies.erase(it);
            ++bodiesVersion;
            owned->RemoveFromWorld();
            owned->world = nullptr;
            return owned;
        }
    return nullptr;
}

void PhysicsWorld::Step(float seconds) {
    const PhysicsSystem& system = PhysicsSystem::Get();
    if (matrixVersion != system.matrixVersion) {
        matrixVersion = system.matrixVersion;
        for (auto& b : bodies) {
            b->RemoveFromWorld();
            b->AddToWorld();
        }
    }
    const bool quiet = quietGeneration != 0 && quietGeneration == Transform::WatchedGeneration();
    quietGeneration = 0;
    // While nothing moved, no body came, went or was rebuilt and no layer changed, only a dynamic
    // body has something to pick up: its velocity before the step, for the contact reports.
    if (quiet && _syncedBodies == bodiesVersion && _syncedLayers == SceneObject::LayerGeneration()) {
        for (PhysicsBody* b : _dynamic) b->preStepVelocity = FromBullet(b->RigidBody()->getLinearVelocity());
    } else {
        for (auto& b : bodies) b->SyncBeforeStep(quiet);
    }
    if (_dynamicVersion != bodiesVersion) {
        _dynamic.clear();
        for (auto& b : bodies)
            if (b->motion == BodyMotion::Dynamic && b->RigidBody()) _dynamic.push_back(b.get());
        _dynamicVersion = bodiesVersion;
    }
    _syncedBodies = bodiesVersion;
    _syncedLayers = SceneObject::LayerGeneration();
    const std::uint64_t synced = Transform::WatchedGeneration();
    world.stepSimulation(seconds, 0, seconds);
    const bool current = Transform::WatchedGeneration() == synced;
    for (PhysicsBody* b : _dynamic) b->WriteBack();
    if (current && WriteBackIsolated()) quietGeneration = Transform::WatchedGeneration();
    CollectTouches();
    Dispatch();
}

bool PhysicsWorld::WriteBackIsolated() {
    const std::uint64_t hierarchy = Transform::HierarchyGeneration();
    if (_isolationBodies == bodiesVersion && _isolationHierarchy == hierarchy) return _isolated;
    _isolationBodies = bodiesVersion;
    _isolationHierarchy = hierarchy;
    _isolated = true;
    for (const auto& writer : bodies) {
        if (writer->motion != BodyMotion::Dynamic || !writer->collisionObject) continue;
        const Transform& written = writer->object->GetTransform();
        for (const auto& b : bodies)
            if (b.get() != writer.get() && b->chain.Contains(written)) {
                _isolated = false;
                return false;
            }
    }
    return true;
}

bool PhysicsWorld::AnyListened() {
    const std::uint64_t generation = CollisionListenerGeneration();
    if (_listenedGeneration == generation && _listenedBodies == bodiesVersion) return _anyListened;
    _listenedGeneration = generation;
    _listenedBodies = bodiesVersion;
    _anyListened = std::any_of(bodies.begin(), bodies.end(), [](const std::unique_ptr<PhysicsBody>& b) {
        return std::any_of(b->colliders.begin(), b->colliders.end(),
                           [](Collider* c) { return PhysicsSystem::HasListeners(*c); });
    });
    return _anyListened;
}

void PhysicsWorld::CollectTouches() {
    const std::uint64_t step = ++_step;
    // No pair to keep: those listed end now, as they would one by one below.
    if (!AnyListened()) return;
    const int count = dispatcher.getNumManifolds();
    for (int i = 0; i < count; ++i) {
        const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        const int points = m->getNumContacts();
        int first = -1;
        for (int j = 0; j < points && first < 0; ++j)
            if (Touching(m->getContactPoint(j))) first = j;
        if (first < 0) continue;
        const PhysicsBody* b0 = BodyOf(m->getBody0());
        const PhysicsBody* b1 = BodyOf(m->getBody1());
        if (!b0 || !b1) continue;
        const btManifoldPoint& p = m->getContactPoint(first);
        Collider* c0 = b0->ColliderForChild(p.m_index0);
        Collider* c1 = b1->ColliderForChild(p.m_index1);
        if (!c0 || !c1) continue;
        // A pair nobody listens to needs no bookkeeping: its contacts are Bullet's alone. (A
        // listener added while it touches hears an enter at the next step.)
        if (!PhysicsSystem::HasListeners(*c0) && !PhysicsSystem::HasListeners(*c1)) continue;
        const bool zeroFirst = c0->CreationOrder() < c1->CreationOrder();
        Collider* a = zeroFirst ? c0 : c1;
        Collider* b = zeroFirst ? c1 : c0;
        const std::uint64_t lo = a->CreationOrder(), hi = b->CreationOrder();
        // Bullet keeps its manifolds in no useful order (a freed one takes the last one's
        // place), so the pair is looked up by its colliders' creation order.
        auto at = std::lower_bound(touching.begin(), touching.end(), std::pair{lo, hi},
                                   [](const Pair& x, const std::pair<std::uint64_t, std::uint64_t>& key) {
                                       return x.lo != key.first ? x.lo < key.first : x.hi < key.second;
                                   });
        if (at == touching.end() || at->lo != lo || at->hi != hi) {
            if (touching.size() == touching.capacity()) {
                // Room for a pair from every manifold still to come, twice over: the list grows
                // again only once Bullet holds many more manifolds than now.
                const auto offset = at - touching.begin();
                touching.reserve(2 * (touching.size() + static_cast<std::size_t>(count - i)));
                at = touching.begin() + offset;
            }
            at = touching.insert(at, Pair{lo, hi, Handle<Collider>(a), Handle<Collider>(b), b0->trigger || b1->trigger});
            at->fresh = true;
        } else if (at->seen == step) {
            continue;  // another manifold of a pair already found: the first one speaks for it
        }
        at->seen = step;
        at->manifold = m;
        at->aIsBody0 = zeroFirst;
    }
}

namespace {

// Both sides' views of one touching manifold.
void BuildCollisions(const btPersistentManifold& m, bool aIsBody0, Collider& a, Collider& b, PhysicsWorld::PendingEvent& e) {
    const Handle<Collider> ha(&a), hb(&b);
    e.forA.collider = hb;
    e.forA.rigidbody = Handle<Rigidbody>(b.AttachedRigidbody());
    e.forB.collider = ha;
    e.forB.rigidbody = Handle<Rigidbody>(a.AttachedRigidbody());
    const Vector3 va = VelocityOf(a, PhysicsSystem::BodyOf(a)), vb = VelocityOf(b, PhysicsSystem::BodyOf(b));
    e.forA.relativeVelocity = va - vb;
    e.forB.relativeVelocity = vb - va;
    Vector3 impulseA{};
    for (int j = 0; j < m.getNumContacts(); ++j) {
        const btManifoldPoint& p = m.getContactPoint(j);
        if (!Touching(p)) continue;
        // Bullet's normal points from body 1 towards body 0.
        const Vector3 onB = FromBullet(p.m_normalWorldOnB);
        const Vector3 normalA = aIsBody0 ? onB : -onB;
        const Vector3 point = (FromBullet(p.getPositionWorldOnA()) + FromBullet(p.getPositionWorldOnB())) * 0.5f;
        e.forA.contacts.push_back({point, normalA, p.getDistance(), ha, hb});
        e.forB.contacts.push_back({point, -normalA, p.getDistance(), hb, ha});
        impulseA += normalA * p.getAppliedImpulse();
    }
    e.forA.impulse = impulseA;
    e.forB.impulse = -impulseA;
}

}  // namespace

}  // namespace Detail

namespace Detail {

void PhysicsWorld::Dispatch() {
    // Everything a callback needs is copied out of Bullet first: callbacks may remove bodies and
    // with them their manifolds. The events' buffers are kept from step to step, each with room
    // for a whole manifold's points, and made in batches with the list's room: a step allocates
    // nothing unless far more pairs touch than ever before.
    auto& events = _events;
    // At most one event per listed pair: as many as the list has room for, so they grow with it.
    if (events.size() < touching.capacity()) {
        const std::size_t made = events.size();
        events.resize(touching.capacity());
        for (std::size_t n = made; n < events.size(); ++n)
            for (Collision* c : {&events[n].forA, &events[n].forB}) c->contacts.reserve(MANIFOLD_CACHE_SIZE);
    }
    std::size_t eventCount = 0;
    auto nextEvent = [&]() -> PendingEvent& {
        PendingEvent& e = events[eventCount++];
        e.Reset();
        return e;
    };
    // One pass in creation order: pairs found in this step enter or stay, the others end and
    // leave the list.
    const std::uint64_t step = _step;
    std::size_t kept = 0;
    for (std::size_t r = 0; r < touching.size(); ++r) {
        if (touching[r].seen == step) {
            if (r != kept) touching[kept] = std::move(touching[r]);
            Pair& p = touching[kept++];
            const bool fresh = p.fresh;
            p.fresh = false;
            if (p.trigger && !fresh) continue;  // triggers report entry and exit only
            // Both are alive: this step's manifolds hold them.
            Collider* a = p.a.Get();
            Collider* b = p.b.Get();
            PendingEvent& e = nextEvent();
            e.a = a;
            e.b = b;
            e.aBodyObject = BodyObjectOf(*a);
            e.bBodyObject = BodyObjectOf(*b);
            if (p.trigger) {
                e.kind = EventKind::TriggerEnter;
            } else {
                e.kind = fresh ? EventKind::Enter : EventKind::Stay;
                BuildCollisions(*p.manifold, p.aIsBody0, *a, *b, e);
            }
            continue;
        }
        const Pair& p = touching[r];
        // A pair whose collider is gone ends without a callback.
        Collider* a = p.a.Get();
        Collider* b = p.b.Get();
        if (!a || !b) continue;
        PendingEvent& e = nextEvent();
        e.kind = p.trigger ? EventKind::TriggerExit : EventKind::Exit;
        e.a = a;
        e.b = b;
        e.aBodyObject = BodyObjectOf(*a);
        e.bBodyObject = BodyObjectOf(*b);
        e.forA.collider = p.b;
        e.forA.rigidbody = Handle<Rigidbody>(b->AttachedRigidbody());
        e.forB.collider = p.a;
        e.forB.rigidbody = Handle<Rigidbody>(a->AttachedRigidbody());
    }
    touching.erase(touching.begin() + static_cast<std::ptrdiff_t>(kept), touching.end());

    for (std::size_t n = 0; n < eventCount; ++n) {
        PendingEvent& e = events[n];
        for (int side = 0; side < 2; ++side) {
            Collider* self = side == 0 ? e.a : e.b;
            Collider* other = side == 0 ? e.b : e.a;
            const Collision& collision = side == 0 ? e.forA : e.forB;
            SceneObject* bodyObject = side == 0 ? e.aBodyObject : e.bBodyObject;
            ForEachListener(&self->GetSceneObject(), bodyObject, [&](CollisionListener& l) {
                // Destroyed by an earlier callback: no more callbacks about it.
                if (!self->IsAlive() || !other->IsAlive()) return;
                switch (e.kind) {
                    case EventKind::Enter:
                        Runtime::Guard("OnCollisionEnter", [&] { l.OnCollisionEnter(collision); });
                        break;
                    case EventKind::Stay:
                        Runtime::Guard("OnCollisionStay", [&] { l.OnCollisionStay(collision); });
                        break;
                    case EventKind::Exit:
                        Runtime::Guard("OnCollisionExit", [&] { l.OnCollisionExit(collision); });
                        break;
                    case EventKind::TriggerEnter:
                        Runtime::Guard("OnTriggerEnter", [&] { l.OnTriggerEnter(*other); });
                        break;
                    case EventKind::TriggerExit:
                        Runtime::Guard("OnTriggerExit", [&] { l.OnTriggerExit(*other); });
                        break;
                }
            });
        }
    }
}

}  // namespace Detail

// ------------------------------------------------------------ PhysicsScene

PhysicsScene::PhysicsScene(std::string name)
    : _name(std::move(name)), _world(std::make_unique<Detail::PhysicsWorld>(*this)) {
    ApplySettings();
}

PhysicsScene::~PhysicsScene() = default;

void PhysicsScene::ApplySettings() {
    auto& w = _world->world;
    w.setGravity(Detail::ToBullet(_settings.gravity));
    btContactSolverInfo& info = w.getSolverInfo();
    info.m_numIterations = std::max(1, _settings.solverIterations);
    info.m_restitutionVelocityThreshold = std::max(0.0f, _settings.bounceThreshold);
    Detail::ApplyContactSettings(info);
}

void PhysicsScene::SetSettings(const PhysicsSettings& settings) {
    _settings = settings;
    ApplySettings();
}

void PhysicsScene::SetGravity(Vector3 gravity) {
    _settings.gravity = gravity;
    _world->world.setGravity(Detail::ToBullet(gravity));
}

void PhysicsScene::CopySettingsFrom(const PhysicsScene& other) {
    if (&other == this) return;
    _settings = other._settings;
    auto& to = _world->world;
    const auto& from = other._world->world;
    to.getSolverInfo() = const_cast<Detail::SteadyWorld&>(from).getSolverInfo();
    to.getDispatchInfo() = from.getDispatchInfo();
    to.setGravity(from.getGravity());
    to.setApplySpeculativeContactRestitution(from.getApplySpeculativeContactRestitution());
    to.setLatencyMotionStateInterpolation(from.getLatencyMotionStateInterpolation());
    _world->solver.setRandSeed(other._world->solver.getRandSeed());
}

int PhysicsScene::BodyCount() const { return static_cast<int>(_world->bodies.size()); }

void PhysicsScene::Simulate(float seconds) {
    if (!(seconds >= 0) || !std::isfinite(seconds)) {
        Log::Error("PhysicsScene.Simulate: the step must be a finite number of seconds, zero or more");
        return;
    }
    if (_world->stepping) {
        Log::Error("PhysicsScene.Simulate: '" + _name + "' cannot be stepped from its own contact callbacks");
        return;
    }
    Detail::PhysicsSystem::Get().Migrate();
    if (seconds == 0) return;
    _world->stepping = true;
    try {
        _world->Step(seconds);
    } catch (...) {
        _world->stepping = false;
        throw;
    }
    _world->stepping = false;
}

// ------------------------------------------------------------ ray casts

namespace {

struct RawHit {
    float fraction;
    Vector3 normal;
    Collider* collider;
};

struct RayCollector final : btCollisionWorld::RayResultCallback {
    RayCollector(std::uint32_t m, std::vector<RawHit>& o) : mask(m), out(o) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* body = Detail::BodyOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return body && IsInLayerMask(body->layer, mask);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        const auto* body = Detail::BodyOf(r.m_collisionObject);
        if (!body) return m_closestHitFraction;
        const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        Collider* c = body->ColliderForChild(child);
        if (!c || !c->HitByQueries()) return m_closestHitFraction;
        const btVector3 n = normalInWorldSpace
                                ? r.m_hitNormalLocal
                                : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        out.push_back({r.m_hitFraction, Detail::FromBullet(n).Normalized(), c});
        m_collisionObject = r.m_collisionObject;
        // Keep the whole ray: every hit is wanted.
        return m_closestHitFraction;
    }
    std::uint32_t mask;
    std::vector<RawHit>& out;
};

// Casts into `scratch`, sorted nearest first; returns the ray's length (0: nothing cast).
float CastAll(const btDiscreteDynamicsWorld& world, Vector3 origin, Vector3 direction, float maxDistance,
              std::uint32_t layerMask, std::vector<RawHit>& scratch, Vector3& unit) {
    scratch.clear();
    unit = direction.Normalized();
    const float length = std::min(maxDistance, MaxRayDistance);
    if (!(length > 0) || unit == Vector3::Zero() || !std::isfinite(origin.x + origin.y + origin.z)) return 0;
    RayCollector collector(layerMask, scratch);
    world.rayTest(Detail::ToBullet(origin), Detail::ToBullet(origin + unit * length), collector);
    std::sort(scratch.begin(), scratch.end(), [](const RawHit& a, const RawHit& b) {
        if (a.fraction != b.fraction) return a.fraction < b.fraction;
        return a.collider->CreationOrder() < b.collider->CreationOrder();
    });
    return length;
}

RaycastHit ToHit(const RawHit& raw, Vector3 origin, Vector3 unit, float length) {
    RaycastHit hit;
    hit.distance = raw.fraction * length;
    hit.point = origin + unit * hit.distance;
    hit.normal = raw.normal;
    hit.collider = raw.collider;
    return hit;
}

thread_local std::vector<RawHit> t_rayScratch;

}  // namespace

bool PhysicsScene::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance,
                           std::uint32_t layerMask) const {
    Vector3 unit;
    const float length = CastAll(_world->world, origin, direction, maxDistance, layerMask, t_rayScratch, unit);
    if (t_rayScratch.empty()) return false;
    hit = ToHit(t_rayScratch.front(), origin, unit, length);
    return true;
}

int PhysicsScene::RaycastNonAlloc(Vector3 origin, Vector3 direction, std::span<RaycastHit> hits, float maxDistance,
                                  std::uint32_t layerMask) const {
    Vector3 unit;
    const float length = CastAll(_world->world, origin, direction, maxDistance, layerMask, t_rayScratch, unit);
    const std::size_t n = std::min(hits.size(), t_rayScratch.size());
    for (std::size_t i = 0; i < n; ++i) hits[i] = ToHit(t_rayScratch[i], origin, unit, length);
    return static_cast<int>(n);
}

std::vector<RaycastHit> PhysicsScene::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                                 std::uint32_t layerMask) const {
    Vector3 unit;
    const float length = CastAll(_world->world, origin, direction, maxDistance, layerMask, t_rayScratch, unit);
    std::vector<RaycastHit> out;
    out.reserve(t_rayScratch.size());
    for (const RawHit& raw : t_rayScratch) out.push_back(ToHit(raw, origin, unit, length));
    return out;
}

}  // namespace Engine
