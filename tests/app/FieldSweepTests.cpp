// Every shipped field, through the real start-up: shots across the whole aim range each end their
// round (every ball caught) within a bounded game time (a layout that can hold a ball at rest
// would stall the duel for good), and each flies exactly, bit for bit, along the preview line
// drawn for it, up to the moment the game itself changes the flight or the field (a special
// block acts, a block is destroyed).
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/game/GameApp.h"
#include "framework/core/HoxEngine.h"
#include "framework/inject/HoxInject.h"
#include "gameplay/GameplayHooks.h"
#include "gameplay/shooter/Ball.h"
#include "gameplay/field/BlockData.h"
#include "gameplay/field/BlockMaster.h"
#include "gameplay/shooter/ShootPredict.h"
#include "platform/render/LineRenderer.h"
#include "platform/physics/Rigidbody.h"
#include "gameplay/flow/GameManager.h"
#include "gameplay/rounds/LevelManagerMaster.h"
#include "gameplay/settings/LevelsLibrary.h"
#include "gameplay/shooter/ShootAim.h"
#include "gameplay/shooter/ShootMaster.h"
#include "platform/content/PrefsStore.h"
#include "platform/content/Prefs.h"
#include "platform/content/Resources.h"
#include "platform/core/Input.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/text/CaptureSink.h"
#include "template/SaveBox.h"
#include "template/SaveBoxLoader.h"

namespace {

using namespace Scorvale;

constexpr int SHOTS = 41;
// Game seconds a round may take: the player's shot is sped up three times after 10 s.
constexpr float ROUND_LIMIT = 40;
// Below this a ball may touch a basket (and a swept ball be stopped by one a step early).
constexpr float BASKET_REACH = -4.3f;

struct ShotResult {
    bool started = false;
    bool finished = false;
    float seconds = 0;
    std::string left;  // where the balls still in play are, when the round did not end
    int compared = 0;  // flight steps compared with the preview line
    int firstMismatch = -1;
};

// One real start-up with the saved record showing level `displayLevel`, then one shot with the
// pointer pressed and released at `across` (0 the screen's left edge, 1 its right edge).
ShotResult Shoot(int displayLevel, float across, const std::filesystem::path& dataDir) {
    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir);
    {
        auto store = Engine::PrefsStore::OpenFile(dataDir / "prefs.json");
        Engine::Prefs::SetCurrent(store.get());
        Kestrune::SaveBox box = Kestrune::SaveBoxLoader::Load();
        box.displayLevelIndex = displayLevel;
        Kestrune::SaveBoxLoader::Write(box);
        Engine::Prefs::SetCurrent(nullptr);
    }
    Hoxmire::HoxEngine::SetScenario(std::make_unique<Hoxmire::HoxScenario>());
    App::AppOptions options;
    options.headless = true;
    options.dataDir = dataDir.string();
    options.assetsDir = SCORVALE_ASSETS_DIR;
    Engine::CaptureSink capture;
    bool changed = false;  // outlives the app, whose blocks hold listeners that set it
    auto app = std::make_unique<App::GameApp>(options);
    ShotResult result;
    if (app->Start()) {
        auto& runtime = app->GetRuntime();
        // The level starts once the matchmaking has found its opponent (a few seconds).
        for (int i = 0; i < 60 * 20 && !(GameManager::Instance() && GameManager::Instance()->LevelStarted()); ++i)
            runtime.RunFrames(1);
        runtime.RunFrames(60);
        ShootMaster* shooter = Engine::FindObjectOfType<ShootMaster>();
        GameManager* manager = GameManager::Instance();
        LevelManagerMaster* level = manager ? manager->levelManager.Get() : nullptr;
        auto* aim = shooter ? shooter->GetComponent<ShootAim>() : nullptr;
        // On the first level of a run the aim swings as a tutorial until the first press, which
        // takes it over; the press below is that one.
        if (level && aim && aim->LoadedBall()) {
            bool finished = false;
            const auto id = level->EventRoundFinished.Subscribe([&] { finished = true; });
            // One fixed step per frame, so every frame's ball position is the next line point.
            Engine::Time::SetTargetFrameRate(50);
            // The flight stops being the preview's once a special block acts or a block goes.
            for (const auto& block : level->Blocks()) {
                if (!block) continue;
                const bool special = block->data && block->data->blockType != BlockType::Normal;
                block->EventCollision.Subscribe([&changed, special](const Engine::Collision&) {
                    if (special) changed = true;
                });
                block->EventDestroyed.Subscribe([&changed] { changed = true; });
            }
            const float x = static_cast<float>(Engine::Screen::Width()) * across;
            const float y = static_cast<float>(Engine::Screen::Height()) * 0.5f;
            Engine::Input::Queue({Engine::InputEvent::Kind::PointerDown, {x, y}});
            runtime.RunFrames(1);
            auto* predict = shooter->GetComponent<ShootPredict>();
            const std::vector<Engine::Vector3> line =
                predict && predict->playerLineRenderer ? predict->playerLineRenderer->Positions() : std::vector<Engine::Vector3>{};
            Engine::Handle<Ball> ball(aim->LoadedBall());
            Engine::Input::Queue({Engine::InputEvent::Kind::PointerUp, {x, y}});
            runtime.RunFrames(1);
            result.started = shooter->IsShooting();
            const double start = Engine::Time::TimeAsDouble();
            for (std::size_t i = 1; result.started && !finished && Engine::Time::TimeAsDouble() - start < ROUND_LIMIT; ++i) {
                runtime.RunFrames(1);
                if (changed || !ball || i >= line.size()) continue;
                const Engine::Vector3 p = ball->GetTransform().Position();
                // The baskets under the field (tops at y = -4.55) are no part of the preview's world.
                if (p.y < BASKET_REACH || line[i].y < BASKET_REACH) changed = true;
                if (changed) continue;
                if (result.firstMismatch < 0 && (p.x != line[i].x || p.y != line[i].y)) result.firstMismatch = static_cast<int>(i);
                if (result.firstMismatch < 0) ++result.compared;
            }
            result.finished = finished;
            if (!finished)
                for (const auto& ball : level->Balls())
                    if (ball) {
                        const auto p = ball->GetTransform().Position();
                        const auto v = ball->Body() ? ball->Body()->Velocity() : Engine::Vector3{};
                        result.left += " ball at (" + std::to_string(p.x) + ", " + std::to_string(p.y) + ") moving (" +
                                       std::to_string(v.x) + ", " + std::to_string(v.y) + ")";
                    }
            result.seconds = static_cast<float>(Engine::Time::TimeAsDouble() - start);
            level->EventRoundFinished.Unsubscribe(id);
        }
    }
    app->Shutdown();
    app.reset();
    GameplayHooks::Clear();
    Hoxmire::HoxEngine::SetScenario(std::make_unique<Hoxmire::HoxScenario>());
    Hoxmire::HoxInject::SetInjector(nullptr);
    std::filesystem::remove_all(dataDir);
    return result;
}

