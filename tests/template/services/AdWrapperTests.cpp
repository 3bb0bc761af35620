/*
 * Runs the ad wrapper inside a small engine runtime and checks what it reports. Settings and
 * readiness are reached through static calls, so the fixture resets them around each test and
 * supplies settings before a wrapper component exists. Activating the wrapper's object sets up the
 * interstitial, rewarded and banner objects; the tests then read the outcome from captured log
 * lines, analytics records or the clock that RunFrames advances.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "framework/debug/HoxDebug.h"
#include "platform/analytics/AnalyticsSdk.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/text/CaptureSink.h"
#include "template/ads/AdWrapper.h"
#include "template/stats/StatsWrapper.h"
#include "tests/template/services/EmptyContentRoot.h"

using namespace Kestrune;
using Engine::LogLevel;

namespace {

class AdWrapperTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Many checks below look for Info lines, so the verbosity is raised before each test.
        Hoxmire::HoxDebug::SetLogVerbosity(Hoxmire::Verbosity::Verbose);
        AdWrapper::ResetState();
        StatsWrapper::ResetState();
        settings = std::make_shared<AdSettings>();
        settings->sdkKey = std::string(86, 'Q');
        settings->isUseDelayBetweenInterstitials = true;
        settings->delayBetweenInterstitials = 40;
        AdWrapper::SetSettings(settings);
    }
    void TearDown() override {
        // The runtime is held by pointer so that it can be dropped here, before the static state
        // is reset, instead of when the fixture is destroyed.
        _runtime.reset();
        AdWrapper::ResetState();
        StatsWrapper::ResetState();
        Engine::AnalyticsSdk::Reset();
    }
    // The object stays inactive while the component is added, so hideBanner is already set when
    // activation starts the wrapper. Setting it after activation would be too late to keep the
    // banner from showing.
    AdWrapper* Create(bool hideBanner = false) {
        auto* object = Engine::SceneObject::Create("AdWrapper");
        object->SetActive(false);
        auto* wrapper = object->AddComponent<AdWrapper>();
        wrapper->hideBanner = hideBanner;
        object->SetActive(true);
        return wrapper;
    }

    std::unique_ptr<Engine::Runtime> _runtime = std::make_unique<Engine::Runtime>();
    std::shared_ptr<AdSettings> settings;
};

// A line from that sender holding that text (the raw line carries the sender's colour markup).
bool HasLine(const Engine::CaptureSink& log, std::string_view sender, std::string_view text) {
    // Both texts must be in the same entry; a sender in one line and the text in another do not
    // count.
    for (const auto& entry : log.Entries())
        if (entry.message.find(sender) != std::string::npos && entry.message.find(text) != std::string::npos) return true;
    return false;
}

}  // namespace

TEST(AdPlacements, NamesAndValuesOutsideTheTables) {
    EXPECT_EQ(InterPlaceTo::String(InterPlace::LevelFail), "inter_level_fail");
    EXPECT_EQ(InterPlaceTo::String(InterPlace::LevelBetween), "inter_level_between");
    EXPECT_EQ(InterPlaceTo::String(InterPlace::LevelRestart), "inter_level_restart");
    EXPECT_EQ(RewardPlaceTo::String(RewardPlace::LobbyReroll), "reward_lobby_reroll");
    EXPECT_EQ(RewardPlaceTo::String(RewardPlace::LobbyEpic), "reward_lobby_epic");
    EXPECT_EQ(RewardPlaceTo::String(RewardPlace::DebriefingCoins), "reward_debriefing_coins");
    EXPECT_EQ(RewardPlaceTo::String(RewardPlace::DebriefingBonusUnlock), "reward_debriefing_bonus_unlock");
    EXPECT_EQ(RewardPlaceTo::String(RewardPlace::FailSkipLevel), "reward_fail_skip_level");
    // Numbers just past the five reward names and the three interstitial names, and one below
    // zero, give an empty string.
    EXPECT_EQ(RewardPlaceTo::String(static_cast<RewardPlace>(5)), "");
    EXPECT_EQ(RewardPlaceTo::String(static_cast<RewardPlace>(-1)), "");
    EXPECT_EQ(InterPlaceTo::String(static_cast<InterPlace>(3)), "");
}

TEST_F(AdWrapperTest, SetUpCreatesTheInertObjectsAndBecomesReady) {
    int ready = 0;
    // Subscribed before Create() because the event is raised during activation: no frame runs in
    // this test, and a later subscriber would miss it.
    const auto id = AdWrapper::EventReady().Subscribe([&] { ++ready; });
    Engine::CaptureSink log;
    Create();
    AdWrapper::EventReady().Unsubscribe(id);
    EXPECT_EQ(ready, 1);
    EXPECT_TRUE(AdWrapper::IsReady());
    EXPECT_TRUE(AdWrapper::IsUseDelayBetweenInterstitials());
    EXPECT_FLOAT_EQ(AdWrapper::DelayBetweenInterstitials(), 40);
    EXPECT_TRUE(HasLine(log, "[AdInterstitial]", "Initialized."));
    EXPECT_TRUE(HasLine(log, "[AdRewarded]", "Initialized."));
    EXPECT_TRUE(HasLine(log, "[AdRewarded]", "Request, isForce: True"));
    EXPECT_TRUE(HasLine(log, "[AdBanner]", "Initialized."));
    EXPECT_TRUE(HasLine(log, "[AdBanner]", "Show."));
    // Checks each line logged during set-up for the key given in SetUp.
    for (const auto& entry : log.Entries()) EXPECT_EQ(entry.message.find(settings->sdkKey), std::string::npos);

    AdInterstitial* inter = AdWrapper::Interstitial();
    ASSERT_NE(inter, nullptr);
    // Without a place, the log line names it `Unnamed`.
    inter->Show();
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Show on `Unnamed` place."));
    EXPECT_FALSE(inter->IsReady());
    inter->Show(InterPlace::LevelFail);
    EXPECT_EQ(inter->PlaceName(), "LevelFail");  // the value's name, not the placement table
    AdWrapper::Rewarded()->Show("reward_lobby_epic");
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Show on `reward_lobby_epic`."));
    // Showing the inert rewarded object grants nothing, so code that waits for a reward must cope
    // with false here.
    EXPECT_FALSE(AdWrapper::Rewarded()->IsGotReward());
    AdWrapper::Banner()->Hide();
    EXPECT_FALSE(AdWrapper::Banner()->IsBackground());
}

TEST_F(AdWrapperTest, HideBannerKeepsTheBannerFromShowing) {
    Engine::CaptureSink log;
    Create(true);
    // The flag skips only the show; the banner object is still created and initialised.
    EXPECT_TRUE(HasLine(log, "[AdBanner]", "Initialized."));
    EXPECT_FALSE(HasLine(log, "[AdBanner]", "Show."));
}

TEST_F(AdWrapperTest, WithoutSettingsTheWrapperIsNotReady) {
    AdWrapper::SetSettings(nullptr);
    const Tests::EmptyContentRoot noContent;  // so no AdSettings can be loaded either
    Engine::CaptureSink log;
    Create();
    EXPECT_FALSE(AdWrapper::IsReady());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Not ready yet!"));
    // Without settings no ad objects exist, so callers must expect null from these accessors.
    EXPECT_EQ(AdWrapper::Interstitial(), nullptr);
    EXPECT_EQ(AdWrapper::Rewarded(), nullptr);
}

TEST_F(AdWrapperTest, AdEventsReachAnalyticsOnlyWhenTracked) {
    Engine::AnalyticsSdk::Reset();
    StatsWrapper::SetSettings(std::make_shared<StatsSettings>());
    Engine::SceneObject::Create("Stats")->AddComponent<StatsWrapper>();
    // The stats hub becomes ready on a frame. Without this one, the events below would wait in its
    // queue and the records would stay empty.
    _runtime->RunFrames(1);
    AdWrapper* wrapper = Create();
    // A number as the second argument is recorded as text under "code", here "3", and the third
    // argument goes under "place".
    wrapper->Track(AdId::AdInterShow, 3, "inter_level_fail");
    wrapper->Track(AdId::AdRewardClick, "place", "reward_lobby_epic");
    // The wrapper shares this settings object, so the change applies from the next Track() and the
    // banner click leaves the count at 2.
    settings->trackStats = false;
    wrapper->Track(AdId::AdBannerClick);
    const auto& records = Engine::AnalyticsSdk::Records();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].event, "AdInterShow");
    EXPECT_EQ(records[0].properties, (TrackProperties{{"code", "3"}, {"place", "inter_level_fail"}}));
    EXPECT_EQ(records[1].event, "AdRewardClick");
}

TEST_F(AdWrapperTest, ThePauseNoticeIsRaisedOncePerChange) {
    AdWrapper* wrapper = Create();
    std::vector<bool> seen;
    wrapper->EventPause().Subscribe([&](bool paused) { seen.push_back(paused); });
    Engine::CaptureSink log;
    // Pausing twice and resuming once gives true, false: a repeat of the current state raises
    // nothing.
    _runtime->SetApplicationPaused(true);
    _runtime->SetApplicationPaused(true);
    _runtime->SetApplicationPaused(false);
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Application Pause: True"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Application Pause: False"));
}

TEST_F(AdWrapperTest, TheRewardedReloadWaitsDoubleUpToAMinute) {
    AdWrapper* wrapper = Create();
    AdRewarded* rewarded = AdWrapper::Rewarded();
    std::vector<long> waits;
    // The attempt count lives in the rewarded object and grows with each routine. The wait is 2 to
    // the power of the attempt, capped at 64 seconds: attempt 1 waits 2, attempt 5 waits 32,
    // attempt 6 waits 64, and attempt 7 stays at 64 instead of 128.
    for (int attempt = 1; attempt <= 7; ++attempt) {
        // A fresh sink per attempt, so the lines of an earlier wait cannot end this loop early.
        Engine::CaptureSink log;
        const double start = Engine::Time::TimeAsDouble();
        wrapper->StartRoutine(rewarded->WaitReload());
        const std::string line = "Wait for reload. Attempt: " + std::to_string(attempt);
        while (!log.Contains(LogLevel::Info, line) && Engine::Time::TimeAsDouble() - start < 100) _runtime->RunFrames(1);
        // Time moves in whole frames and can overshoot a little, so the elapsed time is rounded to
        // seconds.
        waits.push_back(std::lround(Engine::Time::TimeAsDouble() - start));
        EXPECT_TRUE(log.Contains(LogLevel::Info, "Request, isForce: False"));
    }
    EXPECT_EQ(waits, (std::vector<long>{2, 4, 8, 16, 32, 64, 64}));
}
