// The whole start-up on the real content: from the start scene into the first level, with its
// field spawned and the launcher in the player's hands.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/game/GameApp.h"
#include "framework/core/HoxEngine.h"
#include "framework/inject/HoxInject.h"
#include "gameplay/shooter/Ball.h"
#include "gameplay/field/BlockMaster.h"
#include "gameplay/field/VellupCamera.h"
#include "framework/camera/HoxCameraShake.h"
#include "platform/render/Camera.h"
#include "gameplay/flow/GameManager.h"
#include "gameplay/GameplayHooks.h"
#include "gameplay/rounds/HitType.h"
#include "gameplay/rounds/LevelManagerMaster.h"
#include "gameplay/shooter/ShootAim.h"
#include "gameplay/shooter/ShootMaster.h"
#include "platform/text/CaptureSink.h"
#include "platform/core/Input.h"
#include "platform/physics/Rigidbody.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "template/SaveBox.h"

namespace {

using namespace Scorvale;

class LevelStart : public ::testing::Test {
protected:
    void SetUp() override {
        Hoxmire::HoxEngine::SetScenario(std::make_unique<Hoxmire::HoxScenario>());
        _dataDir = std::filesystem::temp_directory_path() / ("scorvale-level-" + std::to_string(::getpid()));
        std::filesystem::remove_all(_dataDir);
        App::AppOptions options;
        options.headless = true;
        options.dataDir = _dataDir.string();
        options.assetsDir = SCORVALE_ASSETS_DIR;
        _capture = std::make_unique<Engine::CaptureSink>();
        _app = std::make_unique<App::GameApp>(options);
        ASSERT_TRUE(_app->Start());
    }
    void TearDown() override {
        if (_app) _app->Shutdown();
        _app.reset();
        _capture.reset();
        GameplayHooks::Clear();
        Hoxmire::HoxEngine::SetScenario(std::make_unique<Hoxmire::HoxScenario>());
        Hoxmire::HoxInject::SetInjector(nullptr);
        std::filesystem::remove_all(_dataDir);
    }
    void Frames(int n) { _app->GetRuntime().RunFrames(n); }
    // Until the level has started (the matchmaking takes a few seconds), then a second more.
    void UntilStarted() {
        for (int i = 0; i < 60 * 20 && !(GameManager::Instance() && GameManager::Instance()->LevelStarted()); ++i)
            Frames(1);
        Frames(60);
    }
    static void Pointer(Engine::InputEvent::Kind kind, float x, float y) {
        Engine::Input::Queue({kind, {x, y}});
    }

