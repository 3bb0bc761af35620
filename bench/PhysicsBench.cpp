// One physics step of a full field (60 blocks inside walls, floor and ceiling) with 1, 30, 100
// and 300 balls, through our physics layer and on bare Bullet built the same way, so the two do
// the same work. Bounces lose a little energy in Bullet's solver, so a ball that slows down is
// launched again (the same rule on both sides): every ball is in flight for the whole run. Packed
// balls that bounce off each other with full bounce can also gain energy, step after step, until
// they cross the arena in one step and every ball's swept bounds meet every other's (at 300 balls,
// thirty times the pairs of a sane flight, at speeds of thousands of km/s): a ball faster than
// any fall in the arena gives is launched again too, so the figures are of balls in flight.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "bench/BareWorld.h"
#include "bench/Compare.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

using namespace Engine;

namespace {
// Heap allocations through operator new while counting is on. Bullet allocates through its own
// aligned allocator, so what is counted is the allocation of our layer (and the callbacks).
std::atomic<bool> g_countAllocations{false};
std::atomic<std::int64_t> g_allocations{0};
}  // namespace

// The whole benchmark binary allocates through these; they count only while asked to.
void* operator new(std::size_t size) {
    if (g_countAllocations.load(std::memory_order_relaxed)) g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// GCC pairs the free below with the malloc above only when it sees both; they do belong together.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

constexpr float Step = 0.02f;
constexpr float BallRadius = 0.08f;
// Under this speed a ball is launched again, upwards, with a speed that depends on its index and
// on how often it was launched before, so the balls do not fall into step with each other.
constexpr float RelaunchBelow = 1.0f;
// A fall from the ceiling to the floor after the fastest launch ends under 16 m/s.
constexpr float RelaunchAbove = 20.0f;

// Whether a ball moving at this velocity is launched again: too slow, or faster than flight.
bool OutOfFlight(Vector3 velocity) {
    const float speed = velocity.SqrMagnitude();
    return speed < RelaunchBelow * RelaunchBelow || speed > RelaunchAbove * RelaunchAbove;
}

Vector3 Relaunch(std::size_t ball, int launches) {
    const auto k = static_cast<float>((ball * 7 + static_cast<std::size_t>(launches) * 3) % 11);
    return {-2.5f + 0.5f * k, 5.5f + 0.15f * k, 0};
}

struct Box {
    Vector3 position;
    Vector3 size;
};
struct Ball {
    Vector3 position;
    Vector3 velocity;
};

// A closed arena: walls, floor and ceiling, a 6 x 10 grid of blocks, and the balls on a grid in
// the free space above the blocks, with no friction and full bounce.
struct Field {
    std::vector<Box> boxes;
    std::vector<Ball> balls;
    explicit Field(int ballCount) {
        boxes.push_back({{-3.6f, 2.5f, 0}, {0.2f, 8, 1}});
        boxes.push_back({{3.6f, 2.5f, 0}, {0.2f, 8, 1}});
        boxes.push_back({{0, -1.6f, 0}, {7.4f, 0.2f, 1}});
        boxes.push_back({{0, 6.6f, 0}, {7.4f, 0.2f, 1}});
        for (int row = 0; row < 6; ++row)
            for (int col = 0; col < 10; ++col)
                boxes.push_back(
                    {{-2.7f + 0.6f * static_cast<float>(col) + (row % 2) * 0.3f, 0.8f * static_cast<float>(row), 0},
                     {0.3f, 0.15f, 0.3f}});
        std::uint32_t seed = 12345;
        auto next = [&seed] {
            seed = seed * 1664525u + 1013904223u;
            return static_cast<float>(seed >> 8) / 16777216.0f;
        };
        // 33 columns x 10 rows of places 0.2 apart between y 4.4 and 6.2.
        for (int i = 0; i < ballCount; ++i) {
            const Vector3 place{-3.2f + 0.2f * static_cast<float>(i % 33), 4.4f + 0.2f * static_cast<float>(i / 33), 0};
            balls.push_back({place, {-4 + 8 * next(), -6 * next(), 0}});
        }
    }
};

// ------------------------------------------------------------ through our layer

struct LayerScene {
    Runtime runtime;
    std::vector<Rigidbody*> balls;
    std::vector<int> launches;
    std::int64_t relaunched = 0;  // ball steps that ended out of flight

    explicit LayerScene(const Field& field) {
        Physics::SetAutoSimulation(false);
        for (const Box& b : field.boxes) {
            SceneObject* o = SceneObject::Create("Block");
            o->GetTransform().SetPosition(b.position);
            auto* box = o->AddComponent<BoxCollider>();
            box->SetSize(b.size);
            box->SetMaterial({1, 0});
        }
        for (const Ball& b : field.balls) {
            SceneObject* o = SceneObject::Create("Ball");
            o->GetTransform().SetPosition(b.position);
            auto* sphere = o->AddComponent<SphereCollider>();
            sphere->SetRadius(BallRadius);
            sphere->SetMaterial({1, 0});
            auto* body = o->AddComponent<Rigidbody>();
            body->SetConstraints(RigidbodyConstraints::FreezePositionZ);
            body->SetCollisionDetection(CollisionDetectionMode::Continuous);
            body->SetVelocity(b.velocity);
            balls.push_back(body);
        }
        launches.assign(balls.size(), 0);
    }
    void StepOnce() {
        Physics::MainScene().Simulate(Step);
        for (std::size_t i = 0; i < balls.size(); ++i)
            if (OutOfFlight(balls[i]->Velocity())) {
                balls[i]->SetVelocity(Relaunch(i, launches[i]++));
                ++relaunched;
            }
    }
    [[nodiscard]] Vector3 Position(std::size_t i) const { return balls[i]->GetSceneObject().GetTransform().Position(); }
};

// Hears every contact of its ball, as the game's balls do.
class ContactCounter final : public Component, public CollisionListener {
public:
    static inline std::int64_t heard = 0;
    void OnCollisionEnter(const Collision& c) override { heard += static_cast<std::int64_t>(c.contacts.size()); }
    void OnCollisionStay(const Collision& c) override { heard += static_cast<std::int64_t>(c.contacts.size()); }
    void OnCollisionExit(const Collision&) override { ++heard; }
};

// Steps with a listener on every ball, so each touching pair gives callbacks and contact lists.
struct ListenedSteps {
    double allocationsPerStep = 0;  // once the buffers have grown: none expected
    std::int64_t heard = 0;         // contact points and exits the listeners got
    bool counted = false;           // the count sees an allocation made on purpose
};
ListenedSteps StepWithListeners(LayerScene& layer) {
    ListenedSteps result;
    g_allocations = 0;
    g_countAllocations = true;
    {
        std::vector<int> probe(64);
        benchmark::DoNotOptimize(probe.data());
    }
    g_countAllocations = false;
    result.counted = g_allocations == 1;
    for (Rigidbody* ball : layer.balls) ball->GetSceneObject().AddComponent<ContactCounter>();
    for (int i = 0; i < 200; ++i) layer.StepOnce();  // the buffers grow to what the field needs
    constexpr int Steps = 200;
    ContactCounter::heard = 0;
    g_allocations = 0;
    g_countAllocations = true;
    for (int i = 0; i < Steps; ++i) layer.StepOnce();
    g_countAllocations = false;
    result.allocationsPerStep = static_cast<double>(g_allocations.load()) / Steps;
    result.heard = ContactCounter::heard;
    return result;
}

// ------------------------------------------------------------ bare Bullet

// What a game would write on Bullet directly: the same objects, settings and relaunch rule, and
// the ball positions read back after each step.
struct BareScene {
    BareWorld bullet;
    btDiscreteDynamicsWorld& world = bullet.world;
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btCollisionObject>> objects;
    std::vector<btRigidBody*> balls;
    std::vector<Vector3> positions;
    std::vector<int> launches;

    explicit BareScene(const Field& field) {
        for (const Box& b : field.boxes) {
            auto shape = std::make_unique<btBoxShape>(btVector3(b.size.x, b.size.y, b.size.z) * 0.5f);
            shape->setMargin(std::min(0.04f, 0.25f * std::min({b.size.x, b.size.y, b.size.z})));
            auto o = std::make_unique<btCollisionObject>();
            o->setCollisionShape(shape.get());
            o->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
            o->setWorldTransform(btTransform(btQuaternion::getIdentity(), {b.position.x, b.position.y, b.position.z}));
            o->setRestitution(1);
            o->setFriction(0);
            bullet.AddStatic(*o);
            shapes.push_back(std::move(shape));
            objects.push_back(std::move(o));
        }
        auto sphere = std::make_unique<btSphereShape>(BallRadius);
        btVector3 inertia;
        sphere->calculateLocalInertia(1, inertia);
        for (const Ball& b : field.balls) {
            btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, sphere.get(), inertia);
            info.m_startWorldTransform =
                btTransform(btQuaternion::getIdentity(), {b.position.x, b.position.y, b.position.z});
            info.m_angularDamping = 0.05f;
            auto body = std::make_unique<btRigidBody>(info);
            body->setRestitution(1);
            body->setFriction(0);
            body->forceActivationState(DISABLE_DEACTIVATION);
            body->setLinearFactor({1, 1, 0});
            body->setCcdMotionThreshold(BallRadius * 0.5f);
            body->setCcdSweptSphereRadius(BallRadius * 0.9f);
            body->setLinearVelocity({b.velocity.x, b.velocity.y, b.velocity.z});
            bullet.AddBody(*body);
            balls.push_back(body.get());
            objects.push_back(std::move(body));
        }
        shapes.push_back(std::move(sphere));
        positions.resize(balls.size());
        launches.assign(balls.size(), 0);
    }
    void StepOnce() {
        world.stepSimulation(Step, 0, Step);
        for (std::size_t i = 0; i < balls.size(); ++i) {
            const btVector3& p = balls[i]->getWorldTransform().getOrigin();
            positions[i] = {p.x(), p.y(), p.z()};
            const btVector3& v = balls[i]->getLinearVelocity();
            if (OutOfFlight({v.x(), v.y(), v.z()})) {
                const Vector3 launch = Relaunch(i, launches[i]++);
                balls[i]->setLinearVelocity({launch.x, launch.y, 0});
            }
        }
    }
};

