// Whole levels played by the self-playing side under many seeds, headless, with the game's
// invariants checked after every level: the wallet moves only by the money events (kept at 0 or
// above), the fighters' health stays within its range, the saved progress advances one level per
// level played and matches what the game holds, and no error line is written.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "app/game/GameApp.h"
#include "app/game/LevelCounter.h"
#include "framework/core/HoxEngine.h"
#include "framework/inject/HoxInject.h"
#include "gameplay/GameplayHooks.h"
#include "gameplay/duel/BattleMaster.h"
#include "gameplay/fighters/CharacterHealth.h"
#include "gameplay/fighters/CharacterMaster.h"
#include "gameplay/flow/GameManager.h"
#include "platform/content/Prefs.h"
#include "platform/content/PrefsStore.h"
#include "platform/text/CaptureSink.h"
#include "template/LevelManager.h"
#include "template/SaveBoxLoader.h"
#include "utilities/settings/ServiceLookup.h"

namespace {

using namespace Scorvale;
namespace fs = std::filesystem;

// Fifty shards of seeds, run side by side by CTest: 200 levels in all (fewer under the sanitizers,
// which run every frame many times slower).
#if defined(__SANITIZE_ADDRESS__)
constexpr int LEVELS_PER_SHARD = 2;
#else
constexpr int LEVELS_PER_SHARD = 4;
#endif
constexpr double LEVEL_CAP_SECONDS = 900;

class Soak : public ::testing::TestWithParam<int> {
protected:
    void TearDown() override {
        GameplayHooks::Clear();
        Hoxmire::HoxEngine::SetScenario(std::make_unique<Hoxmire::HoxScenario>());
        Hoxmire::HoxInject::SetInjector(nullptr);
    }
};

TEST_P(Soak, EveryLevelKeepsTheGamesInvariants) {
    const int seed = GetParam();
    Hoxmire::HoxEngine::SetScenario(std::make_unique<Hoxmire::HoxScenario>());
    const fs::path dir = fs::temp_directory_path() / ("scorvale-soak-" + std::to_string(::getpid()) + "-" + std::to_string(seed));
    fs::remove_all(dir);
    Engine::CaptureSink capture;
    App::AppOptions options;
    options.headless = true;
    options.autoplay = true;
    options.seed = static_cast<std::uint64_t>(seed);
    options.dataDir = dir.string();
    options.assetsDir = SCORVALE_ASSETS_DIR;
    options.levels = LEVELS_PER_SHARD;
    {
        App::GameApp app(options);
        ASSERT_TRUE(app.Start());
        // The wallet as the money events say it must be: every change added and kept at 0 or
        // above, every set stored as it is.
        std::int64_t expected = -1;
        GameManager* followed = nullptr;
        std::ostringstream failures;
        int displayAtStart = Kestrune::SaveBoxLoader::Load().displayLevelIndex;
        app.Levels().onLevelPlayed = [&](const App::LevelCounter::Level&) {
            GameManager* hub = GameManager::Instance();
            const int played = app.Levels().Played();
            if (!hub || !hub->money) {
                failures << "level " << played << ": no game manager or wallet\n";
                return;
            }
            const int coins = hub->money->Value();
            if (coins != expected) failures << "level " << played << ": wallet " << coins << ", the events say " << expected << "\n";
            if (coins < 0) failures << "level " << played << ": negative wallet " << coins << "\n";
            if (Engine::Prefs::Current().GetInt("Money_value", -1) != coins)
                failures << "level " << played << ": the saved wallet differs from the game's\n";
            const Kestrune::SaveBox save = Kestrune::SaveBoxLoader::Load();
            // A win leads to the next level, a loss (the screen's default button skips) too.
            if (save.displayLevelIndex != displayAtStart + played)
                failures << "level " << played << ": shown level " << save.displayLevelIndex << ", expected "
                         << displayAtStart + played << "\n";
            const int total = Utilities::ResolveOptional<Kestrune::LevelManager>()->TotalLevels();
            if (save.levelIndex < 0 || save.levelIndex > total - 1)
                failures << "level " << played << ": saved level index " << save.levelIndex << " outside the preset\n";
            if (BattleMaster* battle = hub->battleMaster.Get())
                for (const auto& fighter : battle->Characters()) {
                    auto* health = fighter ? fighter->GetComponent<CharacterHealth>() : nullptr;
                    if (health && (health->Health() < 0 || health->Health() > health->MaxHealth()))
                        failures << "level " << played << ": health " << health->Health() << " of " << health->MaxHealth() << "\n";
                }
        };
        Engine::Runtime& runtime = app.GetRuntime();
        while (!app.LimitReached()) {
            GameManager* hub = GameManager::Instance();
            if (hub && hub != followed && hub->money) {
                followed = hub;
                expected = hub->money->Value();
                hub->EventMoneyChange.Subscribe([&](std::int32_t delta) { expected = std::max<std::int64_t>(0, expected + delta); });
                hub->EventSetMoney.Subscribe([&](std::int32_t value) { expected = value; });
            }
            app.BeforeFrame();
            runtime.Tick(runtime.VirtualFrameDelta());
            ASSERT_LT(app.Levels().SecondsWithoutResult(runtime.GetTime().time), LEVEL_CAP_SECONDS)
                << "seed " << seed << ": level " << app.Levels().Played() + 1 << " never ended";
        }
        EXPECT_EQ(app.Levels().Played(), LEVELS_PER_SHARD);
        EXPECT_EQ(failures.str(), "") << "seed " << seed;
        for (const auto& entry : capture.Entries())
            if (entry.level == Engine::LogLevel::Error) ADD_FAILURE() << "seed " << seed << ": " << entry.message;
        int wins = 0;
        for (const auto& level : app.Levels().Results()) wins += level.won ? 1 : 0;
        RecordProperty("wins", wins);
        app.Shutdown();
    }
    fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Seeds, Soak, ::testing::Range(1, 51));

}  // namespace
