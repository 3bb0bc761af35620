// One full trajectory preview over a real field layout: through the preview component (its ball
// copy shot into the prediction world and stepped by hand), and the same flight on bare Bullet
// over the same shapes.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "framework/inject/HoxInject.h"
#include "framework/inject/HoxInjectContainer.h"
#include "gameplay/field/GameplayFieldTypes.h"
#include "gameplay/GameplayHooks.h"
#include "gameplay/rounds/LevelManagerMaster.h"
#include "gameplay/shooter/ShootMaster.h"
#include "gameplay/shooter/ShootPredict.h"
#include "utilities/pools/UtilitiesTypesPools.h"
#include "bench/BareWorld.h"
#include "bench/Compare.h"
#include "platform/physics/Collider.h"
#include "platform/text/CaptureSink.h"
#include "platform/content/Instantiate.h"
#include "platform/render/LineRenderer.h"
#include "platform/text/Log.h"
#include "platform/physics/Physics.h"
#include "platform/content/Resources.h"
#include "platform/core/Runtime.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

using namespace Engine;
using namespace Scorvale;

namespace {

constexpr int Iterations = 90;

// The level's launcher with its preview over Field5.
struct LayerPreview {
    CaptureSink log;
    Runtime runtime;
    LevelManagerMaster* hub = nullptr;
    ShootMaster* shoot = nullptr;
    ShootPredict* predict = nullptr;

    LayerPreview() {
        Log::SetSink(&log);
        const char* env = std::getenv("SCORVALE_ASSETS");
        Resources::SetRoot(env ? std::filesystem::path(env) : std::filesystem::path(SCORVALE_ASSETS_DIR));
        RegisterGameplayFieldTypes();
        Utilities::RegisterUtilitiesTypesPools();  // the fields' coin drops
        GameplayHooks::gameSettings = [] { return FieldTimings{}; };
        auto container = std::make_shared<Hoxmire::HoxInjectContainer>();
        Hoxmire::HoxInject::SetInjector(container);
        SceneObject* hubObject = SceneObject::Create("LevelManager");
        hubObject->SetActive(false);
        hub = hubObject->AddComponent<LevelManagerMaster>();
        SceneObject* launcher = SceneObject::Create("Launcher");
        launcher->SetActive(false);
        launcher->GetTransform().SetPosition({0.3f, 4.6f, -0.04f});
        launcher->GetTransform().SetEulerAngles({0, 0, 12});
        shoot = launcher->AddComponent<ShootMaster>();
        SceneObject* model = SceneObject::Create("Model", &launcher->GetTransform());
        model->GetTransform().SetLocalEulerAngles({90, 0, 0});
        SceneObject* fire = SceneObject::Create("FirePoint", &launcher->GetTransform());
        fire->GetTransform().SetLocalPosition({0, -0.3f, 0});
        shoot->model = Handle<SceneObject>(model);
        shoot->firePoint = Handle<SceneObject>(fire);
        shoot->ballTemplate = AssetReference("Gameplay/Ball");
        shoot->shootPower = 4;
        predict = launcher->AddComponent<ShootPredict>();
        predict->maxIterations = Iterations;
        SceneObject* line = SceneObject::Create("Line", &launcher->GetTransform());
        predict->playerLineRenderer = Handle<LineRenderer>(line->AddComponent<LineRenderer>());
        predict->enemyLineRenderer = predict->playerLineRenderer;
        container->RegisterSingleton<LevelManagerMaster>(hub);
        container->RegisterSingleton<ShootMaster>(shoot);
        hubObject->SetActive(true);
        launcher->SetActive(true);
        auto layout = Resources::LoadTemplate("Gameplay/Fields/Field5");
        if (!layout) {
            // Say why instead of failing later without a word.
            for (const auto& e : log.Entries()) std::fprintf(stderr, "%s\n", e.message.c_str());
            std::abort();
        }
        hub->obstacles = Handle<SceneObject>(Instantiate(*layout));
        hub->CallEventCopyField();
        shoot->CallEventUpdatePredictScene();
        runtime.RunFrames(1);
    }
    ~LayerPreview() {
        Hoxmire::HoxInject::SetInjector(nullptr);
        GameplayHooks::Clear();
        Log::SetSink(nullptr);
    }
    const std::vector<Vector3>& Line() const { return predict->playerLineRenderer->Positions(); }
};

// The same shapes, ball and impulse on Bullet directly; a new body per preview, as ours enters
// the world anew for each. Every copy in the preview world is modelled as it stands there: its
// shape (box, sphere or capsule, sized by its world scale, moved by its centre), its material, and
// a trigger as an object that takes part in contacts without any response. A copy whose layer the
// matrix keeps from the ball is left out: it could never touch it.
struct BarePreview {
    BareWorld bullet;
    btDiscreteDynamicsWorld& world = bullet.world;
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btCollisionObject>> objects;
    std::unique_ptr<btCollisionShape> ballShape;
    btVector3 start, impulse, inertia;
    btVector3 linearFactor{1, 1, 1}, angularFactor{1, 1, 1};
    float mass = 1, drag = 0, angularDrag = 0, ballFriction = 0, ballBounce = 0, ccdThreshold = 0, ccdRadius = 0;
    bool gravity = true;
    std::vector<Vector3> line;
    int triggers = 0, rounds = 0;  // copies of each kind, to show what the field holds