class FieldSweep : public ::testing::TestWithParam<int> {};

TEST_P(FieldSweep, EveryShotAcrossTheAimRangeFollowsItsPreviewAndEndsItsRound) {
    const int displayLevel = GetParam();
    const auto dataDir = std::filesystem::temp_directory_path() /
                         ("scorvale-sweep-" + std::to_string(::getpid()) + "-" + std::to_string(displayLevel));
    int finished = 0;
    for (int i = 0; i < SHOTS; ++i) {
        const float x = static_cast<float>(i) / static_cast<float>(SHOTS - 1);
        const ShotResult r = Shoot(displayLevel, x, dataDir);
        ASSERT_TRUE(r.started) << "field " << displayLevel << ", pointer at " << x << " of the width: no shot";
        EXPECT_TRUE(r.finished) << "field " << displayLevel << ", pointer at " << x << " of the width: the round did not end within "
                                << ROUND_LIMIT << " s of game time:" << r.left;
        if (r.finished) ++finished;
        EXPECT_EQ(r.firstMismatch, -1) << "field " << displayLevel << ", pointer at " << x
                                       << " of the width: the flight left the preview line at step " << r.firstMismatch;
        EXPECT_GE(r.compared, 8) << "field " << displayLevel << ", pointer at " << x;
    }
    EXPECT_EQ(finished, SHOTS);
}

// Display levels 1 to 5 show the five layouts of the levels library in order.
INSTANTIATE_TEST_SUITE_P(ShippedFields, FieldSweep, ::testing::Values(1, 2, 3, 4, 5));

}  // namespace
