/*
 * Runs saved timers against a file-backed store and a wall clock that moves only when a test moves
 * it. StartTimer records a start time and a duration, and each frame compares them with the clock
 * and reports the periods that have passed through OnComplete. The fixture collects those reports
 * in a vector. Since timers are checked only while a frame runs, the clock has to move first and
 * the frame has to follow, which is what Advance does.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/content/Prefs.h"
#include "platform/content/PrefsStore.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/text/CaptureSink.h"
#include "utilities/saving/PrefsHelper.h"
#include "utilities/saving/SaveableTimer.h"

using Scorvale::Utilities::PrefsHelper;
using Scorvale::Utilities::SaveableTimer;
namespace fs = std::filesystem;

namespace {

constexpr std::int64_t SECOND = SaveableTimer::TICKS_PER_SECOND;

// A file-backed store, a runtime and a wall clock that the test moves; Restart() closes the run
// (runtime and store) and opens the next one on the same file.
class SaveableTimerTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "scorvale-timers-XXXXXX").string();
        // mkdtemp replaces the trailing X characters in place, so it needs a writable string, and
        // the folder's real name is read back from it afterwards.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        _dir = pattern;
        // Installed before Open, so that Init already reads the test's time.
        SaveableTimer::SetWorldClock([this] { return _now; });
        Open();
        // Subscribed once for the whole test: the events are static, and the subscriptions keep
        // working after Restart has replaced the runtime.
        _completed = SaveableTimer::OnComplete().Subscribe([this](const std::string& n) { completions.push_back(n); });
        _updated = SaveableTimer::OnUpdate().Subscribe([this](const std::string&, float r) { lastRemaining = r; });
    }
    void TearDown() override {
        // The callbacks capture this, so they are removed before the fixture goes away.
        SaveableTimer::OnComplete().Unsubscribe(_completed);
        SaveableTimer::OnUpdate().Unsubscribe(_updated);
        Close();
        SaveableTimer::SetWorldClock(nullptr);
        fs::remove_all(_dir);
    }
    // The store must be current before Init runs, because the saved timers are expected to be back
    // right after Open, before any frame.
    void Open() {
        _store = Engine::PrefsStore::OpenFile(_dir / "prefs.json");
        Engine::Prefs::SetCurrent(_store.get());
        _runtime = std::make_unique<Engine::Runtime>();
        SaveableTimer::Init();
    }
    // The runtime goes first, while the store is still current, and the current pointer is cleared
    // before the store it points to is freed.
    void Close() {
        _runtime.reset();
        Engine::Prefs::SetCurrent(nullptr);
        _store.reset();
    }
    void Restart() {
        Close();
        Open();
    }
    // Moves the wall clock, then runs one frame.
    void Advance(double seconds) {
        _now += static_cast<std::int64_t>(seconds * SECOND);
        _runtime->RunFrames(1);
    }
    // Asks for the instance on each call, so it stays right after a restart.
    const std::vector<SaveableTimer::Timer>& Timers() { return SaveableTimer::Instance()->Timers().timers; }

    fs::path _dir;
    std::int64_t _now = 638'000'000'000'000'000;  // some day in 2022
    std::unique_ptr<Engine::PrefsStore> _store;
    std::unique_ptr<Engine::Runtime> _runtime;
    Engine::SubscriptionId _completed = 0, _updated = 0;
    std::vector<std::string> completions;
    float lastRemaining = 0;
};

}  // namespace

TEST_F(SaveableTimerTest, ALoopedTimerKeepsItsPhaseAcrossASaveAndARestart) {
    const std::int64_t start = _now;
    SaveableTimer::StartTimer("energy", 60, true);
    EXPECT_TRUE(_store->HasKey("timers_hs"));
    Restart();  // the application is closed...
    ASSERT_EQ(Timers().size(), 1u);
    EXPECT_EQ(Timers()[0].startTime, start);
    Advance(150);  // ...and opened two and a half periods later
    // In 150 s two whole periods of 60 s pass, and both are reported in the single frame.
    EXPECT_EQ(completions, (std::vector<std::string>{"energy", "energy"}));
    // The start moves by the two completed periods, 120 s, and not to the present moment; the 30 s
    // already spent on the third period are kept.
    EXPECT_EQ(Timers()[0].startTime, start + 120 * SECOND);
    EXPECT_TRUE(SaveableTimer::IsActiveTimer("energy"));
    Restart();
    EXPECT_EQ(Timers()[0].startTime, start + 120 * SECOND);  // the advance was saved
    // The clock now stands at 179 s, one short of the third completion at 180 s. The next second
    // lands exactly on it, which counts as due.
    Advance(29);
    EXPECT_EQ(completions.size(), 2u);
    Advance(1);
    EXPECT_EQ(completions.size(), 3u);
}

TEST_F(SaveableTimerTest, AOneShotTimerCompletesEveryPassedPeriodThenIsRemoved) {
    SaveableTimer::StartTimer("chest", 10, false);
    Advance(35);
    // 35 s hold three whole periods of 10 s, so even a timer that doesn't loop reports three times
    // before it goes.
    EXPECT_EQ(completions.size(), 3u);
    EXPECT_LT(lastRemaining, 0);  // overdue in the frame it completes
    EXPECT_FALSE(SaveableTimer::IsActiveTimer("chest"));
    EXPECT_TRUE(Timers().empty());
    Restart();
    EXPECT_TRUE(Timers().empty());
}

// Durations whose float value is a hair below their millisecond-rounded length: the fire time and
// the completed count agree, so the timer completes in the frame it is due instead of being
// removed without a completion.
class SaveableTimerRounding : public SaveableTimerTest, public ::testing::WithParamInterface<float> {};

TEST_P(SaveableTimerRounding, AOneShotTimerAtItsFireTimeCompletesOnce) {
    SaveableTimer::StartTimer("t", GetParam(), false);
    const std::int64_t fire = Timers()[0].GetFireTime();
    // One tick early must give nothing, and the exact tick must complete, so the limit is
    // inclusive.
    _now = fire - 1;
    _runtime->RunFrames(1);
    EXPECT_TRUE(completions.empty());
    _now = fire;
    _runtime->RunFrames(1);
    EXPECT_EQ(completions.size(), 1u);
    EXPECT_TRUE(Timers().empty());
}

// For example, 0.7f is really about 0.69999999, just under 700 ms, while 60 is exact.
INSTANTIATE_TEST_SUITE_P(Durations, SaveableTimerRounding, ::testing::Values(0.1f, 0.3f, 0.7f, 1.1f, 2.9999999f, 60.0f));

TEST_F(SaveableTimerTest, StartingARunningNameReplacesItAndStopIsSeenAtOnce) {
    SaveableTimer::StartTimer("boost", 30, false);
    Advance(20);
    SaveableTimer::StartTimer("boost", 30, false);
    // The clock stands at 35 s: past the first timer's end at 30 s, but before the replacement's
    // at 20 + 30 = 50 s.
    Advance(15);  // the first would have fired here
    EXPECT_TRUE(completions.empty());
    ASSERT_EQ(Timers().size(), 1u);
    SaveableTimer::StopTimer("boost");
    // No frame has run since the stop, so the flag must change within StopTimer itself.
    EXPECT_FALSE(SaveableTimer::IsActiveTimer("boost"));
    Advance(100);
    EXPECT_TRUE(completions.empty());
    EXPECT_TRUE(Timers().empty());
}

TEST_F(SaveableTimerTest, ATamperedRecordLosesItsTimersAndAZeroDurationStartsNothing) {
    SaveableTimer::StartTimer("energy", 60, true);
    // The raw write bypasses the helper and leaves the old hash in place. If the record were
    // accepted, its timer would be far overdue and would flood the listeners.
    _store->SetString("timers", R"({"timers":[{"isActive":true,"name":"energy","startTime":0,"duration":1,"isLooped":true}]})");
    _store->Save();
    Restart();
    EXPECT_TRUE(Timers().empty());
    EXPECT_EQ(_store->GetString("timers", "?"), "");

    Engine::CaptureSink log;
    SaveableTimer::StartTimer("never", 0, true);
    // A tenth of a millisecond rounds to no length at all, so it is refused with a warning just
    // like 0.
    SaveableTimer::StartTimer("never", 0.0001f, true);
    EXPECT_TRUE(Timers().empty());
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 2u);
}

TEST_F(SaveableTimerTest, AListenerMayStartATimerDuringThePass) {
    // Starts a timer from inside the callback, so the list of timers changes while the frame is
    // still going through it.
    const auto id = SaveableTimer::OnComplete().Subscribe([](const std::string& n) {
        if (n == "a") SaveableTimer::StartTimer("a", 5, false);
    });
    SaveableTimer::StartTimer("a", 5, false);
    // The pads give the pass more timers to visit after the callback has changed the list, and
    // none of them is due.
    for (int i = 0; i < 4; ++i) SaveableTimer::StartTimer("pad" + std::to_string(i), 100, false);
    Advance(5);
    // Without the listener, the second completion of "a" at 10 s isn't followed by another start.
    SaveableTimer::OnComplete().Unsubscribe(id);
    EXPECT_EQ(completions, (std::vector<std::string>{"a"}));
    EXPECT_TRUE(SaveableTimer::IsActiveTimer("a"));  // the restarted one runs on
    Advance(5);
    EXPECT_EQ(completions.size(), 2u);
}