    explicit BarePreview(const LayerPreview& layer) {
        auto tpl = Resources::LoadTemplate("Gameplay/Ball");
        SceneObject* probe = Instantiate(*tpl);
        const int ballLayer = probe->Layer();
        for (const auto& copy : layer.predict->DummyObstacles()) {
            if (!copy) continue;
            for (const Collider* c : copy->GetComponents<Collider>()) {
                if (!c->Enabled() || Physics::GetIgnoreLayerCollision(ballLayer, copy->Layer())) continue;
                const Transform& t = c->GetTransform();
                const ColliderGeometry g = c->Geometry(Abs(t.LossyScale()));
                auto o = std::make_unique<btCollisionObject>();
                shapes.push_back(BareShape(g));
                o->setCollisionShape(shapes.back().get());
                o->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                                     (c->IsTrigger() ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0));
                const Vector3 p = c->Center() == Vector3::Zero() ? t.Position() : t.TransformPoint(c->Center());
                const Quaternion q = t.Rotation();
                o->setWorldTransform(btTransform(btQuaternion(q.x, q.y, q.z, q.w), {p.x, p.y, p.z}));
                o->setRestitution(c->Material().bounciness);
                o->setFriction(c->Material().friction);
                bullet.AddStatic(*o);
                objects.push_back(std::move(o));
                triggers += c->IsTrigger() ? 1 : 0;
                rounds += g.shape != ColliderShape::Box ? 1 : 0;
            }
        }
        // The ball as its template makes it: one sphere on its rigidbody.
        const auto* sphere = probe->GetComponent<SphereCollider>();
        const auto* body = probe->GetComponent<Rigidbody>();
        const ColliderGeometry g = sphere->Geometry(Abs(probe->GetTransform().LossyScale()));
        ballShape = BareShape(g);
        ballFriction = sphere->Material().friction;
        ballBounce = sphere->Material().bounciness;
        mass = body->Mass();
        drag = std::clamp(body->Drag(), 0.0f, 1.0f);
        angularDrag = std::clamp(body->AngularDrag(), 0.0f, 1.0f);
        gravity = body->UseGravity();
        const std::uint32_t frozen = body->Constraints();
        auto free = [frozen](std::uint32_t bit) { return (frozen & bit) ? 0.0f : 1.0f; };
        linearFactor = {free(RigidbodyConstraints::FreezePositionX), free(RigidbodyConstraints::FreezePositionY),
                        free(RigidbodyConstraints::FreezePositionZ)};
        angularFactor = {free(RigidbodyConstraints::FreezeRotationX), free(RigidbodyConstraints::FreezeRotationY),
                         free(RigidbodyConstraints::FreezeRotationZ)};
        if (body->CollisionDetection() == CollisionDetectionMode::Continuous) {
            ccdThreshold = g.radius * 0.5f;
            ccdRadius = g.radius * 0.9f;
        }
        ballShape->calculateLocalInertia(mass, inertia);
        Destroy(probe);
        const Vector3 s = layer.shoot->firePoint->GetTransform().Position();
        const Vector3 force = layer.shoot->CalculateForce();  // applied as an impulse
        start = {s.x, s.y, s.z};
        impulse = {force.x, force.y, force.z};
        line.resize(Iterations);
    }

    static Vector3 Abs(Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

    void Predict() {
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, ballShape.get(), inertia);
        info.m_startWorldTransform = btTransform(btQuaternion::getIdentity(), start);
        info.m_linearDamping = drag;
        info.m_angularDamping = angularDrag;
        btRigidBody body(info);
        body.setRestitution(ballBounce);
        body.setFriction(ballFriction);
        body.forceActivationState(DISABLE_DEACTIVATION);
        body.setLinearFactor(linearFactor);
        body.setAngularFactor(angularFactor);
        body.setCcdMotionThreshold(ccdThreshold);
        body.setCcdSweptSphereRadius(ccdRadius);
        if (!gravity) body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        bullet.AddBody(body);
        if (!gravity) body.setGravity({0, 0, 0});
        body.applyCentralImpulse(impulse);
        line[0] = {start.x(), start.y(), start.z()};
        for (int i = 1; i < Iterations; ++i) {
            world.stepSimulation(0.02f, 0, 0.02f);
            const btVector3& p = body.getWorldTransform().getOrigin();
            line[static_cast<std::size_t>(i)] = {p.x(), p.y(), p.z()};
        }
        world.removeRigidBody(&body);
    }
};

void TrajectoryPreview(benchmark::State& state) {
    LayerPreview layer;
    BarePreview bare(layer);
    auto row = Bench::Compare(
        state, "trajectory preview / bare Bullet",
        // The flight runs when the line is first read, so the read is part of what is timed.
        [&] {
            layer.predict->Predict();
            benchmark::DoNotOptimize(layer.Line().data());
        },
        [&] { bare.Predict(); },
        Bench::AtMost(1.2));
    // Both sides must have done the same work: the same line, bit for bit.
    row.check = "bit-for-bit";
    row.checkPassed = layer.Line().size() == static_cast<std::size_t>(Iterations) && layer.Line() == bare.line;
    state.counters["copies"] = static_cast<double>(bare.objects.size());
    state.counters["trigger_copies"] = bare.triggers;
    state.counters["round_copies"] = bare.rounds;
    Bench::AddRow(row);
    if (!row.checkPassed) state.SkipWithError("not the same line as bare Bullet");
}

BENCHMARK(TrajectoryPreview)->Apply(Bench::Once);

}  // namespace
