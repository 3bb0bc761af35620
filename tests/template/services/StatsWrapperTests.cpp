/*
 * Follows an analytics event from the static StatsWrapper::Track to the records kept by
 * AnalyticsSdk. Until the hub is ready, events wait in a pending list; the first frame after the
 * hub is created makes it ready, replays the list in order and then raises the ready event. The
 * wrapper and the SDK both hold static state, so the fixture resets them around each test and
 * supplies its own settings.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/debug/HoxDebug.h"
#include "platform/analytics/AnalyticsSdk.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/text/CaptureSink.h"
#include "template/stats/AnalyticsSdkAdapter.h"
#include "template/stats/StatsWrapper.h"
#include "tests/template/services/EmptyContentRoot.h"

using namespace Kestrune;
using Engine::AnalyticsSdk;
using Engine::LogLevel;

namespace {

// Searched for in the log lines, so it must be a text that no message contains by itself.
constexpr const char* SECRET = "k3yTHATmustNEVERbeLOGGED";

class StatsWrapperTest : public ::testing::Test {
protected:
    void SetUp() override {
        Hoxmire::HoxDebug::SetLogVerbosity(Hoxmire::Verbosity::Verbose);
        StatsWrapper::ResetState();
        AnalyticsSdk::Reset();
        settings = std::make_shared<StatsSettings>();
        settings->apiKey = SECRET;
        StatsWrapper::SetSettings(settings);
    }
    void TearDown() override {
        // The runtime goes before the static state is reset, so the reset comes after the hub's
        // engine has shut down.
        _runtime.reset();
        StatsWrapper::ResetState();
        AnalyticsSdk::Reset();
    }
    // The hub is not ready on return: a test must also run a frame, and events tracked before that
    // are queued.
    StatsWrapper* CreateHub() {
        return Engine::SceneObject::Create("StatsWrapper")->AddComponent<StatsWrapper>();
    }
    static std::vector<std::string> EventNames() {
        std::vector<std::string> names;
        for (const auto& r : AnalyticsSdk::Records()) names.push_back(r.event);
        return names;
    }

    std::unique_ptr<Engine::Runtime> _runtime = std::make_unique<Engine::Runtime>();
    std::shared_ptr<StatsSettings> settings;
};

}  // namespace

TEST_F(StatsWrapperTest, EventsBeforeReadinessQueueAndReplayInOrderBeforeTheReadyEvent) {
    // The queue is static and does not belong to the hub, so this event is kept and becomes the
    // first of the three pending ones.
    StatsWrapper::Track(TrackId::GameStarted);  // before the hub exists
    StatsWrapper* hub = CreateHub();
    StatsWrapper::Track(TrackId::LevelStart, "level", 7);
    StatsWrapper::Track(TrackId::LevelCompleted, {{"level", "7"}, {"turns_count", "4"}, {"blocks_destroyed", "12"}});
    std::vector<std::size_t> seenAtReady;
    // Notes how many records exist at the moment of the event. The 3 expected below means the
    // whole queue was replayed before subscribers were told.
    hub->EventReady().Subscribe([&] { seenAtReady.push_back(AnalyticsSdk::Records().size()); });
    EXPECT_FALSE(StatsWrapper::IsReady());
    EXPECT_EQ(StatsWrapper::PendingList().size(), 3u);
    EXPECT_TRUE(AnalyticsSdk::Records().empty());

    _runtime->RunFrames(1);
    ASSERT_TRUE(StatsWrapper::IsReady());
    EXPECT_TRUE(StatsWrapper::PendingList().empty());
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"GameStarted", "LevelStart", "LevelCompleted"}));
    EXPECT_EQ(seenAtReady, std::vector<std::size_t>{3});
    const auto& records = AnalyticsSdk::Records();
    EXPECT_TRUE(records[0].properties.empty());
    EXPECT_EQ(records[1].properties, (TrackProperties{{"level", "7"}}));
    EXPECT_EQ(records[2].properties, (TrackProperties{{"level", "7"}, {"turns_count", "4"}, {"blocks_destroyed", "12"}}));

    // Ready: straight through, with the sent line.
    Engine::CaptureSink log;
    StatsWrapper::Track(TrackId::Upgrade, "kick", 3);
    EXPECT_EQ(EventNames().back(), "Upgrade");
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Sent <b>Upgrade</b> (kick=3)"));
}

TEST_F(StatsWrapperTest, WithVerboseOffEventsAreSentWithoutALine) {
    CreateHub();
    _runtime->RunFrames(1);
    // Lower verbosity silences the lines but not the events: the three forms of Track() still
    // leave three records. The level is process-wide, so it is raised again before the checks.
    Hoxmire::HoxDebug::SetLogVerbosity(Hoxmire::Verbosity::Normal);
    Engine::CaptureSink log;
    StatsWrapper::Track(TrackId::LevelStart, "level", 2);
    StatsWrapper::Track(TrackId::LevelFailed, {{"level", "2"}});
    StatsWrapper::Track(TrackId::GameStarted);
    Hoxmire::HoxDebug::SetLogVerbosity(Hoxmire::Verbosity::Verbose);
    EXPECT_EQ(AnalyticsSdk::Records().size(), 3u);
    EXPECT_EQ(log.Entries().size(), 0u);
}

TEST_F(StatsWrapperTest, AdapterIdsAndTheirFallbacksBeforeInitialisation) {
    AnalyticsSdkAdapter adapter;
    // Before initialisation the adapter makes up a session id from 1000 to 9998. Each id is
    // checked alone; the two are not required to match.
    const auto first = adapter.SessionId(), second = adapter.SessionId();
    for (auto id : {first, second}) {
        EXPECT_GE(id, 1000);
        EXPECT_LE(id, 9998);
    }
    EXPECT_EQ(adapter.DeviceId(), "<Undefined>");
    // The adapter itself has no queue: an event given to it before initialisation is lost, unlike
    // one given to StatsWrapper.
    adapter.Track("Dropped");
    EXPECT_TRUE(AnalyticsSdk::Records().empty());

    CreateHub();
    _runtime->RunFrames(1);
    IAdapter* sdk = StatsWrapper::GetAdapter(AdapterId::ProductAnalytics);
    ASSERT_NE(sdk, nullptr);
    // Once initialised, the adapter passes on the SDK's own ids in place of the fallbacks.
    EXPECT_EQ(sdk->SessionId(), AnalyticsSdk::SessionId());
    EXPECT_EQ(sdk->DeviceId(), AnalyticsSdk::DeviceId());
    EXPECT_EQ(sdk->DeviceId().size(), 36u);
    for (AdapterId other : {AdapterId::Undefined, AdapterId::Service2, AdapterId::Service5})
        EXPECT_EQ(StatsWrapper::GetAdapter(other), nullptr);
    StatsWrapper::SetUserProperty("cohort", "a");
    // A user property is set once: the second value does not replace "a".
    StatsWrapper::SetUserProperty("cohort", "b");
    EXPECT_EQ(AnalyticsSdk::UserProperties().at("cohort"), "a");
}

TEST_F(StatsWrapperTest, WithoutSettingsTheHubNeverBecomesReadyAndKeepsTheQueue) {
    StatsWrapper::SetSettings(nullptr);
    StatsWrapper::Track(TrackId::GameStarted);
    const Tests::EmptyContentRoot noContent;  // the load of the settings answers none
    Engine::CaptureSink log;
    CreateHub();
    // Several frames are run, so a hub that was merely late would be caught; the one queued event
    // must still be pending.
    _runtime->RunFrames(3);
    EXPECT_FALSE(StatsWrapper::IsReady());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "The analytics SDK cannot be initialised"));
    EXPECT_EQ(StatsWrapper::PendingList().size(), 1u);
}

TEST_F(StatsWrapperTest, TheKeyIsNeverLoggedEvenWithTheSdksOwnLogging) {
    // Set before the hub starts, so the SDK's lines during initialisation are searched as well.
    settings->debugMode = true;
    Engine::CaptureSink log;
    CreateHub();
    _runtime->RunFrames(1);
    StatsWrapper::Track(TrackId::LevelStart, "level", 1);
    // These two checks give the search below its meaning: the key did reach the SDK, and the SDK's
    // own logging was on. Otherwise the key could be absent merely because nothing used it.
    ASSERT_TRUE(AnalyticsSdk::HasKey());
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Analytics: logged LevelStart"));
    for (const auto& entry : log.Entries()) EXPECT_EQ(entry.message.find(SECRET), std::string::npos) << entry.message;
}