bool SamePositions(const LayerScene& layer, const BareScene& bare) {
    for (std::size_t i = 0; i < layer.balls.size(); ++i)
        if (layer.Position(i) != bare.positions[i]) return false;
    return true;
}

void PhysicsStep(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const Field field(count);
    LayerScene layer(field);
    BareScene bare(field);
    // Into flight: the balls leave their starting grid.
    for (int i = 0; i < 50; ++i) {
        layer.StepOnce();
        bare.StepOnce();
    }
    layer.relaunched = 0;
    std::int64_t steps = 0;
    auto row = Bench::Compare(
        state, "physics step, " + std::to_string(count) + (count == 1 ? " ball" : " balls") + " / bare Bullet",
        [&] {
            layer.StepOnce();
            ++steps;
        },
        [&] { bare.StepOnce(); }, Bench::AtMost(1.10));
    // Both sides made the same calls, so they must stand at the same place, bit for bit; and the
    // relaunch must have kept the balls in flight rarely touched (a ball out of flight after a
    // step is launched at once, so the share of such ball steps says how often that was needed).
    const bool same = SamePositions(layer, bare);
    const double relaunchShare = static_cast<double>(layer.relaunched) / static_cast<double>(steps * count);
    state.counters["relaunch_share"] = relaunchShare;
    state.counters["manifolds"] = bare.bullet.dispatcher.getNumManifolds();
    // Then with listeners: the contact walk must not allocate in a step like the others.
    const ListenedSteps listened = StepWithListeners(layer);
    state.counters["allocs_per_step"] = listened.allocationsPerStep;
    state.counters["contacts_heard"] = static_cast<double>(listened.heard);
    const bool quiet = listened.counted && listened.heard > 0 && listened.allocationsPerStep == 0;
    row.check = "bit-for-bit, in flight, no allocation";
    row.checkPassed = same && relaunchShare < 0.05 && quiet;
    Bench::AddRow(row);
    if (!same) state.SkipWithError("not the same flight as bare Bullet");
    else if (relaunchShare >= 0.05) state.SkipWithError("balls did not stay in flight");
    else if (!row.checkPassed) state.SkipWithError("a step with listeners allocated");
}

BENCHMARK(PhysicsStep)->Arg(1)->Arg(30)->Arg(100)->Arg(300)->Apply(Bench::Once);

}  // namespace
