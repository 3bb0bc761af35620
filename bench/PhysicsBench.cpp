// One physics step of a full field (60 blocks, walls) with 30 balls in flight, through our
// physics layer and on bare Bullet built the same way, so the two do the same work.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

#include "bench/BareWorld.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/SphereCollider.h"

using namespace Engine;

namespace {

constexpr float Step = 0.02f;
constexpr float BallRadius = 0.08f;
constexpr int BallCount = 30;

struct Box {
    Vector3 position;
    Vector3 size;
};
struct Ball {
    Vector3 position;
    Vector3 velocity;
};

// A closed arena: walls, floor and ceiling, a 6 x 10 grid of blocks, and 30 bouncy balls with no
// friction, so they stay in flight however long the benchmark runs.
struct Field {
    std::vector<Box> boxes;
    std::vector<Ball> balls;
    Field() {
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
        for (int i = 0; i < BallCount; ++i)
            balls.push_back({{-3 + 6 * next(), 5.0f + 1.2f * next(), 0}, {-4 + 8 * next(), -6 * next(), 0}});
    }
};

const Field& TheField() {
    static const Field field;
    return field;
}

// ------------------------------------------------------------ through our layer

struct LayerScene {
    Runtime runtime;
    std::vector<SceneObject*> balls;
    LayerScene() {
        Physics::SetAutoSimulation(false);
        for (const Box& b : TheField().boxes) {
            SceneObject* o = SceneObject::Create("Block");
            o->GetTransform().SetPosition(b.position);
            auto* box = o->AddComponent<BoxCollider>();
            box->SetSize(b.size);
            box->SetMaterial({1, 0});
        }
        for (const Ball& b : TheField().balls) {
            SceneObject* o = SceneObject::Create("Ball");
            o->GetTransform().SetPosition(b.position);
            auto* sphere = o->AddComponent<SphereCollider>();
            sphere->SetRadius(BallRadius);
            sphere->SetMaterial({1, 0});
            auto* body = o->AddComponent<Rigidbody>();
            body->SetConstraints(RigidbodyConstraints::FreezePositionZ);
            body->SetCollisionDetection(CollisionDetectionMode::Continuous);
            body->SetVelocity(b.velocity);
            balls.push_back(o);
        }
    }
    void StepOnce() { Physics::MainScene().Simulate(Step); }
};

// ------------------------------------------------------------ bare Bullet

// What a game would write on Bullet directly: the same objects and settings, and the ball
// positions read back after each step.
struct BareScene {
    BareWorld bullet;
    btDiscreteDynamicsWorld& world = bullet.world;
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btCollisionObject>> objects;
    std::vector<btRigidBody*> balls;
    std::vector<Vector3> positions;

    BareScene() {
        for (const Box& b : TheField().boxes) {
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
        for (const Ball& b : TheField().balls) {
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
    }
    void StepOnce() {
        world.stepSimulation(Step, 0, Step);
        for (std::size_t i = 0; i < balls.size(); ++i) {
            const btVector3& p = balls[i]->getWorldTransform().getOrigin();
            positions[i] = {p.x(), p.y(), p.z()};
        }
    }
};

// Both builds must do the same work: the same ball positions, bit for bit, after many steps.
bool SameFlight() {
    LayerScene layer;
    BareScene bare;
    for (int i = 0; i < 300; ++i) {
        layer.StepOnce();
        bare.StepOnce();
    }
    for (std::size_t i = 0; i < layer.balls.size(); ++i)
        if (layer.balls[i]->GetTransform().Position() != bare.positions[i]) return false;
    return true;
}

void FieldStepLayer(benchmark::State& state) {
    static const bool same = SameFlight();
    state.counters["sameAsBullet"] = same ? 1 : 0;
    LayerScene scene;
    for (int i = 0; i < 50; ++i) scene.StepOnce();  // into flight
    for (auto _ : state) {
        scene.StepOnce();
        benchmark::ClobberMemory();
    }
    float lowest = 1e9f;
    for (SceneObject* b : scene.balls) lowest = std::min(lowest, b->GetTransform().Position().y);
    state.counters["lowestBall"] = lowest;
}

void FieldStepBullet(benchmark::State& state) {
    BareScene scene;
    for (int i = 0; i < 50; ++i) scene.StepOnce();
    for (auto _ : state) {
        scene.StepOnce();
        benchmark::ClobberMemory();
    }
    float lowest = 1e9f;
    for (const Vector3& p : scene.positions) lowest = std::min(lowest, p.y);
    state.counters["lowestBall"] = lowest;
}

BENCHMARK(FieldStepLayer)->Name("PhysicsFieldStep/Layer");
BENCHMARK(FieldStepBullet)->Name("PhysicsFieldStep/Bullet");

}  // namespace
