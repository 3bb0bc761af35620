/*
 * Checks calls that fire after a delay. HoxDelayed::Call puts an action into a scenario that joins
 * the engine's root on first use, and HoxEngine::Execute counts it down and fires it. A test frame
 * ticks the runtime first, so the clock has moved before the walk reads it. The cases cover firing
 * order, time scale, cancelling, throwing actions, and changes made during a walk or while the
 * root is locked.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/delayed/HoxDelayed.h"
#include "framework/core/HoxEngine.h"
#include "framework/core/HoxScenario.h"
#include "platform/core/Runtime.h"
#include "platform/text/CaptureSink.h"
#include "platform/text/Log.h"
#include "platform/core/Time.h"

using namespace Hoxmire;

namespace {

// A clean framework engine over a headless runtime; Frame() runs one engine frame and then the
// framework tick, as the start-up object does.
class DelayedCalls : public ::testing::Test {
protected:
    // The root is static and owns the scenario with the pending calls, so a fresh root keeps calls
    // left by one test from firing in the next.
    void SetUp() override { HoxEngine::SetScenario(std::make_unique<HoxScenario>()); }
    void TearDown() override { HoxEngine::SetScenario(std::make_unique<HoxScenario>()); }

    void Frame(float seconds = 0.1f) {
        _runtime.Tick(seconds);
        HoxEngine::Execute();
    }

    Engine::Runtime _runtime;
    std::vector<std::string> _fired;
};

TEST_F(DelayedCalls, JoinsTheRootOnceAtPriorityMinusOne) {
    HoxDelayedCallScenario& scenario = HoxDelayed::Scenario();
    EXPECT_EQ(&HoxDelayed::Scenario(), &scenario);
    EXPECT_EQ(HoxEngine::Scenario().SystemsCount(), 1);
    EXPECT_EQ(scenario.Name(), "Delayed Call Scenario");
}

TEST_F(DelayedCalls, ZeroDelayFiresOnTheNextTickNotAtOnce) {
    HoxDelayed::Call(0.0f, [&] { _fired.push_back("a"); });
    EXPECT_TRUE(_fired.empty());
    Frame();
    EXPECT_EQ(_fired, std::vector<std::string>{"a"});
    Frame();
    EXPECT_EQ(_fired.size(), 1u);
    // A fired call is taken out of the scenario, so the count returns to 0.
    EXPECT_EQ(HoxDelayed::Scenario().Count(), 0);
}

TEST_F(DelayedCalls, SameFrameCallsFireInReverseOrderWithTheirArguments) {
    // Calls are walked from the last added to the first: 1 + 2 + 3 + 4 gives "10", then "second2",
    // then "first". The values after the action are kept with the call and handed over when it
    // fires.
    HoxDelayed::Call(0.1f, [&] { _fired.push_back("first"); });
    HoxDelayed::Call(0.1f, [&](const std::string& s, int n) { _fired.push_back(s + std::to_string(n)); },
                     std::string("second"), 2);
    HoxDelayed::Call(0.1f, [&](int a, int b, int c, int d) { _fired.push_back(std::to_string(a + b + c + d)); }, 1, 2,
                     3, 4);
    Frame(0.1f);
    EXPECT_EQ(_fired, (std::vector<std::string>{"10", "second2", "first"}));
}

struct ScaleCase {
    float timeScale;
    float delay;
    int framesOfTenthSecond;  // real-time frames until it fires (0: never within 20)
};

class DelayedUnderTimeScale : public DelayedCalls, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(DelayedUnderTimeScale, CountsScaledTime) {
    const ScaleCase c = GetParam();
    Engine::Time::SetTimeScale(c.timeScale);
    int firedAt = 0;
    int frame = 0;
    // The action reads frame by reference when it fires, so firedAt is the number of the frame in
    // progress. It stays 0 if nothing fires in 20 frames, which is how the zero-scale case is
    // expressed.
    HoxDelayed::Call(c.delay, [&] { firedAt = frame; });
    for (frame = 1; frame <= 20 && firedAt == 0; ++frame) Frame(0.1f);
    EXPECT_EQ(firedAt, c.framesOfTenthSecond);
}

// At scale 1 a frame adds 0.1, so 0.25 is reached on frame 3. At scale 3 it adds 0.3, enough for
// 0.25 at once and for 0.35 on frame 2. At scale 0.5 it adds 0.05, so 0.23 needs 5 frames. At
// scale 0 no time passes.
INSTANTIATE_TEST_SUITE_P(Scales, DelayedUnderTimeScale,
                         ::testing::Values(ScaleCase{1.0f, 0.25f, 3}, ScaleCase{3.0f, 0.25f, 1}, ScaleCase{3.0f, 0.35f, 2},
                                           ScaleCase{0.5f, 0.23f, 5}, ScaleCase{0.0f, 0.25f, 0}));

TEST_F(DelayedCalls, KillStopsTheCallAndLaterKillsDoNothing) {
    auto killed = HoxDelayed::Call(0.2f, [&] { _fired.push_back("killed"); });
    auto kept = HoxDelayed::Call(0.2f, [&] { _fired.push_back("kept"); });
    Frame();
    // Half of the 0.2 s has gone by, so this stops a call that is already counting.
    killed->Kill();
    Frame();
    Frame();
    EXPECT_EQ(_fired, std::vector<std::string>{"kept"});
    // One handle belongs to a call that has fired, the other to one already killed; Kill has to
    // accept both.
    kept->Kill();
    killed->Kill();
    EXPECT_EQ(HoxDelayed::Scenario().Count(), 0);
}

TEST_F(DelayedCalls, KillFromAnotherActionStopsACallDueLaterInTheSameWalk) {
    std::shared_ptr<DelayedCall> victim = HoxDelayed::Call(0.1f, [&] { _fired.push_back("victim"); });
    // Added last, so walked first.
    HoxDelayed::Call(0.1f, [&] {
        _fired.push_back("killer");
        victim->Kill();
    });
    // Both calls come due in this tick, so the victim's delay is already met when it is killed.
    // The second frame shows it was stopped and not merely postponed.
    Frame(0.1f);
    Frame(0.1f);
    EXPECT_EQ(_fired, std::vector<std::string>{"killer"});
    EXPECT_EQ(HoxDelayed::Scenario().Count(), 0);
}

TEST_F(DelayedCalls, CallAddedFromAnActionStartsCountingNextFrame) {
    HoxDelayed::Call(0.0f, [&] {
        _fired.push_back("outer");
        HoxDelayed::Call(0.0f, [&] { _fired.push_back("inner"); });
    });
    // The inner call has no delay left to wait for, yet it is not picked up by the walk that added
    // it. An action that queues itself again therefore runs once per frame instead of looping
    // within one tick.
    Frame();
    EXPECT_EQ(_fired, std::vector<std::string>{"outer"});
    Frame();
    EXPECT_EQ(_fired, (std::vector<std::string>{"outer", "inner"}));
}

// Runs after the delayed-call scenario (priority -1) in the root's walk.
class LowPrioritySystem : public ISystem, public IExecuteSystem {
public:
    void AddedToEngine() override {}
    void RemovedFromEngine() override {}
    void Execute() override { ++runs; }
    int runs = 0;
};

TEST_F(DelayedCalls, ThrowingActionCostsOnlyItself) {
    Engine::CaptureSink capture;
    Engine::Log::SetSink(&capture);
    LowPrioritySystem low;
    HoxEngine::Add(&low, -2);
    HoxDelayed::Call(0.1f, [&] { _fired.push_back("before"); });
    HoxDelayed::Call(0.1f, [] { throw std::runtime_error("boom"); });
    HoxDelayed::Call(0.1f, [&] { _fired.push_back("after"); });
    _runtime.Tick(0.1f);
    EXPECT_NO_THROW(HoxEngine::Execute());
    Engine::Log::SetSink(nullptr);
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "boom"));
    EXPECT_EQ(low.runs, 1);  // the rest of the frame's systems still ran
    // The system is a local of this test, so it has to leave the engine before it goes out of
    // scope.
    HoxEngine::Remove(&low);
    // The thrower sits between the two, so "before" firing after it shows that the walk went on
    // past the exception.
    EXPECT_EQ(_fired, (std::vector<std::string>{"after", "before"}));
    EXPECT_FALSE(HoxDelayed::Scenario().IsLocked());
    EXPECT_EQ(HoxDelayed::Scenario().Count(), 0);  // the thrower does not fire again

    HoxDelayed::Call(0.0f, [&] { _fired.push_back("later"); });
    EXPECT_EQ(HoxDelayed::Scenario().Count(), 1);  // added at once: not locked
    Frame();
    EXPECT_EQ(_fired.back(), "later");
}

TEST_F(DelayedCalls, ClearFromAnActionDropsTheRest) {
    HoxDelayed::Call(0.1f, [&] { _fired.push_back("dropped"); });
    HoxDelayed::Call(0.1f, [&] {
        _fired.push_back("clearer");
        HoxDelayed::Scenario().Clear();
    });
    // The clearing action was added last and runs first, while the other call is due in the same
    // walk and must not fire. The second frame shows that it is gone for good.
    Frame(0.1f);
    Frame(0.1f);
    EXPECT_EQ(_fired, std::vector<std::string>{"clearer"});
}

TEST_F(DelayedCalls, CallsWhileTheRootIsLockedShareOneScenario) {
    // The scenario made by the first call cannot join a locked root at once. The second call has
    // to find that waiting scenario; if it looked only at the joined systems it would make
    // another, and the count after the unlock would be 2.
    HoxEngine::Scenario().Lock();
    HoxDelayed::Call(0.0f, [&] { _fired.push_back("a"); });
    HoxDelayed::Call(0.0f, [&] { _fired.push_back("b"); });
    HoxEngine::Scenario().Unlock();
    EXPECT_EQ(HoxEngine::Scenario().SystemsCount(), 1);
    Frame();
    EXPECT_EQ(_fired, (std::vector<std::string>{"b", "a"}));
}

TEST_F(DelayedCalls, ReplacedRootGetsAFreshScenario) {
    auto call = HoxDelayed::Call(0.1f, [&] { _fired.push_back("old"); });
    HoxEngine::SetScenario(std::make_unique<HoxScenario>());
    call->Kill();  // the old scenario is gone; nothing dangles
    EXPECT_EQ(HoxDelayed::Scenario().Count(), 0);
    Frame();
    EXPECT_TRUE(_fired.empty());
}

}  // namespace
