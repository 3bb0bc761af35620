/*
 * Builds the global state that the field code reads, gives each test a level made in code, and
 * takes the global state down again. The game hooks are replaced by lambdas that record labels,
 * feedbacks and spawned items in the fixture's own lists, where tests can read them. Objects are
 * created inactive, filled with components and settings, and only then activated, so that their
 * components start with everything in place. The level hub is activated in SetUp, while blocks and
 * the launcher wait for the test to do it.
 */
#pragma once
// A headless level for the field's tests: a runtime, an injector holding the round hub and the
// shooter hub, content from the assets folder, and helpers to build blocks and balls.
#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "audio/AudioTypes.h"
#include "framework/camera/CameraShakeTypes.h"
#include "framework/inject/HoxInject.h"
#include "framework/inject/HoxInjectContainer.h"
#include "gameplay/shooter/Ball.h"
#include "gameplay/field/BlockCollisions.h"
#include "gameplay/field/BlockData.h"
#include "gameplay/field/BlockDestroyDuplicate.h"
#include "gameplay/field/BlockHealth.h"
#include "gameplay/field/BlockMaster.h"
#include "gameplay/field/GameplayFieldTypes.h"
#include "gameplay/GameplayHooks.h"
#include "gameplay/rounds/LevelManagerBalls.h"
#include "gameplay/rounds/LevelManagerMaster.h"
#include "gameplay/field/LevelManagerVellupField.h"
#include "gameplay/shooter/ShootMaster.h"
#include "platform/physics/BoxCollider.h"
#include "platform/text/CaptureSink.h"
#include "platform/content/Instantiate.h"
#include "platform/text/Log.h"
#include "platform/physics/Physics.h"
#include "platform/content/Prefs.h"
#include "platform/content/PrefsStore.h"
#include "platform/content/Resources.h"
#include "platform/physics/Rigidbody.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/SphereCollider.h"
#include "utilities/pools/UtilitiesTypesPools.h"

namespace Scorvale::Tests {

class FieldFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The sink comes first, so that messages from the rest of the setup are captured too.
        Engine::Log::SetSink(&log);
        Engine::Prefs::SetCurrent(&prefs);
        Engine::Resources::SetRoot(SCORVALE_ASSETS_DIR);
        // SetUp runs once for each test, so these registrations are repeated within one process
        // and have to tolerate that.
        RegisterGameplayFieldTypes();
        Utilities::RegisterUtilitiesTypesPools();  // the level scene's UpdatePool
        Hoxmire::RegisterFrameworkTypesShake();       // and its camera shake
        Ruvo::RegisterAudioTypes();                    // and its music playlist
        // Hooks are global. Clearing them first makes sure that only those set below are active.
        GameplayHooks::Clear();
        // The timings are read at each call, so a test can change the member after SetUp and the
        // next call sees the new values.
        GameplayHooks::gameSettings = [this] { return timings; };
        GameplayHooks::scoreLabel = [this](int value, Engine::Vector3) { labels.push_back(value); };
        GameplayHooks::blockFeedback = [this](const BlockData&, Engine::Vector3) { ++feedbacks; };
        GameplayHooks::spawnAttached = [this](const std::string& item, Engine::Transform& at,
                                              std::function<void(Engine::SceneObject*)> done) {
            spawned.push_back(item);
            Engine::SceneObject* beam = Engine::SceneObject::Create(item);
            // The object is placed where the anchor is now but not attached to it. The callback
            // runs at once, before the hook returns, so code that spawns a beam gets it without
            // waiting for a frame. The handles keep the order of spawning, on which tests that
            // index them rely.
            beam->GetTransform().SetPosition(at.Position());
            beams.emplace_back(beam);
            done(beam);
        };
        GameplayHooks::spawnAt = [this](const std::string& item, Engine::Vector3) { spawned.push_back(item); };
        GameplayHooks::playSound = [](const std::string&, float) {};
        container = std::make_shared<Hoxmire::HoxInjectContainer>();
        Hoxmire::HoxInject::SetInjector(container);

