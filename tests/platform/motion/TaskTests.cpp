/*
 * Starts small coroutines, steps a Runtime frame by frame and checks when each await resumes,
 * fails or is cancelled. A coroutine runs at once up to its first unfinished await; after that a
 * frame, a cancelled token or a completion source resumes it. The helpers report through
 * references or pointers to a test's locals, so these must stay valid for as long as the coroutine
 * may write to them. The fixture's log sink shows which failures were reported as errors.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/motion/CancellationToken.h"
#include "platform/text/CaptureSink.h"
#include "platform/core/Runtime.h"
#include "platform/motion/Task.h"
#include "platform/motion/TaskCompletionSource.h"
#include "platform/motion/TaskDelay.h"
#include "platform/motion/TaskLoop.h"
#include "platform/core/Time.h"
#include "platform/motion/WhenAll.h"

using namespace Engine;

namespace {

class TaskTest : public ::testing::Test {
protected:
    // Members are destroyed in reverse order, so the sink goes before the runtime shuts down.
    Runtime runtime;  // 60 frames a second
    CaptureSink log;
};

// The token is taken by value and so lives in the coroutine frame, while `done` refers to the
// caller's variable. A cancelled delay throws out of the co_await, which leaves `done` false.
Task<> DelayThenMark(float seconds, bool& done, CancellationToken token = {}) {
    co_await Delay(seconds, token);
    done = true;
}

Task<> RealDelayThenMark(float seconds, bool& done) {
    co_await DelayRealtime(seconds);
    done = true;
}

TEST_F(TaskTest, DelayCountsScaledTimeUnderTimeScaleThree) {
    Time::SetTimeScale(3);
    bool done = false;
    Task<> t = DelayThenMark(0.5f, done);
    // Each frame adds 3/60 = 0.05 s of scaled time, so frame 10 is the first to reach 0.5 s.
    // Reaching the length is enough; it need not be passed.
    runtime.RunFrames(9);  // 0.15 s real, 0.45 s scaled
    EXPECT_FALSE(done);
    runtime.RunFrames(1);  // 1/6 s real, 0.5 s scaled
    EXPECT_TRUE(done);
    EXPECT_TRUE(t.IsCompleted());
}

TEST_F(TaskTest, ScaledDelayNeverEndsAtTimeScaleZeroButRealtimeDoes) {
    Time::SetTimeScale(0);
    bool scaled = false, real = false;
    Task<> a = DelayThenMark(0.1f, scaled);
    Task<> b = RealDelayThenMark(0.1f, real);
    runtime.RunFrames(120);
    EXPECT_FALSE(scaled);
    EXPECT_TRUE(real);
    // After 2 s of real time the realtime delay has left the loop, and only the scaled one still
    // waits.
    EXPECT_EQ(TaskLoop::Current().PendingCount(), 1u);
}

// Even a delay of zero suspends: it does not finish inside the call that starts it.
TEST_F(TaskTest, DelayBegunInAFrameCountsFromTheNextFrame) {
    bool done = false;
    Task<> t = DelayThenMark(0, done);
    EXPECT_FALSE(done);
    runtime.RunFrames(1);
    EXPECT_TRUE(done);
}

Task<> NextFrameTwice(int& steps) {
    co_await NextFrameAsync();
    ++steps;
    // This await begins while a frame is resuming the coroutine. It has to wait for the following
    // frame, or both steps would fall into one.
    co_await NextFrameAsync();
    ++steps;
}

TEST_F(TaskTest, NextFrameResumesOncePerFrame) {
    int steps = 0;
    Task<> t = NextFrameTwice(steps);
    runtime.RunFrames(1);
    EXPECT_EQ(steps, 1);
    runtime.RunFrames(1);
    EXPECT_EQ(steps, 2);
}

// Catching the cancellation here lets the coroutine end normally, so `outcome` tells which way the
// wait ended.
Task<> WaitOrNoteCancel(float seconds, CancellationToken token, std::string& outcome) {
    try {
        co_await Delay(seconds, token);
        outcome = "elapsed";
    } catch (const OperationCanceled&) {
        outcome = "canceled";
    }
}

TEST_F(TaskTest, CancellingEndsTheDelayWithOperationCanceledAtOnce) {
    CancellationTokenSource source;
    std::string outcome;
    Task<> t = WaitOrNoteCancel(10, source.Token(), outcome);
    runtime.RunFrames(3);
    EXPECT_EQ(outcome, "");
    // The coroutine resumes inside Cancel(), as `outcome` changes without another frame. The delay
    // also leaves the loop at once instead of staying until its 10 s are up.
    source.Cancel();
    EXPECT_EQ(outcome, "canceled");
    EXPECT_TRUE(t.IsCompleted());
    EXPECT_EQ(TaskLoop::Current().PendingCount(), 0u);
    source.Cancel();  // a second cancel does nothing
    runtime.RunFrames(1);
}

Task<> WaitOnSource(CancellationTokenSource& source, std::string& outcome) {
    try {
        // The token is a temporary, which lives until the full expression ends and thus across the
        // suspension. The source is only referenced, so the caller must keep it alive.
        co_await Delay(10, source.Token());
        outcome = "elapsed";
    } catch (const OperationCanceled&) {
        outcome = "canceled";
    }
}

TEST_F(TaskTest, ATokenMadeInsideTheAwaitExpressionCancelsToo) {
    CancellationTokenSource source;
    std::string outcome;
    Task<> t = WaitOnSource(source, outcome);
    runtime.RunFrames(2);
    source.Cancel();
    EXPECT_EQ(outcome, "canceled");
}

TEST_F(TaskTest, AnAlreadyCancelledTokenEndsTheDelayImmediately) {
    CancellationTokenSource source;
    source.Cancel();
    Task<> d = Delay(1, source.Token());
    EXPECT_TRUE(d.IsCompleted());
    EXPECT_TRUE(d.IsCanceled());
    EXPECT_THROW(d.GetResult(), OperationCanceled);
}

TEST_F(TaskTest, CancelledTaskPropagatesThroughAwaitersAndIsNotLogged) {
    CancellationTokenSource source;
    bool done = false;
    Task<> t = DelayThenMark(5, done, source.Token());
    // Forget gives up the handle, so nothing is left to observe the result. An exception would be
    // logged in this state, but a cancellation is not an error.
    std::move(t).Forget();
    source.Cancel();
    EXPECT_FALSE(done);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

Task<> ThrowNextFrame() {
    co_await NextFrameAsync();
    throw std::runtime_error("boom in the background");
}

Task<> ThrowAtOnce() {
    throw std::runtime_error("boom at once");
    // Never reached, but it makes this function a coroutine. Without it the exception would leave
    // the call itself instead of being stored in the task.
    co_return;
}

TEST_F(TaskTest, FireAndForgetLogsItsException) {
    Forget(ThrowNextFrame());
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    runtime.RunFrames(1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "boom in the background"));
    // This task has already failed when it is handed over, so the log entry is written within the
    // call. The first one failed later, during a frame; the count of 2 shows that each was logged
    // once.
    Forget(ThrowAtOnce());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "boom at once"));
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
}

TEST_F(TaskTest, AnObservedFailureIsNotLoggedAgain) {
    {
        // The inner block destroys the task before the log is counted, so an error reported on
        // destruction would show up.
        Task<> t = ThrowAtOnce();
        EXPECT_TRUE(t.IsFaulted());
        EXPECT_THROW(t.GetResult(), std::runtime_error);
    }
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

Task<int> Compute(float seconds, int value) {
    co_await Delay(seconds);
    co_return value;
}

Task<> SumOfAll(std::vector<int>& out) {
    std::vector<Task<int>> tasks;
    // The tasks finish in the order 2, 3, 1, while the results must follow their places in the
    // vector: 1, 2, 3.
    tasks.push_back(Compute(0.3f, 1));
    tasks.push_back(Compute(0.1f, 2));
    tasks.push_back(Compute(0.2f, 3));
    out = co_await WhenAll(std::move(tasks));
}

TEST_F(TaskTest, WhenAllWaitsForTheLastAndKeepsTheOrder) {
    std::vector<int> results;
    Task<> t = SumOfAll(results);
    // At 0.25 s two of the three are done; the 0.3 s one ends within the next 0.1 s.
    runtime.RunSeconds(0.25f);
    EXPECT_FALSE(t.IsCompleted());
    runtime.RunSeconds(0.1f);
    ASSERT_TRUE(t.IsCompleted());
    EXPECT_EQ(results, (std::vector<int>{1, 2, 3}));
}

Task<> FailAfter(float seconds) {
    co_await Delay(seconds);
    throw std::runtime_error("one failed");
}

TEST_F(TaskTest, WhenAllFailsAsSoonAsOneFails) {
    bool slowDone = false;
    Task<> all = WhenAll(FailAfter(0.1f), DelayThenMark(1, slowDone));
    runtime.RunSeconds(0.2f);
    ASSERT_TRUE(all.IsFaulted());
    EXPECT_THROW(all.GetResult(), std::runtime_error);
    // The failure came at 0.1 s, but the slow task still needs its full second, which is over by
    // 1.2 s in total.
    runtime.RunSeconds(1);
    EXPECT_TRUE(slowDone);  // the others run on
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(TaskTest, WhenAllOfNothingIsCompleted) {
    // With no child to finish later, nothing could ever complete this task, so it must be complete
    // from the start.
    Task<> t = WhenAll(std::vector<Task<>>{});
    EXPECT_TRUE(t.IsCompleted());
}

// The source is passed by value, yet the copy shares its state with the caller's: setting a result
// on the original resumes this coroutine.
Task<> RecordAround(TaskCompletionSource<int> source, std::vector<std::string>& trace) {
    trace.push_back("before");
    const int v = co_await source.GetTask();
    trace.push_back("got " + std::to_string(v));
}

TEST_F(TaskTest, TasksStartAtOnceAndResumeSynchronouslyOnCompletion) {
    TaskCompletionSource<int> source;
    std::vector<std::string> trace;
    Task<> t = RecordAround(source, trace);
    EXPECT_EQ(trace, (std::vector<std::string>{"before"}));  // eager
    trace.push_back("set");
    // The awaiter runs inside TrySetResult, which puts "got 7" before "after set". The first
    // result stands, so a later attempt returns false.
    EXPECT_TRUE(source.TrySetResult(7));
    trace.push_back("after set");
    EXPECT_EQ(trace, (std::vector<std::string>{"before", "set", "got 7", "after set"}));
    EXPECT_FALSE(source.TrySetResult(8));
}

Task<> AwaitOrNote(Task<int> task, std::string& outcome) {
    try {
        outcome = std::to_string(co_await std::move(task));
    } catch (const OperationCanceled&) {
        outcome = "canceled";
    }
}

TEST_F(TaskTest, ADroppedCompletionSourceCancelsItsAwaiters) {
    std::string outcome;
    Task<> t;
    {
        TaskCompletionSource<int> source;
        // Only the task is passed on, so no copy of the source survives the block, and its end
        // cancels the wait.
        t = AwaitOrNote(source.GetTask(), outcome);
    }
    EXPECT_EQ(outcome, "canceled");
    EXPECT_TRUE(t.IsCompleted());
}

TEST_F(TaskTest, AwaitingACompletedTaskAgainGivesTheResultAgain) {
    TaskCompletionSource<int> source;
    Task<int> task = source.GetTask();
    source.TrySetResult(4);
    // Reading a result does not use it up. A default-made task has none to give and throws
    // logic_error instead.
    EXPECT_EQ(task.GetResult(), 4);
    EXPECT_EQ(task.GetResult(), 4);
    EXPECT_THROW(Task<int>().GetResult(), std::logic_error);
}

// Counts live instances through a shared counter. Copying is deleted, so each increment is matched
// by exactly one decrement.
struct Counted {
    int* alive;
    explicit Counted(int* a) : alive(a) { ++*alive; }
    ~Counted() { --*alive; }
    Counted(const Counted&) = delete;
    Counted& operator=(const Counted&) = delete;
};

Task<> HoldWhileWaiting(int* alive, std::string* outcome) {
    Counted c(alive);
    try {
        co_await Delay(100);
        *outcome = "elapsed";
    } catch (const OperationCanceled&) {
        *outcome = "canceled";
    }
}

TEST(TaskShutdown, PendingDelaysAreCancelledAndTheirFramesFreed) {
    int alive = 0;
    std::string outcome;
    {
        Runtime runtime;
        Forget(HoldWhileWaiting(&alive, &outcome));
        Task<> kept = HoldWhileWaiting(&alive, &outcome);
        runtime.RunFrames(3);
        EXPECT_EQ(alive, 2);
        // `kept` outlives the runtime's loop; it must still be safe to destroy afterwards.
        std::move(kept).Forget();
    }
    // Zero shows that both coroutines' locals were destroyed. The outcome is written in the catch
    // block, so they were resumed with the cancellation and not merely discarded.
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(outcome, "canceled");
}

}  // namespace
