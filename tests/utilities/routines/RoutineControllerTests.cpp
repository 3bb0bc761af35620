/*
 * Drives routines frame by frame through an Engine::Runtime and checks the states, step counts and
 * callbacks they leave behind. Each test starts work on the fixture's host or through Tasks, lets
 * it advance with RunFrames, then reads its counters. The runtime is a fixture member, so it
 * already exists when SetUp creates the host.
 */
#include "utilities/routines/RoutineController.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/text/CaptureSink.h"
#include "platform/text/Log.h"

using namespace Scorvale::Utilities;

namespace {

class Host : public Engine::Component {};

// The coroutine keeps a reference to steps, so the counter must outlive it. It suspends after its
// last step too and ends only when resumed once more.
Engine::Routine Count(int& steps, int total) {
    for (int i = 0; i < total; ++i) {
        ++steps;
        co_await Engine::NextFrame{};
    }
}

class RoutineControllerTest : public ::testing::Test {
protected:
    void SetUp() override { host = Engine::SceneObject::Create("Host")->AddComponent<Host>(); }
    Engine::Runtime runtime;
    Host* host = nullptr;
    int steps = 0;
};

TEST_F(RoutineControllerTest, PausedRoutinesHoldAndResumedOnesFinishOnce) {
    auto controller = RoutineExtensions::StartRoutineEx(*host, Count(steps, 3));
    int finished = 0;
    controller->onFinish.Subscribe([&](RoutineController& c) {
        EXPECT_EQ(c.state(), RoutineState::Finished);
        ++finished;
    });
    EXPECT_EQ(controller->state(), RoutineState::Running);
    // Starting runs the body up to its first co_await at once, before any frame.
    EXPECT_EQ(steps, 1);
    controller->Pause();
    // Five frames would be enough to finish all three steps, so an unchanged count shows that the
    // pause holds.
    runtime.RunFrames(5);
    EXPECT_EQ(steps, 1);
    controller->Resume();
    runtime.RunFrames(5);
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(finished, 1);
    EXPECT_THROW(controller->Resume(), std::logic_error);
}

TEST_F(RoutineControllerTest, InvalidChangesThrowNamingTheActionAndTheState) {
    // Built directly and never started, so it stays in Ready, where neither Pause nor Stop is
    // allowed.
    RoutineController controller(Count(steps, 1));
    try {
        controller.Pause();
        FAIL() << "no throw";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Can't pause a routine in state Ready");
    }
    EXPECT_THROW(controller.Stop(), std::logic_error);
    EXPECT_THROW(RoutineExtensions::StartRoutineEx(*host, Engine::Routine()), std::invalid_argument);
}

TEST_F(RoutineControllerTest, StoppingAPausedRoutineEndsItWithoutFinish) {
    auto controller = RoutineExtensions::StartRoutineEx(*host, Count(steps, 5));
    int finished = 0;
    controller->onFinish.Subscribe([&](RoutineController&) { ++finished; });
    controller->Pause();
    controller->Stop();
    runtime.RunFrames(10);
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(controller->state(), RoutineState::Finished);
    // The stopped routine must also leave the runtime, not just report Finished.
    EXPECT_EQ(runtime.RoutineCount(), 0u);
}

TEST_F(RoutineControllerTest, AWaitCallsBackOnlyWhileItsHostIsEnabled) {
    int called = 0;
    RoutineExtensions::StartWaitRoutine(*host, 0.5f, [&] { ++called; });
    // Forty frames at 60 a second are about 0.67 s, past the 0.5 s wait.
    runtime.RunFrames(40);
    EXPECT_EQ(called, 1);
    RoutineExtensions::StartWaitRoutine(*host, 0.5f, [&] { ++called; });
    host->SetEnabled(false);
    runtime.RunFrames(40);
    EXPECT_EQ(called, 1);
}

TEST_F(RoutineControllerTest, RunWithDelayWaitsRealTimeAndLogsWhatTheActionThrows) {
    Engine::CaptureSink log;
    Engine::Log::SetSink(&log);
    // At this scale 20 frames are a full second of game time, so an action still waiting then
    // proves that the delay ignores the scale.
    Engine::Time::SetTimeScale(3);
    int ran = 0;
    Tasks::RunWithDelay(0.5f, [&] { ++ran; });
    Tasks::RunWithDelay(0.5f, [] { throw std::runtime_error("boom"); });
    runtime.RunFrames(20);  // 1/3 s of real time at 60 frames a second
    EXPECT_EQ(ran, 0);
    runtime.RunFrames(20);
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Task Run> boom tm: 0.5"));
    // The time scale and the sink are set through static calls and log is a local, so both are put
    // back before the test ends.
    Engine::Time::SetTimeScale(1);
    Engine::Log::SetSink(nullptr);
}

}  // namespace
