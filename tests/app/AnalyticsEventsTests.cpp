// The analytics events of a played level, in order with their parameters, as the game sends
// them through the hub to the SDK stand-in (and its journal).
#include <gtest/gtest.h>
#include <unistd.h>

#include <charconv>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/game/GameApp.h"
#include "framework/core/HoxEngine.h"
#include "framework/core/HoxScenario.h"
#include "framework/inject/HoxInject.h"
#include "gameplay/GameplayHooks.h"
#include "gameplay/flow/GameManager.h"
#include "platform/analytics/AnalyticsSdk.h"
#include "platform/text/CaptureSink.h"
#include "template/stats/StatsWrapper.h"

using namespace Scorvale;
using Engine::AnalyticsSdk;

namespace {

bool IsWholeNumber(const std::string& text) {
    int v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    return ec == std::errc() && end == text.data() + text.size();
}

class AnalyticsEvents : public ::testing::Test {
protected:
    void SetUp() override {
        AnalyticsSdk::Reset();
        Kestrune::StatsWrapper::ResetState();
        _dir = std::filesystem::temp_directory_path() / ("scorvale-analytics-app-" + std::to_string(::getpid()));
        std::filesystem::remove_all(_dir);
        AnalyticsSdk::SetStateDir(_dir / "state");
        Hoxmire::HoxEngine::SetScenario(std::make_unique<Hoxmire::HoxScenario>());
        App::AppOptions options;
        options.headless = true;
        options.autoplay = true;
        options.analyticsJournal = true;
        options.dataDir = (_dir / "data").string();
        options.assetsDir = SCORVALE_ASSETS_DIR;
        _app = std::make_unique<App::GameApp>(options);
        ASSERT_TRUE(_app->Start());
    }
    void TearDown() override {
        if (_app) _app->Shutdown();
        _app.reset();
        GameplayHooks::Clear();
        Hoxmire::HoxEngine::SetScenario(std::make_unique<Hoxmire::HoxScenario>());
        Hoxmire::HoxInject::SetInjector(nullptr);
        Kestrune::StatsWrapper::ResetState();
        AnalyticsSdk::Reset();
        std::filesystem::remove_all(_dir);
    }
    // Plays until the first level is won or lost, or `seconds` of game time pass.
    void PlayFirstLevel(int seconds) {
        for (int frame = 0; frame < seconds * 60; ++frame) {
            _app->BeforeFrame();
            _app->GetRuntime().Tick(_app->GetRuntime().VirtualFrameDelta());
            const GameManager* flow = GameManager::Instance();
            if (frame > 120 && flow && flow->GameOver()) {
                for (int i = 0; i < 180; ++i) {  // the result screen opens a second later
                    _app->BeforeFrame();
                    _app->GetRuntime().Tick(_app->GetRuntime().VirtualFrameDelta());
                }
                return;
            }
        }
    }

    Engine::CaptureSink _log;
    std::filesystem::path _dir;
    std::unique_ptr<App::GameApp> _app;
};

}  // namespace

TEST_F(AnalyticsEvents, ALevelReportsItsStartAndItsResultInOrder) {
    PlayFirstLevel(240);
    const auto& records = AnalyticsSdk::Records();
    ASSERT_GE(records.size(), 3u);
    EXPECT_EQ(records[0].event, "GameStarted");
    EXPECT_TRUE(records[0].properties.empty());
    // The first level: prepared, started (and the lobby's tap), each with the displayed level 1.
    int starts = 0;
    std::size_t i = 1;
    for (; i < records.size() && records[i].event == "LevelStart" && records[i].properties[0].second == "1"; ++i)
        ++starts;
    EXPECT_GE(starts, 2);
    for (std::size_t k = 1; k < i; ++k) EXPECT_EQ(records[k].properties.size(), 1u);
    // Every later event is a result (once its screen opened) or the next level's start.
    for (; i < records.size(); ++i) {
        const auto& r = records[i];
        if (r.event == "LevelStart") {
            ASSERT_EQ(r.properties.size(), 1u);
            EXPECT_EQ(r.properties[0].first, "level");
            continue;
        }
        ASSERT_TRUE(r.event == "LevelCompleted" || r.event == "LevelFailed") << r.event;
        ASSERT_EQ(r.properties.size(), 3u) << r.event;
        EXPECT_EQ(r.properties[0], (std::pair<std::string, std::string>{"level", "1"}));
        EXPECT_EQ(r.properties[1].first, "turns_count");
        EXPECT_EQ(r.properties[2].first, "blocks_destroyed");
        EXPECT_TRUE(IsWholeNumber(r.properties[1].second));
        EXPECT_TRUE(IsWholeNumber(r.properties[2].second));
    }
    // The journal holds one line per record, and nothing is sent anywhere else.
    std::ifstream journal(_dir / "state" / "analytics.jsonl");
    std::size_t lines = 0;
    for (std::string line; std::getline(journal, line);) ++lines;
    EXPECT_EQ(lines, records.size());
}