        // The hubs are registered before anything asks for them.
        hubObject = Engine::SceneObject::Create("LevelManager");
        // Stays inactive until both hubs are registered at the end of this function, because its
        // components may ask the injector for them when they start.
        hubObject->SetActive(false);
        hub = hubObject->AddComponent<LevelManagerMaster>();
        balls = hubObject->AddComponent<LevelManagerBalls>();
        field = hubObject->AddComponent<LevelManagerVellupField>();
        launcherRoot = Engine::SceneObject::Create("LauncherRoot");
        launcher = Engine::SceneObject::Create("Launcher", &launcherRoot->GetTransform());
        launcher->SetActive(false);
        launcher->GetTransform().SetPosition({0, 4.6f, -0.04f});
        shoot = launcher->AddComponent<ShootMaster>();
        Engine::SceneObject* model = Engine::SceneObject::Create("Model", &launcher->GetTransform());
        model->GetTransform().SetLocalEulerAngles({90, 0, 0});
        Engine::SceneObject* fire = Engine::SceneObject::Create("FirePoint", &launcher->GetTransform());
        // The fire point lies 0.3 below the launcher, so a ball leaves at a height of 4.3.
        fire->GetTransform().SetLocalPosition({0, -0.3f, 0});
        shoot->model = Engine::Handle<Engine::SceneObject>(model);
        shoot->firePoint = Engine::Handle<Engine::SceneObject>(fire);
        shoot->ballTemplate = Engine::AssetReference("Gameplay/Ball");
        shoot->shootPower = 4;
        shoot->maxAngle = 60;
        container->RegisterSingleton<LevelManagerMaster>(hub);
        container->RegisterSingleton<ShootMaster>(shoot);
        // Must stay after both registrations and the launcher's settings.
        hubObject->SetActive(true);
    }

    void TearDown() override {
        // Errors are printed to help explain a failure but do not fail the test; a test that
        // demands a clean log has to check it. This must run before the sink is detached.
        for (const auto& e : log.Entries())
            if (e.level == Engine::LogLevel::Error) std::cout << "logged error: " << e.message << "\n";
        Engine::Time::SetTimeScale(1);
        // The hooks hold a pointer to this fixture, and the injector, preferences and sink refer
        // to its members. All of them are released here because the fixture object is destroyed
        // after this function, and a later call would reach freed memory.
        GameplayHooks::Clear();
        Hoxmire::HoxInject::SetInjector(nullptr);
        Engine::Prefs::SetCurrent(nullptr);
        Engine::Log::SetSink(nullptr);
    }

    // The launcher's components join now (after the test added what it needs).
    void ActivateLauncher() { launcher->SetActive(true); }

    // A block made in code: root with hub and hit points, collider on a child on layer 8.
    BlockMaster* MakeBlock(std::shared_ptr<BlockData> data, Engine::Vector3 position, Engine::Transform* parent = nullptr,
                           float facing = 0) {
        Engine::SceneObject* root = Engine::SceneObject::Create("Block", parent);
        // The block is returned inactive. The caller adds behaviours and children first and then
        // calls Activate.
        root->SetActive(false);
        root->SetLayer(8);
        root->GetTransform().SetPosition(position);
        // The collider is a child and inherits this scale, so the block's top lies 0.125 above its
        // centre.
        root->GetTransform().SetLocalScale({0.5f, 0.25f, 0.5f});
        auto* master = root->AddComponent<BlockMaster>();
        master->data = std::move(data);
        root->AddComponent<BlockHealth>();
        root->AddComponent<Engine::MeshRenderer>();
        Engine::SceneObject* collider = Engine::SceneObject::Create("Collider", &root->GetTransform());
        collider->SetLayer(8);
        collider->AddComponent<Engine::BoxCollider>();
        collider->AddComponent<BlockCollisions>();
        collider->AddComponent<BlockDestroyDuplicate>();
        Engine::SceneObject* direction = Engine::SceneObject::Create("Direction", &root->GetTransform());
        // The facing is an angle in degrees around z: 0 points right and 90 points up.
        direction->GetTransform().SetLocalEulerAngles({0, 0, facing});
        master->direction = Engine::Handle<Engine::SceneObject>(direction);
        return master;
    }

    // Puts the behaviour on the root, next to the block's hub. Call it before Activate, so that it
    // starts together with the rest.
    template <class Behaviour>
    Behaviour* AddBehaviour(BlockMaster* block) {
        Behaviour* b = block->GetSceneObject().AddComponent<Behaviour>();
        return b;
    }
    static void Activate(BlockMaster* block) { block->GetSceneObject().SetActive(true); }

    static std::shared_ptr<BlockData> Data(BlockType type, int health = 1, int score = 1, bool cantDestroy = false) {
        auto d = std::make_shared<BlockData>();
        d->blockType = type;
        d->score = score;
        d->isCantDestroy = cantDestroy;
        // The number of hit points is passed on only as the length of this list, one material for
        // each point. The red value grows by 0.1 per entry, so each number of points left has its
        // own colour.
        for (int i = 0; i < health; ++i) d->healthMaterials.push_back({0.1f * static_cast<float>(i + 1), 0, 0, 1});
        return d;
    }

    // A ball of the current round in flight (from the real template), registered with the hub.
    Ball* MakeBall(Engine::Vector3 position, Engine::Vector3 velocity = {}, bool gravity = true) {
        auto tpl = Engine::Resources::LoadTemplate("Gameplay/Ball");
        if (!tpl) {
            // The reason for a failed load is in the captured log, so it is printed here.
            // ADD_FAILURE is used because the fatal assertions cannot be placed in a function that
            // returns a value.
            for (const auto& e : log.Entries()) std::cout << "log: " << e.message << "\n";
            ADD_FAILURE() << "no ball template";
            return nullptr;
        }
        Engine::SceneObject* o = Engine::Instantiate(*tpl, position, Engine::Quaternion::Identity());
        Ball* ball = o->GetComponent<Ball>();
        // The index is the number of hit entries so far, so it must be read before the ball is
        // added. The first ball gets 0 and the next gets 1, matching their places in the hub's
        // lists.
        ball->SetBallIndex(static_cast<int>(hub->HitsData().size()));
        hub->CallEventAddBall(ball);
        ball->Body()->SetUseGravity(gravity);
        ball->Body()->SetVelocity(velocity);
        return ball;
    }

    // A contact of `ball` as the block's collider sees it.
    static Engine::Collision ContactWith(Ball* ball) {
        // Only the collider and the body are filled in. Contact points and normals stay at their
        // defaults, so code that needs them has to be tested with a real collision.
        Engine::Collision c;
        c.collider = Engine::Handle<Engine::Collider>(ball->GetCollider());
        c.rigidbody = Engine::Handle<Engine::Rigidbody>(ball->Body());
        return c;
    }
    // Raises the event that normally follows an accepted contact, so the layer check and the
    // contact window of BlockCollisions are not involved.
    static void Hit(BlockMaster* block, Ball* ball) { block->CallEventCollision(ContactWith(ball)); }
    static int HealthOf(BlockMaster* block) { return block->GetComponent<BlockHealth>()->Health(); }

    Engine::CaptureSink log;
    Engine::PrefsStore prefs;
    // Members are destroyed in reverse order, so the runtime goes before the log and the
    // preferences declared above it. Keep it below them.
    Engine::Runtime runtime;
    std::shared_ptr<Hoxmire::HoxInjectContainer> container;
    FieldTimings timings;
    std::vector<int> labels;
    int feedbacks = 0;
    std::vector<std::string> spawned;
    std::vector<Engine::Handle<Engine::SceneObject>> beams;
    Engine::SceneObject* hubObject = nullptr;
    LevelManagerMaster* hub = nullptr;
    LevelManagerBalls* balls = nullptr;
    LevelManagerVellupField* field = nullptr;
    Engine::SceneObject* launcherRoot = nullptr;
    Engine::SceneObject* launcher = nullptr;
    ShootMaster* shoot = nullptr;
};

}  // namespace Scorvale::Tests
