// The self-playing driver: the screen x it taps turns the player's launcher to the angle it
// chose, and a run of a few levels wins some and loses others, passing through every screen of a
// won and of a lost level.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/game/AutoplayDriver.h"
#include "app/game/GameApp.h"
#include "app/game/LevelCounter.h"
#include "framework/core/HoxEngine.h"
#include "framework/inject/HoxInject.h"
#include "gameplay/GameplayHooks.h"
#include "gameplay/shooter/ShootAim.h"
#include "platform/core/Input.h"
#include "platform/core/Runtime.h"
#include "platform/text/CaptureSink.h"

using Scorvale::App::AutoplayDriver;

namespace {

struct AngleCase {
    float euler;     // as Quaternion::EulerAngles gives it, in [0, 360)
    float expected;  // the launcher angle the tap gives, after clamping to maxAngle
};

class AutoplayAim : public ::testing::TestWithParam<AngleCase> {};

TEST_P(AutoplayAim, TheTappedXGivesTheChosenAngleThroughThePlayersAim) {
    Engine::Runtime runtime;
    for (const int width : {414, 1080, 415}) {
        Engine::Screen::SetSize(width, 896);
        const float x = AutoplayDriver::ScreenXForAngle(GetParam().euler, 60, width);
        Engine::Input::Queue({Engine::InputEvent::Kind::PointerDown, {x, 448}});
        runtime.Tick(1.0f / 60);
        EXPECT_NEAR(Scorvale::ShootAim::GetMousePercent() * 60, GetParam().expected, 1e-3f) << width;
        Engine::Input::Queue({Engine::InputEvent::Kind::PointerUp, {x, 448}});
        runtime.Tick(1.0f / 60);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, AutoplayAim,
                         ::testing::Values(AngleCase{0, 0}, AngleCase{30, 30}, AngleCase{330, -30}, AngleCase{60, 60},
                                           AngleCase{300, -60}, AngleCase{90, 60}, AngleCase{200, -60},
                                           AngleCase{359.5f, -0.5f}));

}  // namespace

namespace {

using Screens = std::vector<std::string>;

bool Has(const Screens& screens, const std::string& name) {
    return std::find(screens.begin(), screens.end(), name) != screens.end();
}

class AutoplayRun : public ::testing::Test {
protected:
    void TearDown() override {
        Scorvale::GameplayHooks::Clear();
        Hoxmire::HoxEngine::SetScenario(std::make_unique<Hoxmire::HoxScenario>());
        Hoxmire::HoxInject::SetInjector(nullptr);
    }
};

// Four levels under one seed: the first two are won (the first with a visit of the settings from
// its lobby), the third is played to lose, and the fourth (the level the game-over screen's Skip
// leads to) is played to its end.
TEST_F(AutoplayRun, WinsAndLosesLevelsThroughEveryScreenOfEach) {
    namespace fs = std::filesystem;
    constexpr int LEVELS = 4;
    Hoxmire::HoxEngine::SetScenario(std::make_unique<Hoxmire::HoxScenario>());
    const fs::path dir = fs::temp_directory_path() / ("scorvale-autoplay-run-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    Engine::CaptureSink capture;
    Scorvale::App::AppOptions options;
    options.headless = true;
    options.autoplay = true;
    options.seed = 1;
    options.dataDir = dir.string();
    options.assetsDir = SCORVALE_ASSETS_DIR;
    options.levels = LEVELS;
    {
        Scorvale::App::GameApp app(options);
        ASSERT_TRUE(app.Start());
        Engine::Runtime& runtime = app.GetRuntime();
        while (!app.LimitReached()) {
            app.BeforeFrame();
            runtime.Tick(runtime.VirtualFrameDelta());
            ASSERT_LT(app.Levels().SecondsWithoutResult(runtime.GetTime().time), 900.0) << "a level never ended";
        }
        const auto& results = app.Levels().Results();
        ASSERT_EQ(results.size(), static_cast<std::size_t>(LEVELS));
        ASSERT_NE(app.Autoplay(), nullptr);
        const auto& levels = app.Autoplay()->Levels();
        ASSERT_GE(levels.size(), static_cast<std::size_t>(LEVELS));

        bool won = false, lost = false;
        for (int i = 0; i < LEVELS; ++i) {
            const AutoplayDriver::Level& level = levels[static_cast<std::size_t>(i)];
            const Screens& seen = level.screens;
            SCOPED_TRACE("level " + std::to_string(level.number) + (level.throws ? " (played to lose)" : ""));
            EXPECT_EQ(level.number, i + 1);
            EXPECT_EQ(level.throws, AutoplayDriver::Throws(i + 1));
            // Every level is entered through the matchmaking and played under the HUD; the
            // first opens with the lobby, the others with the upgrades.
            EXPECT_TRUE(Has(seen, "matchmaking"));
            EXPECT_TRUE(Has(seen, "hud"));
            EXPECT_TRUE(Has(seen, i == 0 ? "lobby" : "leveling"));
            // The one visit of the settings popup, from the first level's lobby.
            EXPECT_EQ(Has(seen, "settings"), i == 0);
            if (results[static_cast<std::size_t>(i)].won) {
                won = true;
                EXPECT_TRUE(Has(seen, "reward"));
                EXPECT_TRUE(Has(seen, "battle-complete"));
                EXPECT_FALSE(Has(seen, "game-over"));
            } else {
                lost = true;
                EXPECT_TRUE(Has(seen, "game-over"));
                EXPECT_FALSE(Has(seen, "reward"));
                EXPECT_FALSE(Has(seen, "battle-complete"));
            }
            if (level.throws) {
                EXPECT_FALSE(results[static_cast<std::size_t>(i)].won) << "a level played to lose was won";
            }
        }
        EXPECT_TRUE(won);
        EXPECT_TRUE(lost);
        EXPECT_TRUE(results[0].won && results[1].won) << "the first two levels are played to win against easy opponents";
        // The level after the lost third has a result of its own: the skip led to a level that
        // played to its end.
        EXPECT_GT(results[3].endedAt, results[2].endedAt);
        app.Shutdown();
    }
    for (const auto& entry : capture.Entries()) {
        EXPECT_EQ(entry.message.find("not available"), std::string::npos) << entry.message;
        EXPECT_NE(entry.level, Engine::LogLevel::Error) << entry.message;
    }
    fs::remove_all(dir);
}

}  // namespace
