// One full trajectory preview over a real field layout: through the preview component (its ball
// copy shot into the prediction world and stepped by hand), and the same flight on bare Bullet
// over the same shapes.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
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
#include "platform/physics/BoxCollider.h"
#include "platform/text/CaptureSink.h"
#include "platform/content/Instantiate.h"
#include "platform/render/LineRenderer.h"
#include "platform/text/Log.h"
#include "platform/physics/Physics.h"
#include "platform/content/Resources.h"
#include "platform/core/Runtime.h"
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
// the world anew for each.
struct BarePreview {
    BareWorld bullet;
    btDiscreteDynamicsWorld& world = bullet.world;
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btCollisionObject>> objects;
    std::unique_ptr<btSphereShape> sphere;
    btVector3 start, velocity;
    float ballFriction = 0, ballBounce = 0, radius = 0;
    std::vector<Vector3> line;

    explicit BarePreview(const LayerPreview& layer) {
        for (const auto& copy : layer.predict->DummyObstacles()) {
            auto* box = copy ? copy->GetComponent<BoxCollider>() : nullptr;
            if (!box) continue;  // the field is boxes; anything else shows in the bit-for-bit check
            const Transform& t = copy->GetTransform();
            const ColliderGeometry g = box->Geometry(t.LossyScale());
            auto shape = std::make_unique<btBoxShape>(btVector3(g.halfExtents.x, g.halfExtents.y, g.halfExtents.z));
            shape->setMargin(std::min(0.04f, 0.5f * std::min({g.halfExtents.x, g.halfExtents.y, g.halfExtents.z})));
            auto o = std::make_unique<btCollisionObject>();
            o->setCollisionShape(shape.get());
            o->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
            const Vector3 p = t.Position();
            const Quaternion q = t.Rotation();
            o->setWorldTransform(btTransform(btQuaternion(q.x, q.y, q.z, q.w), {p.x, p.y, p.z}));
            o->setRestitution(box->Material().bounciness);
            o->setFriction(box->Material().friction);
            bullet.AddStatic(*o);
            shapes.push_back(std::move(shape));
            objects.push_back(std::move(o));
        }
        auto tpl = Resources::LoadTemplate("Gameplay/Ball");
        SceneObject* probe = Instantiate(*tpl);
        auto* ballShape = probe->GetComponent<SphereCollider>();
        radius = ballShape->Geometry(probe->GetTransform().LossyScale()).radius;
        ballFriction = ballShape->Material().friction;
        ballBounce = ballShape->Material().bounciness;
        Destroy(probe);
        sphere = std::make_unique<btSphereShape>(radius);
        const Vector3 s = layer.shoot->firePoint->GetTransform().Position();
        const Vector3 v = layer.shoot->CalculateForce();  // mass 1
        start = {s.x, s.y, s.z};
        velocity = {v.x, v.y, v.z};
        line.resize(Iterations);
    }

    void Predict() {
        btVector3 inertia;
        sphere->calculateLocalInertia(1, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, sphere.get(), inertia);
        info.m_startWorldTransform = btTransform(btQuaternion::getIdentity(), start);
        info.m_angularDamping = 0.05f;
        btRigidBody body(info);
        body.setRestitution(ballBounce);
        body.setFriction(ballFriction);
        body.forceActivationState(DISABLE_DEACTIVATION);
        body.setLinearFactor({1, 1, 0});
        body.setCcdMotionThreshold(radius * 0.5f);
        body.setCcdSweptSphereRadius(radius * 0.9f);
        body.setLinearVelocity(velocity);
        bullet.AddBody(body);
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
        state, "trajectory preview / bare Bullet", [&] { layer.predict->Predict(); }, [&] { bare.Predict(); },
        Bench::AtMost(1.2));
    // Both sides must have done the same work: the same line, bit for bit.
    row.check = "bit-for-bit";
    row.checkPassed = layer.Line().size() == static_cast<std::size_t>(Iterations) && layer.Line() == bare.line;
    Bench::AddRow(row);
    if (!row.checkPassed) state.SkipWithError("not the same line as bare Bullet");
}

BENCHMARK(TrajectoryPreview)->Apply(Bench::Once);

}  // namespace
