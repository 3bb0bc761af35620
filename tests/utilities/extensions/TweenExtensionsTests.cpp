/*
 * Tests counting texts, shaking and awaited delays by running a set number of frames. At ten
 * frames a second each frame is 0.1 s, so a tween of one second takes about ten frames. Frames
 * advance only when a test runs them, which lets it look at the state between two steps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/motion/CancellationToken.h"
#include "platform/text/CaptureSink.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/motion/Task.h"
#include "platform/core/Time.h"
#include "platform/ui/canvas/UIText.h"
#include "utilities/extensions/AsyncEx.h"
#include "utilities/extensions/TweenExtensions.h"

using namespace Scorvale::Utilities;

namespace {

// Ten frames a second.
class TweenExtensionsTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Time::SetTargetFrameRate(10); }
    // The time scale is global and one test raises it to 3, so it is set back for the tests that
    // follow.
    void TearDown() override { Engine::Time::SetTimeScale(1); }
    Engine::Runtime runtime;
    Engine::CaptureSink log;
};

TEST_F(TweenExtensionsTest, CountingTextStartsAtTheInitialValueInWholeSteps) {
    Engine::UIText* text = Engine::SceneObject::Create("Label")->AddComponent<Engine::UIText>();
    // A text unlike the start value shows that the count begins at the given 0 and not at what the
    // label held.
    text->SetText("99");
    std::vector<std::string> shown;
    TweenExtensions::DOTextInt(*text, 0, 10, 1).SetEase(Engine::Ease::Linear).OnUpdate([&] {
        shown.push_back(text->Text());
    });
    // One frame more than the ten needed, so that rounding in the summed times cannot leave the
    // tween unfinished.
    runtime.RunFrames(11);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), "10");
    for (const std::string& s : shown) EXPECT_EQ(s.find('.'), std::string::npos) << s;
    EXPECT_EQ(shown.front(), "1");  // one tenth in after the first frame

    TweenExtensions::DOTextInt(*text, 0, 10, 1, [](int v) { return "x" + std::to_string(v); });
    runtime.RunFrames(11);
    EXPECT_EQ(text->Text(), "x10");
}

TEST_F(TweenExtensionsTest, ShakeStepsReturnToTheStartAndCallBack) {
    Engine::SceneObject* o = Engine::SceneObject::Create("Box");
    int calls = 0;
    TweenExtensions::DOShake(o->GetTransform(), 1, [&] { ++calls; }, 1, 0);
    EXPECT_EQ(calls, 1);  // no step: at once

    TweenExtensions::DOShake(o->GetTransform(), 1, [&] { ++calls; }, 2, 2);
    runtime.RunFrames(15);
    // One call came from the shake without steps and one from this shake, so a shake calls back
    // once and not once per step.
    EXPECT_EQ(calls, 2);
    const Engine::Vector3 s = o->GetTransform().LocalScale();
    EXPECT_NEAR(s.x, 1, 1e-4f);
    EXPECT_NEAR(s.y, 1, 1e-4f);
}

TEST_F(TweenExtensionsTest, ShakeOfADestroyedObjectStillCallsBack) {
    Engine::SceneObject* o = Engine::SceneObject::Create("Box");
    int calls = 0;
    TweenExtensions::DOShake(o->GetTransform(), 1, [&] { ++calls; }, 1, 3);
    runtime.RunFrames(2);
    // Destroyed 0.2 s into the shake. The callback has to come all the same, or code waiting for
    // it would never go on.
    Engine::Destroy(o);
    runtime.RunFrames(5);
    EXPECT_EQ(calls, 1);
}

// State stays 0 while waiting, becomes 1 when the delay ends and 2 when it is cancelled. It is
// held by reference, so the caller's variable has to outlive the task.
Engine::Task<void> Wait(float seconds, Engine::CancellationToken token, int& state) {
    try {
        co_await AsyncEx::Delay(seconds, token);
        state = 1;
    } catch (const Engine::OperationCanceled&) {
        state = 2;
    }
}

TEST_F(TweenExtensionsTest, DelayRunsInScaledTimeAndEndsOnCancellation) {
    Engine::Time::SetTimeScale(3);
    int state = 0;
    auto task = Wait(0.5f, {}, state);
    runtime.RunFrames(1);
    EXPECT_EQ(state, 0);  // 0.3 s of game time
    runtime.RunFrames(1);
    EXPECT_EQ(state, 1);  // 0.6 s of game time after 0.2 s of real time

    Engine::CancellationTokenSource source;
    int cancelled = 0;
    auto waiting = Wait(10, source.Token(), cancelled);
    runtime.RunFrames(1);
    source.Cancel();
    // No frame runs after Cancel, so the waiting coroutine is resumed inside that call.
    EXPECT_EQ(cancelled, 2);

    Engine::CancellationTokenSource early;
    early.Cancel();
    int atOnce = 0;
    auto already = Wait(1, early.Token(), atOnce);
    // A token cancelled beforehand ends the delay as soon as the coroutine starts, without a
    // frame.
    EXPECT_EQ(atOnce, 2);
}

}  // namespace