    std::filesystem::path _dataDir;
    std::unique_ptr<Engine::CaptureSink> _capture;
    std::unique_ptr<App::GameApp> _app;
};

TEST_F(LevelStart, FirstLevelLoadsWithItsFieldAndTheLauncherAims) {
    UntilStarted();

    ASSERT_NE(Engine::SceneManager::GetSceneByName("Level1"), nullptr) << "the preset's first level is loaded";
    EXPECT_NE(Engine::SceneManager::GetSceneByName("Start"), nullptr) << "the start scene stays";

    GameManager* hub = GameManager::Instance();
    ASSERT_NE(hub, nullptr);
    EXPECT_TRUE(hub->LevelStarted());
    EXPECT_FALSE(hub->GameOver());

    LevelManagerMaster* level = hub->levelManager.Get();
    ASSERT_NE(level, nullptr) << "the level's round hub reached the game manager";
    EXPECT_TRUE(level->IsLevelSpawned());
    ASSERT_NE(level->obstacles.Get(), nullptr);
    // Field1 of the levels library (level shown as 1), every block of it live in the level.
    EXPECT_EQ(level->obstacles->Name().rfind("Field1", 0), 0u) << level->obstacles->Name();
    const auto blocks = Engine::FindObjectsOfType<BlockMaster>();
    EXPECT_GE(blocks.size(), 10u);
    EXPECT_EQ(level->Blocks().size(), blocks.size());
    EXPECT_EQ(level->CurrentTurn(), RoundTurn::Player);

    ShootMaster* shooter = Engine::FindObjectOfType<ShootMaster>();
    ASSERT_NE(shooter, nullptr) << "the launcher is switched on at the level start";
    auto* aim = shooter->GetComponent<ShootAim>();
    ASSERT_NE(aim, nullptr);
    ASSERT_NE(aim->LoadedBall(), nullptr) << "the player's ball waits in the launcher";
    // The first level of a run swings the aim as a tutorial; the first press takes it over.
    Pointer(Engine::InputEvent::Kind::PointerDown, 100, 100);
    Frames(1);
    EXPECT_TRUE(aim->IsActive());

    EXPECT_EQ(_capture->Count(Engine::LogLevel::Error), 0u);
}

TEST_F(LevelStart, DragAndReleaseFiresTheBallIntoTheField) {
    UntilStarted();
    ShootMaster* shooter = Engine::FindObjectOfType<ShootMaster>();
    ASSERT_NE(shooter, nullptr);
    auto* aim = shooter->GetComponent<ShootAim>();
    ASSERT_NE(aim, nullptr);
    Engine::Handle<Ball> ball(aim->LoadedBall());
    ASSERT_TRUE(ball);

    const float w = static_cast<float>(Engine::Screen::Width());
    const float h = static_cast<float>(Engine::Screen::Height());
    Pointer(Engine::InputEvent::Kind::PointerDown, w * 0.5f, h * 0.5f);
    Frames(2);
    Pointer(Engine::InputEvent::Kind::PointerMove, w * 0.75f, h * 0.5f);
    Frames(2);
    // Half way to the right edge: half the largest angle.
    EXPECT_NEAR(shooter->GetTransform().LocalEulerAngles().z, shooter->maxAngle * 0.5f, 1.0f);
    const float startY = ball->GetTransform().Position().y;
    Pointer(Engine::InputEvent::Kind::PointerUp, w * 0.75f, h * 0.5f);
    Frames(30);

    ASSERT_TRUE(ball) << "the shot ball lives on in the field";
    EXPECT_TRUE(shooter->IsShooting());
    EXPECT_FALSE(aim->IsActive());
    EXPECT_EQ(ball->GetTransform().Parent(), nullptr) << "released from the fire point";
    EXPECT_LT(ball->GetTransform().Position().y, startY - 0.1f) << "it falls into the field";

    // Down through the blocks into a basket: every effect on the way reaches its service.
    LevelManagerMaster* level = GameManager::Instance()->levelManager.Get();
    ASSERT_NE(level, nullptr);
    for (int i = 0; i < 60 * 20 && level->HitsData()[0]->hitType == HitType::None; ++i) Frames(1);
    EXPECT_NE(level->HitsData()[0]->hitType, HitType::None) << "the ball reached a basket";
    EXPECT_GT(level->HitsData()[0]->damage, 0) << "it hit blocks on the way";
    for (const auto& entry : _capture->Entries()) {
        EXPECT_EQ(entry.message.find("GameplayHooks:"), std::string::npos) << entry.message;
        EXPECT_EQ(entry.message.find("GameplayServices:"), std::string::npos) << entry.message;
    }
    EXPECT_EQ(_capture->Count(Engine::LogLevel::Error), 0u);
}

// The level's field camera is the game manager's field camera, carries the camera shake that the
// feedback presets use, and shows both walls whole at every portrait aspect.
TEST_F(LevelStart, TheFieldCameraShakesAndKeepsBothWallsInView) {
    UntilStarted();
    GameManager* hub = GameManager::Instance();
    ASSERT_NE(hub, nullptr);
    Engine::Camera* field = hub->vellupCamera.Get();
    ASSERT_NE(field, nullptr) << "the level set the field camera";
    // The window draws through the start scene's camera rig, whose shots of the field borrow the
    // field camera's lens and view.
    Engine::Camera* drawn = Engine::Camera::Main();
    ASSERT_NE(drawn, nullptr);
    EXPECT_FLOAT_EQ(drawn->OrthographicSize(), field->OrthographicSize());
    EXPECT_NE(field->GetComponent<VellupCamera>(), nullptr);

    Hoxmire::HoxCameraShake* shake = Hoxmire::HoxCameraShake::Current();
    ASSERT_NE(shake, nullptr) << "a scene carries the camera shake";
    ASSERT_EQ(shake->cameras.size(), 1u);
    EXPECT_EQ(shake->cameras[0].Get(), field);
    shake->Shake("MiddleShakePreset");
    Frames(2);
    EXPECT_TRUE(shake->IsShaking());
    EXPECT_TRUE(field->HasWorldToCameraOverride()) << "the shake moves the field camera's view";
    Frames(60);
    EXPECT_FALSE(shake->IsShaking());
    EXPECT_FALSE(field->HasWorldToCameraOverride());
    EXPECT_FALSE(_capture->Contains(Engine::LogLevel::Warning, "preset"));

    // Both walls' outer faces (x = +-3.3) inside the view, from the narrowest phone to the widest
    // portrait screen; a screen wider than the layout was framed for keeps the framing.
    for (const auto& [w, h] : {std::pair{360, 900}, {414, 896}, {1080, 2520}, {1080, 1920}, {1200, 1600}}) {
        Engine::Screen::SetSize(w, h);
        Frames(1);
        for (const float x : {-3.3f, 3.3f}) {
            const Engine::Vector3 v = field->WorldToViewportPoint({x, 0, 0});
            EXPECT_GE(v.x, 0.0f) << w << "x" << h;
            EXPECT_LE(v.x, 1.0f) << w << "x" << h;
        }
        EXPECT_GE(field->OrthographicSize(), 7.6f) << w << "x" << h;
    }
}

}  // namespace
