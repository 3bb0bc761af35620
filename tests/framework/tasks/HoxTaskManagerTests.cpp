/*
 * Checks the step queue of HoxTaskManager: its order, cycling, delays, pausing, killing and
 * restarting. Do hands out a manager, queueing a step starts it, and the task manager scenario
 * then ticks it until its queue has run out. Each Frame call moves the runtime on and then
 * executes the framework once, so the expected logs follow from counting frames. Steps append to
 * the shared _log, which makes order and repetition visible.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/core/HoxEngine.h"
#include "framework/core/HoxScenario.h"
#include "framework/tasks/HoxTaskManager.h"
#include "framework/tasks/HoxTaskManagerScenario.h"
#include "platform/core/Runtime.h"

using namespace Hoxmire;

namespace {

// A clean framework engine over a headless runtime; Frame() runs one engine frame, then the
// framework tick, as the start-up object does.
class TaskManagers : public ::testing::Test {
protected:
    // A new scenario before and after each test, so managers left running by one test are not
    // ticked in the next. The first test relies on this when it expects exactly one system.
    void SetUp() override { HoxEngine::SetScenario(std::make_unique<HoxScenario>()); }
    void TearDown() override { HoxEngine::SetScenario(std::make_unique<HoxScenario>()); }

    // seconds is the length of the frame that delay steps count: at the default of 0.1, a delay of
    // 0.5 s takes five frames.
    void Frame(float seconds = 0.1f) {
        _runtime.Tick(seconds);
        HoxEngine::Execute();
    }
    void Frames(int n, float seconds = 0.1f) {
        for (int i = 0; i < n; ++i) Frame(seconds);
    }
    // Returns the step instead of running it. The text is copied into the closure, because the
    // step runs frames after this call has returned.
    std::function<void()> Log(std::string what) {
        return [this, what] { _log.push_back(what); };
    }

    Engine::Runtime _runtime;
    std::vector<std::string> _log;
};

TEST_F(TaskManagers, OnceQueueRunsOneStepPerTickThenFinishesOnce) {
    auto manager = HoxTaskManager::Do(false);
    int finished = 0;
    manager->EventFinished.Subscribe([&](HoxTaskManager&) { _log.push_back("finished"); });
    // No Start call is needed: queueing the first step starts the manager, as the next check
    // shows.
    manager->InstantTask(Log("a")).InstantTask(Log("b")).OnComplete([&] { ++finished; });
    EXPECT_TRUE(manager->IsStarted());
    EXPECT_EQ(HoxTaskManager::Scenario().Name(), "Task Manager Scenario");
    EXPECT_EQ(HoxEngine::Scenario().SystemsCount(), 1);

    Frame();
    EXPECT_EQ(_log, std::vector<std::string>{"a"});
    Frame();
    EXPECT_EQ(_log, (std::vector<std::string>{"a", "b"}));
    // The queue is empty after two ticks, but the manager notices this on the third, and that is
    // when it reports the end and leaves the scenario.
    Frame();
    EXPECT_EQ(_log, (std::vector<std::string>{"a", "b", "finished"}));
    EXPECT_FALSE(manager->IsStarted());
    EXPECT_FALSE(HoxTaskManager::Scenario().Contains(manager.get())) << "a stopped manager leaves the scenario";
    Frames(3);
    EXPECT_EQ(finished, 1) << "the completion callback runs once";
}

TEST_F(TaskManagers, CycledQueueRepeatsTaskThenDelayForEver) {
    auto manager = HoxTaskManager::Do(true);
    int calls = 0;
    std::vector<int> startedAt;
    int frame = 0;
    manager->Task([&] {
        // Notes the frame at the first of each three calls. calls is already raised when the
        // return line tests it, so the third call gives 3 % 3 == 0 and ends the step.
        if (calls++ % 3 == 0) startedAt.push_back(frame);
        return calls % 3 == 0;  // finishes on its third tick
    }).Delay(0.5f, false);
    for (frame = 1; frame <= 20; ++frame) Frame(0.1f);
    // Three ticks of the task, five of the delay (0.5 s of 0.1 s frames), then the task again.
    EXPECT_EQ(startedAt, (std::vector<int>{1, 9, 17}));
    EXPECT_TRUE(manager->IsStarted());
    // At frame 20 the delay is under way and the task waits, so the count covers waiting steps and
    // leaves out the current one.
    EXPECT_EQ(manager->TaskCount(), 1);
}

TEST_F(TaskManagers, StepsIgnoringTheCycleRunOnceAndUrgentStepsGoFirst) {
    auto manager = HoxTaskManager::Do(true);
    // The flag true takes the step out of the cycle: it runs in the first round and is not queued
    // again.
    manager->InstantTask(Log("once"), true).InstantTask(Log("loop"));
    Frames(4);
    EXPECT_EQ(_log, (std::vector<std::string>{"once", "loop", "loop", "loop"}));

    // A cycled manager would go on writing "loop" into the log that the second half compares.
    manager->Kill();
    _log.clear();
    auto queue = HoxTaskManager::Do(false);
    queue->Task([&] { _log.push_back("current"); return true; }).InstantTask(Log("rest"));
    // The first step became current as soon as it was queued, so urgent steps go ahead of the
    // waiting ones but do not displace it. The six frames cover one for "current", two for the
    // delay, one for "urgent" and one for "rest".
    queue->UrgentDelay(0.2f, false).UrgentInstantTask(Log("urgent"));
    Frames(6);
    EXPECT_EQ(_log, (std::vector<std::string>{"current", "urgent", "rest"}));
}

TEST_F(TaskManagers, TypedTasksReceiveTheirArguments) {
    auto manager = HoxTaskManager::Do(false);
    manager->InstantTask<std::string, int>([&](std::string s, int n) { _log.push_back(s + std::to_string(n)); },
                                           std::string("x"), 5);
    // Five arguments, handed over at queueing time and passed to the step when it runs: 1 + 2 + 3
    // + 4 + 5 = 15.
    manager->Task<int, int, int, int, int>(
        [&](int a, int b, int c, int d, int e) {
            _log.push_back(std::to_string(a + b + c + d + e));
            return true;
        },
        1, 2, 3, 4, 5);
    Frames(3);
    EXPECT_EQ(_log, (std::vector<std::string>{"x5", "15"}));
}

TEST_F(TaskManagers, ManualManagerRunsOnlyWhenItsOwnerTicksIt) {
    auto manager = HoxTaskManager::Do(false);
    manager->SetUpdateMode(HoxTaskManager::UpdateMode::Manual);
    manager->InstantTask(Log("a"));
    Frames(3);
    EXPECT_TRUE(_log.empty());
    // In manual mode the scenario's ticks pass the manager by, and one direct call runs one step
    // at once.
    manager->Execute();
    EXPECT_EQ(_log, std::vector<std::string>{"a"});
    // Going back to Auto must put the manager on the scenario's list again, or nobody would tick
    // it.
    manager->SetUpdateMode(HoxTaskManager::UpdateMode::Auto);
    EXPECT_TRUE(HoxTaskManager::Scenario().Contains(manager.get()));
}

TEST_F(TaskManagers, PausedManagerHoldsItsStep) {
    auto manager = HoxTaskManager::Do(false);
    manager->InstantTask(Log("a"));
    manager->SetIsPaused(true);
    Frames(3);
    EXPECT_TRUE(_log.empty());
    manager->SetIsPaused(false);
    Frame();
    EXPECT_EQ(_log, std::vector<std::string>{"a"});
}

// The second frame ends the manager and takes it off the list. Queueing "b" starts it again, and
// it must then be listed once, since a double entry would tick it twice per frame.
TEST_F(TaskManagers, RestartedManagerIsListedOnce) {
    auto manager = HoxTaskManager::Do(false);
    manager->InstantTask(Log("a"));
    Frames(2);
    EXPECT_FALSE(manager->IsStarted());
    manager->InstantTask(Log("b"));
    EXPECT_EQ(HoxTaskManager::Scenario().Count(), 1);
    Frames(2);
    EXPECT_EQ(_log, (std::vector<std::string>{"a", "b"}));
}

TEST_F(TaskManagers, FireAndForgetQueueRunsToItsEnd) {
    // The handle from Do is gone at the end of this statement, so the manager must be kept alive
    // elsewhere until its queue is done. The final count of 0 shows that it is let go afterwards.
    HoxTaskManager::Do(false)->InstantTask(Log("a")).InstantTask(Log("b"));
    Frames(4);
    EXPECT_EQ(_log, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(HoxTaskManager::Scenario().Count(), 0);
}

// Mended: the delay counted by an abandoned delay step no longer shortens the next one.
TEST_F(TaskManagers, BreakAndKillDropTheDelayCountedSoFar) {
    auto manager = HoxTaskManager::Do(false);
    // If the 0.8 s already counted carried over, the 0.5 s delay would be over at once and "after"
    // would run within the four frames. Starting from zero it takes five frames, and "after" runs
    // in the sixth.
    manager->Delay(1.0f, false).Delay(0.5f, false).InstantTask(Log("after"));
    Frames(8);  // 0.8 s into the first delay
    manager->Break();
    Frames(4);  // 0.4 s: not yet through the second delay
    EXPECT_TRUE(_log.empty()) << "the second delay starts from zero";
    Frames(2);
    EXPECT_EQ(_log, std::vector<std::string>{"after"});

    _log.clear();
    auto killed = HoxTaskManager::Do(false);
    killed->Delay(1.0f, false);
    Frames(8);
    killed->Kill();
    // The killed manager is used again: queueing starts it, and its delay too must count from
    // zero.
    killed->Delay(0.5f, false).InstantTask(Log("after kill"));
    Frames(4);
    EXPECT_TRUE(_log.empty());
    Frames(2);
    EXPECT_EQ(_log, std::vector<std::string>{"after kill"});
}

// Mended: a killed manager keeps no step, so a later start does not run the old one again.
TEST_F(TaskManagers, KillDropsTheCurrentStepToo) {
    auto manager = HoxTaskManager::Do(false);
    int ticks = 0;
    // This step never reports that it is done, so nothing but Kill can remove it. Two frames give
    // two ticks, and the number must stay there.
    manager->Task([&] {
        ++ticks;
        return false;
    });
    manager->InstantTask(Log("queued"));
    Frames(2);
    manager->Kill();
    EXPECT_FALSE(manager->IsStarted());
    EXPECT_FALSE(manager->HasTask());
    EXPECT_EQ(manager->TaskCount(), 0);
    manager->InstantTask(Log("new"));
    Frames(3);
    EXPECT_EQ(ticks, 2) << "the killed step never runs again";
    EXPECT_EQ(_log, std::vector<std::string>{"new"});
}

// Mended: a start after a stop goes on with the interrupted step instead of skipping it.
TEST_F(TaskManagers, StopThenStartResumesTheInterruptedStep) {
    auto manager = HoxTaskManager::Do(false);
    // 0.3 s pass before the stop, and the five stopped frames do not count. After the start the
    // fourth and fifth tenth complete the delay, and the frame after that runs "after".
    manager->Delay(0.5f, false).InstantTask(Log("after"));
    Frames(3);
    manager->Stop();
    Frames(5);
    EXPECT_TRUE(_log.empty());
    manager->Start();
    Frames(1);
    EXPECT_TRUE(_log.empty()) << "the rest of the delay still runs";
    Frames(2);
    EXPECT_EQ(_log, std::vector<std::string>{"after"});
}

// Mended: a step queued after the last one finished, before the manager noticed, runs.
TEST_F(TaskManagers, StepQueuedAfterTheLastFinishedRuns) {
    auto manager = HoxTaskManager::Do(false);
    manager->InstantTask(Log("a"));
    Frame();  // a ran; the manager is still started with nothing current
    ASSERT_TRUE(manager->IsStarted());
    manager->InstantTask(Log("b"));
    Frames(3);
    EXPECT_EQ(_log, (std::vector<std::string>{"a", "b"}));
}

TEST_F(TaskManagers, KillAllStopsEveryListedManager) {
    auto a = HoxTaskManager::Do(true);
    auto b = HoxTaskManager::Do(true);
    a->InstantTask(Log("a"));
    b->InstantTask(Log("b"));
    // Called before any frame has run, so an empty log proves that neither first step was ever
    // executed.
    HoxTaskManager::Scenario().KillAll();
    EXPECT_EQ(HoxTaskManager::Scenario().Count(), 0);
    Frames(2);
    EXPECT_TRUE(_log.empty());
}

TEST_F(TaskManagers, StepThatKillsItsManagerDuringTheWalk) {
    auto manager = HoxTaskManager::Do(true);
    auto other = HoxTaskManager::Do(true);
    other->InstantTask(Log("other"));
    // The manager takes itself off the list while the scenario is walking it. The other one,
    // created later, must still be ticked in that same frame, hence two entries after two frames.
    manager->InstantTask([&] { manager->Kill(); });
    Frames(2);
    EXPECT_EQ(_log, (std::vector<std::string>{"other", "other"}));
    EXPECT_FALSE(manager->IsStarted());
}

}  // namespace
