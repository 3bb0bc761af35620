/*
 * Steps a Runtime at ten frames a second and compares tweened values, callback counts and handle
 * states with figures worked out by hand. A tween reads and writes its value through a getter and
 * a setter, first moves in the frame after its creation, and becomes inactive once it completes or
 * is killed. Where a tween may already have ended, the tests ask a TweenHandle instead of using a
 * reference. Tweens nested in a Sequence are driven by its timeline, not on their own. Variables
 * captured by the callbacks must outlive the frames that use them.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/text/CaptureSink.h"
#include "platform/math/Quaternion.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/motion/Sequence.h"
#include "platform/core/Time.h"
#include "platform/motion/Tween.h"
#include "platform/motion/TweenEngine.h"

using namespace Engine;

namespace {

// Ten frames a second, so one frame is 0.1 s of real time.
class TweenTest : public ::testing::Test {
protected:
    // SetUp runs after the members are constructed, so the runtime already exists when the rate is
    // set.
    void SetUp() override { Time::SetTargetFrameRate(10); }

    // The callbacks hold a pointer to the caller's variable, which must live as long as the tween
    // updates. No ease is set here, so a test that expects linear values has to ask for it on the
    // returned tween.
    Tweener<float>& FloatTween(float& value, float end, float duration) {
        float* p = &value;
        return Tween::To<float>([p] { return *p; }, [p](float v) { *p = v; }, end, duration);
    }

    Runtime runtime;
    CaptureSink log;
};

TEST_F(TweenTest, RunsFromTheStartValueToTheEndAndCompletesOnce) {
    float v = 2;
    int completed = 0, killed = 0;
    TweenHandle h = FloatTween(v, 4, 1).SetEase(Ease::Linear).OnComplete([&] { ++completed; }).OnKill([&] { ++killed; });
    EXPECT_FLOAT_EQ(v, 2);  // nothing moves before the next frame
    runtime.RunFrames(5);
    // Half of the one second has passed: 2 + 0.5 * (4 - 2) = 3.
    EXPECT_NEAR(v, 3, 1e-5f);
    EXPECT_TRUE(h.IsPlaying());
    runtime.RunFrames(5);
    EXPECT_FLOAT_EQ(v, 4);
    EXPECT_EQ(completed, 1);
    // OnKill also runs when a tween ends by completing, not just after a Kill().
    EXPECT_EQ(killed, 1);
    EXPECT_FALSE(h.IsActive());
    runtime.RunFrames(3);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(TweenEngine::Current().ActiveCount(), 0u);
}

// Creates its tween from within a frame, and just once: without the flag each Update would add
// another tween on the same value.
class Spawner : public Component {
public:
    float value = 0;
    bool spawned = false;
    void Update() override {
        if (spawned) return;
        spawned = true;
        float* p = &value;
        Tween::To<float>([p] { return *p; }, [p](float v) { *p = v; }, 1, 1).SetEase(Ease::Linear);
    }
};

TEST_F(TweenTest, ATweenCreatedDuringAFrameFirstMovesInTheNextOne) {
    auto* spawner = SceneObject::Create("spawner")->AddComponent<Spawner>();
    runtime.RunFrames(1);
    ASSERT_TRUE(spawner->spawned);
    // The tween was made during this frame and has not moved yet. The next frame gives it its
    // first 0.1 s.
    EXPECT_FLOAT_EQ(spawner->value, 0);
    runtime.RunFrames(1);
    EXPECT_NEAR(spawner->value, 0.1f, 1e-5f);
}

TEST_F(TweenTest, UnsetEasePlaysOutQuad) {
    float v = 0;
    FloatTween(v, 1, 1);
    runtime.RunFrames(5);
    // OutQuad at the half is 1 - (1 - 0.5)^2 = 0.75, where a linear tween would give 0.5.
    EXPECT_NEAR(v, 0.75f, 1e-5f);
}

TEST_F(TweenTest, YoyoLoopPlaysTheForwardLoopInReverse) {
    float v = 0;
    int completed = 0;
    FloatTween(v, 1, 1).SetEase(Ease::InQuad).SetLoops(2, LoopType::Yoyo).OnComplete([&] { ++completed; });
    runtime.RunFrames(8);
    EXPECT_NEAR(v, 0.64f, 1e-5f);  // forward at t = 0.8
    // This is 1.2 s, or 0.2 into the backward loop. Mirroring time gives 0.8^2 = 0.64; easing
    // afresh from 1 down to 0 would give 1 - 0.2^2 = 0.96 instead.
    runtime.RunFrames(4);
    EXPECT_NEAR(v, 0.64f, 1e-5f);  // backward at 0.2 into loop 2 mirrors t = 0.8
    EXPECT_EQ(completed, 0);
    runtime.RunFrames(8);
    EXPECT_NEAR(v, 0, 1e-5f);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, RestartAndIncrementalLoops) {
    float restart = 0, incremental = 0;
    FloatTween(restart, 1, 1).SetEase(Ease::Linear).SetLoops(3, LoopType::Restart);
    FloatTween(incremental, 1, 1).SetEase(Ease::Linear).SetLoops(3, LoopType::Incremental);
    // At 1.5 s both are halfway through loop 2. Restart begins again from 0 and shows 0.5, while
    // Incremental adds the finished loop and shows 1 + 0.5.
    runtime.RunFrames(15);
    EXPECT_NEAR(restart, 0.5f, 1e-4f);
    EXPECT_NEAR(incremental, 1.5f, 1e-4f);
    runtime.RunFrames(15);
    // The last Restart loop stays at its end value and does not jump back to 0. Incremental has
    // added up three loops of 1.
    EXPECT_FLOAT_EQ(restart, 1);
    EXPECT_FLOAT_EQ(incremental, 3);
}

TEST_F(TweenTest, EndlessLoopsNeverComplete) {
    float v = 0;
    bool completed = false;
    // A loop count of -1 repeats without end. The 100 frames cover 10 s, or 20 loops of 0.5 s.
    TweenHandle h = FloatTween(v, 1, 0.5f).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { completed = true; });
    runtime.RunFrames(100);
    EXPECT_TRUE(h.IsActive());
    EXPECT_FALSE(completed);
}

TEST_F(TweenTest, KillStopsWithoutCompletingAndHandlesGoInert) {
    float v = 0;
    int completed = 0, killed = 0;
    TweenHandle h = FloatTween(v, 1, 1).SetEase(Ease::Linear).OnComplete([&] { ++completed; }).OnKill([&] { ++killed; });
    runtime.RunFrames(3);
    // A plain Kill leaves the value where it is, about 0.3, and runs OnKill but not OnComplete.
    h.Kill();
    const float frozen = v;
    runtime.RunFrames(20);
    EXPECT_FLOAT_EQ(v, frozen);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(killed, 1);
    EXPECT_FALSE(h.IsActive());
    EXPECT_EQ(h.Get(), nullptr);
    // Every operation on a dead tween does nothing.
    h.Kill(true);
    h.Complete();
    h.Restart();
    h.Play();
    EXPECT_EQ(completed, 0);
    EXPECT_FLOAT_EQ(v, frozen);
}

TEST_F(TweenTest, KillWithCompleteAndCompleteJumpToTheEnd) {
    float a = 0, b = 0;
    int completed = 0;
    TweenHandle ha = FloatTween(a, 5, 1).OnComplete([&] { ++completed; });
    // Loops run forward, back, forward, so the end is 7. With two loops it would be the start
    // value, 0.
    TweenHandle hb = FloatTween(b, 7, 1).SetLoops(3, LoopType::Yoyo).OnComplete([&] { ++completed; });
    runtime.RunFrames(2);
    ha.Kill(true);
    // Complete skips all loops that are left and still runs OnComplete, as Kill(true) does.
    hb.Complete();
    EXPECT_FLOAT_EQ(a, 5);
    EXPECT_FLOAT_EQ(b, 7);  // three yoyo loops end forward
    EXPECT_EQ(completed, 2);
    EXPECT_FALSE(ha.IsActive());
    EXPECT_FALSE(hb.IsActive());
}

TEST_F(TweenTest, KillFromItsOwnUpdateCallbackNeverCompletes) {
    float v = 0;
    bool completed = false;
    // Declared before the tween is made because the update callback captures it by reference and
    // kills through it.
    TweenHandle h;
    // A duration of one frame makes the first update the last one too, so the kill falls in the
    // very update that would otherwise complete the tween.
    h = FloatTween(v, 1, 0.1f).OnUpdate([&] { h.Kill(); }).OnComplete([&] { completed = true; });
    runtime.RunFrames(3);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(h.IsActive());
}

TEST_F(TweenTest, IgnoreTimeScaleRunsWhileTheTimeScaleIsZero) {
    float real = 0, scaled = 0;
    bool realDone = false;
    // SetUpdate(true) puts this tween on unscaled time; the other one follows the time scale.
    FloatTween(real, 1, 1).SetEase(Ease::Linear).SetUpdate(true).OnComplete([&] { realDone = true; });
    TweenHandle hs = FloatTween(scaled, 1, 1).SetEase(Ease::Linear);
    Time::SetTimeScale(0);
    runtime.RunFrames(5);
    EXPECT_NEAR(real, 0.5f, 1e-5f);
    runtime.RunFrames(5);
    EXPECT_TRUE(realDone);
    EXPECT_FLOAT_EQ(scaled, 0);
    EXPECT_TRUE(hs.IsActive());
    Time::SetTimeScale(2);
    // Five frames at scale 2 add 5 * 0.1 * 2 = 1 s, the whole duration of the tween that had stood
    // still.
    runtime.RunFrames(5);
    EXPECT_FLOAT_EQ(scaled, 1);
}

TEST_F(TweenTest, StartValueIsReadWhenTheDelayEnds) {
    float v = 0, r = 0;
    FloatTween(v, 10, 1).SetEase(Ease::Linear).SetDelay(0.5f);
    FloatTween(r, 10, 1).SetEase(Ease::Linear).SetDelay(0.5f).SetRelative();
    runtime.RunFrames(3);
    EXPECT_FLOAT_EQ(v, 0);  // untouched during the delay
    // Changed at 0.3 s, while the delay still runs, so both tweens must start from 4 and not from
    // 0.
    v = 4;
    r = 4;
    runtime.RunFrames(7);  // 0.5 s into the tween
    // Halfway, the absolute tween is at 4 + (10 - 4) / 2 = 7. The relative one treats 10 as a
    // distance: 4 + 10 / 2 = 9, with its end at 14.
    EXPECT_NEAR(v, 7, 1e-4f);
    EXPECT_NEAR(r, 9, 1e-4f);
    runtime.RunFrames(5);
    EXPECT_FLOAT_EQ(v, 10);
    EXPECT_FLOAT_EQ(r, 14);
}

TEST_F(TweenTest, IntegerTweensStepThroughWholeValues) {
    int v = 0;
    std::vector<int> seen;
    Tween::To<int>([&] { return v; }, [&](int x) { v = x; seen.push_back(x); }, 10, 1).SetEase(Ease::Linear);
    runtime.RunFrames(10);
    ASSERT_EQ(seen.size(), 10u);
    // Values are rounded, not cut off, so a small floating-point error such as 2.9999 still gives
    // 3 and no step is lost or repeated.
    for (std::size_t i = 0; i < seen.size(); ++i) EXPECT_EQ(seen[i], static_cast<int>(i) + 1);
    // Halves go to the even neighbour.
    int h = 0;
    Tween::To<int>([&] { return h; }, [&](int x) { h = x; }, 5, 1).SetEase(Ease::Linear);
    runtime.RunFrames(5);
    // Half of 5 is 2.5, which lies between 2 and 3 and goes to 2.
    EXPECT_EQ(h, 2);
}

TEST_F(TweenTest, ColorAndVectorTweens) {
    Color c = Color::Black();
    Vector3 p{};
    Tween::To<Color>([&] { return c; }, [&](Color x) { c = x; }, Color::White(), 1).SetEase(Ease::Linear);
    Tween::To<Vector3>([&] { return p; }, [&](Vector3 x) { p = x; }, Vector3{2, 4, 6}, 1).SetEase(Ease::Linear);
    runtime.RunFrames(5);
    EXPECT_NEAR(c.g, 0.5f, 1e-5f);
    // Both end colours are opaque, so alpha has to stay at 1 while the other channels move.
    EXPECT_FLOAT_EQ(c.a, 1);
    EXPECT_NEAR(p.y, 2, 1e-5f);
}

TEST_F(TweenTest, TargetDestroyedStopsSilently) {
    SceneObject* object = SceneObject::Create("mover");
    Transform& t = object->GetTransform();
    bool completed = false;
    TweenHandle h = Tween::LocalMove(t, {0, 10, 0}, 1).OnComplete([&] { completed = true; });
    // The getter and setter here never touch the object. It is passed as the target, and that
    // alone ties the tween to its lifetime.
    TweenHandle fade = Tween::Fade(*object, [] { return 1.0f; }, [](float) {}, 0, 1);
    runtime.RunFrames(3);
    Destroy(object);
    // With the 3 frames before, this runs well past the duration of 1 s, so a tween that had
    // survived its target would have completed by now.
    runtime.RunFrames(20);  // the object's memory is gone after the first of these frames
    EXPECT_FALSE(h.IsActive());
    EXPECT_FALSE(fade.IsActive());
    EXPECT_FALSE(completed);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
}

TEST_F(TweenTest, KillByTargetKillsOnlyThatTargetsTweens) {
    Transform& a = SceneObject::Create("a")->GetTransform();
    Transform& b = SceneObject::Create("b")->GetTransform();
    TweenHandle m = Tween::LocalMove(a, {1, 0, 0}, 1);
    TweenHandle s = Tween::Scale(a, 2, 1);
    TweenHandle other = Tween::LocalMove(b, {1, 0, 0}, 1);
    // Tweens are matched by the address of their target, and the return value is the number
    // killed: the move and the scale on `a`, but not the move on `b`.
    EXPECT_EQ(TweenEngine::Kill(&a), 2);
    EXPECT_FALSE(m.IsActive());
    EXPECT_FALSE(s.IsActive());
    EXPECT_TRUE(other.IsActive());
}

TEST_F(TweenTest, ShortcutsMoveRotateAndScale) {
    Transform& t = SceneObject::Create("t")->GetTransform();
    t.SetLocalEulerAngles({0, 0, 350});
    // The three tweens run on one transform at the same time without conflict, as each writes a
    // different part of it.
    Tween::LocalRotate(t, {0, 0, 10}, 1).SetEase(Ease::Linear);
    Tween::Scale(t, 3, 1).SetEase(Ease::Linear);
    Tween::Move(t, {4, 0, 0}, 1).SetEase(Ease::Linear);
    runtime.RunFrames(5);
    // The shortest way from 350 to 10 passes 0, not 180.
    EXPECT_LT(Quaternion::Angle(t.LocalRotation(), Quaternion::Identity()), 0.01f);
    EXPECT_NEAR(t.LocalScale().x, 2, 1e-5f);
    EXPECT_NEAR(t.Position().x, 2, 1e-5f);
    runtime.RunFrames(5);
    EXPECT_LT(Quaternion::Angle(t.LocalRotation(), Quaternion::Euler(0, 0, 10)), 0.01f);
}

TEST_F(TweenTest, IncrementalRotationKeepsTurning) {
    Transform& t = SceneObject::Create("t")->GetTransform();
    Tween::LocalRotate(t, {0, 90, 0}, 1).SetEase(Ease::Linear).SetLoops(-1, LoopType::Incremental);
    // Each loop starts where the last one ended: 2.5 * 90 = 225 degrees. The check compares
    // rotations, not Euler angles, since one rotation can be written with different angles.
    runtime.RunFrames(25);  // 2.5 turns of 90 degrees
    EXPECT_LT(Quaternion::Angle(t.LocalRotation(), Quaternion::Euler(0, 225, 0)), 0.05f);
}

TEST_F(TweenTest, BlendableTweensAddUp) {
    Transform& t = SceneObject::Create("t")->GetTransform();
    // Each ScaleBy adds its own change to the scale instead of writing an absolute value, so two
    // of them can run on one transform without overwriting each other.
    Tween::ScaleBy(t, {0.5f, 0.5f, 0.5f}, 1).SetEase(Ease::Linear);
    Tween::ScaleBy(t, {0.25f, 0.25f, 0.25f}, 0.5f).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
    runtime.RunFrames(5);
    EXPECT_NEAR(t.LocalScale().x, 1 + 0.25f + 0.25f, 1e-5f);
    // The sum is 1.5 again but made up differently: the first tween now gives its full 0.5 and the
    // second is back at 0.
    runtime.RunFrames(5);
    EXPECT_NEAR(t.LocalScale().x, 1.5f, 1e-5f);  // the yoyo brought its share back
}

TEST_F(TweenTest, JumpArcsAboveTheStraightPath) {
    Transform& t = SceneObject::Create("t")->GetTransform();
    Tween::LocalJump(t, {4, 0, 0}, 2, 1, 1).SetEase(Ease::Linear);
    runtime.RunFrames(5);
    EXPECT_NEAR(t.LocalPosition().x, 2, 1e-5f);
    // Start and end are both at y = 0, so this height comes from the arc alone, which peaks at 2
    // halfway.
    EXPECT_NEAR(t.LocalPosition().y, 2, 1e-5f);
    runtime.RunFrames(5);
    EXPECT_NEAR(t.LocalPosition().y, 0, 1e-5f);
    EXPECT_NEAR(t.LocalPosition().x, 4, 1e-5f);
}

TEST_F(TweenTest, ZeroDurationEndsOnTheFirstUpdate) {
    float v = 0;
    bool completed = false;
    FloatTween(v, 3, 0).OnComplete([&] { completed = true; });
    // A tween without duration still waits for a frame; creating it does not write the end value.
    EXPECT_FLOAT_EQ(v, 0);
    runtime.RunFrames(1);
    EXPECT_FLOAT_EQ(v, 3);
    EXPECT_TRUE(completed);
}

TEST_F(TweenTest, AThrowingSetterIsLoggedAndKillsTheTween) {
    TweenHandle h = Tween::To<float>([] { return 0.0f; }, [](float) { throw std::runtime_error("widget gone"); }, 1, 1);
    // The first frame throws. The second one shows that the dead tween's setter is not called
    // again, as the log holds a single error.
    runtime.RunFrames(2);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "widget gone"));
    EXPECT_FALSE(h.IsActive());
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
}

TEST_F(TweenTest, PauseAndRestart) {
    float v = 0;
    TweenHandle h = FloatTween(v, 1, 1).SetEase(Ease::Linear);
    runtime.RunFrames(3);
    h.Pause();
    // Frames spent paused do not count: the value stays at 0.3, and two more frames after Play
    // bring it to 0.5.
    runtime.RunFrames(3);
    EXPECT_NEAR(v, 0.3f, 1e-5f);
    EXPECT_FALSE(h.IsPlaying());
    h.Play();
    runtime.RunFrames(2);
    EXPECT_NEAR(v, 0.5f, 1e-5f);
    // Restart writes the start value at once, without waiting for a frame.
    h.Restart();
    EXPECT_FLOAT_EQ(v, 0);
    runtime.RunFrames(1);
    EXPECT_NEAR(v, 0.1f, 1e-5f);
}

// ---------------------------------------------------------------- sequences

TEST_F(TweenTest, SequencePlacesAppendJoinInsertAndCallbacks) {
    float a = 0, b = 0, c = 0, d = 0;
    int called = 0;
    bool completed = false;
    Sequence& s = Sequence::Create();
    // Append places a tween at the end of the timeline, Join at the start of the one appended
    // before it, and Insert at a given time. The inserted tween ends at 1.5, inside the timeline,
    // so the duration stays 2.
    s.Append(FloatTween(a, 1, 1).SetEase(Ease::Linear))      // 0 .. 1
        .Join(FloatTween(b, 1, 0.5f).SetEase(Ease::Linear))  // 0 .. 0.5
        .Append(FloatTween(c, 1, 1).SetEase(Ease::Linear))   // 1 .. 2
        .Insert(0.5f, FloatTween(d, 1, 1).SetEase(Ease::Linear))  // 0.5 .. 1.5
        .AppendCallback([&] { ++called; });                // 2
    s.OnComplete([&] { completed = true; });
    EXPECT_FLOAT_EQ(s.Duration(), 2);
    // Taken before any frame runs, because the sequence is asked about after it has completed,
    // when `s` may no longer be used.
    TweenHandle h = s;

    runtime.RunFrames(5);  // 0.5
    EXPECT_NEAR(a, 0.5f, 1e-4f);
    EXPECT_NEAR(b, 1, 1e-4f);
    EXPECT_FLOAT_EQ(c, 0);
    EXPECT_NEAR(d, 0, 1e-4f);
    c = 5;  // c's start value is read when the timeline reaches it
    runtime.RunFrames(10);  // 1.5
    EXPECT_FLOAT_EQ(a, 1);
    // Halfway from the changed start value: 5 + (1 - 5) / 2 = 3.
    EXPECT_NEAR(c, 3, 1e-4f);
    EXPECT_NEAR(d, 1, 1e-4f);
    EXPECT_EQ(called, 0);
    runtime.RunFrames(5);  // 2
    EXPECT_FLOAT_EQ(c, 1);
    EXPECT_EQ(called, 1);
    EXPECT_TRUE(completed);
    EXPECT_FALSE(h.IsActive());
}

TEST_F(TweenTest, SequenceOfRotationsOnOneTransformChainsStartValues) {
    Transform& t = SceneObject::Create("launcher")->GetTransform();
    Sequence& s = Sequence::Create();
    // All three are created while the transform is at 0, but each must start from where the one
    // before it left off.
    s.Append(Tween::LocalRotate(t, {0, 0, 60}, 1).SetEase(Ease::Linear))
        .Append(Tween::LocalRotate(t, {0, 0, -60}, 2).SetEase(Ease::Linear))
        .Append(Tween::LocalRotate(t, {0, 0, 0}, 1).SetEase(Ease::Linear));
    runtime.RunFrames(10);
    EXPECT_LT(Quaternion::Angle(t.LocalRotation(), Quaternion::Euler(0, 0, 60)), 0.05f);
    // The time is now 2.5 s, or 1.5 s into the 2 s turn: 60 - 120 * 0.75 = -30. Had the start
    // value been read at creation, this would be 0 - 60 * 0.75 = -45.
    runtime.RunFrames(15);  // halfway back past 60 -> -60 is 0, then -30
    EXPECT_LT(Quaternion::Angle(t.LocalRotation(), Quaternion::Euler(0, 0, -30)), 0.05f);
    runtime.RunFrames(15);
    EXPECT_LT(Quaternion::Angle(t.LocalRotation(), Quaternion::Identity()), 0.05f);
}

TEST_F(TweenTest, SequenceIntervalsShiftTheTimeline) {
    float a = 0;
    int called = 0;
    Sequence& s = Sequence::Create();
    s.Append(FloatTween(a, 1, 1).SetEase(Ease::Linear)).AppendInterval(0.5f).AppendCallback([&] { ++called; });
    // Prepending moves everything already placed 0.2 s later, the callback included: 0.2 + 1 + 0.5
    // = 1.7.
    s.PrependInterval(0.2f);
    EXPECT_NEAR(s.Duration(), 1.7f, 1e-5f);
    runtime.RunFrames(2);
    EXPECT_NEAR(a, 0, 1e-5f);
    runtime.RunFrames(5);
    EXPECT_NEAR(a, 0.5f, 1e-4f);
    // This reaches 1.6 s, one frame short of the callback at the very end of the timeline.
    runtime.RunFrames(9);
    EXPECT_EQ(called, 0);
    runtime.RunFrames(1);
    EXPECT_EQ(called, 1);
}

TEST_F(TweenTest, SequenceLoopsRestartAndYoyo) {
    float r = 0, y = 0, z = 0;
    Sequence& restart = Sequence::Create();
    restart.Append(FloatTween(r, 1, 1).SetEase(Ease::Linear)).SetLoops(2, LoopType::Restart);
    Sequence& yoyo = Sequence::Create();
    yoyo.Append(FloatTween(y, 1, 1).SetEase(Ease::Linear))
        .Append(FloatTween(z, 1, 1).SetEase(Ease::Linear))
        .SetLoops(2, LoopType::Yoyo);
    // At 1.3 s the one-second sequence is 0.3 into its second loop, while the two-second one has
    // finished `y` and is 0.3 into `z`.
    runtime.RunFrames(13);
    EXPECT_NEAR(r, 0.3f, 1e-4f);
    EXPECT_FLOAT_EQ(y, 1);
    EXPECT_NEAR(z, 0.3f, 1e-4f);
    runtime.RunFrames(12);  // 2.5: yoyo runs back 0.5 s from the end
    EXPECT_NEAR(z, 0.5f, 1e-4f);
    // On the way back, 3.5 s mirrors to 4 - 3.5 = 0.5 on the timeline: `z` has been rewound to its
    // start and `y` is at its half.
    runtime.RunFrames(10);  // 3.5
    EXPECT_NEAR(z, 0, 1e-4f);
    EXPECT_NEAR(y, 0.5f, 1e-4f);
    runtime.RunFrames(5);
    EXPECT_NEAR(y, 0, 1e-4f);
}

TEST_F(TweenTest, KillingASequenceNeverCompletesItsChildren) {
    float a = 0;
    bool childCompleted = false, sequenceCompleted = false;
    Sequence& s = Sequence::Create();
    Tween& child = FloatTween(a, 1, 1).OnComplete([&] { childCompleted = true; });
    TweenHandle childHandle = child;
    s.Append(child).OnComplete([&] { sequenceCompleted = true; });
    TweenHandle h = s;
    runtime.RunFrames(3);
    childHandle.Kill();  // a nested tween is controlled through its sequence
    EXPECT_TRUE(childHandle.IsActive());
    // Killing the sequence takes its children along, and neither completes, although the frames
    // that follow exceed the child's duration.
    h.Kill();
    EXPECT_FALSE(childHandle.IsActive());
    runtime.RunFrames(20);
    EXPECT_FALSE(childCompleted);
    EXPECT_FALSE(sequenceCompleted);
}

TEST_F(TweenTest, SequenceRejectsStartedOrNestedTweens) {
    float a = 0, b = 0;
    Tween& started = FloatTween(a, 1, 1);
    runtime.RunFrames(1);
    // A tween that has already played a frame can no longer be placed on a timeline.
    EXPECT_THROW(Sequence::Create().Append(started), std::invalid_argument);
    Sequence& s = Sequence::Create();
    Tween& child = FloatTween(b, 1, 1);
    s.Append(child);
    // The child belongs to the first sequence, and a tween can have just one parent. Appending a
    // sequence to itself is refused as well.
    EXPECT_THROW(Sequence::Create().Append(child), std::invalid_argument);
    EXPECT_THROW(s.Append(s), std::invalid_argument);
}

TEST_F(TweenTest, RuntimeShutdownDropsPendingTweensWithoutCallbacks) {
    int callbacks = 0;
    {
        Runtime inner;
        Time::SetTargetFrameRate(10);
        // Declared after `inner` and therefore destroyed before it, so the shutdown must not run
        // the setter that writes here.
        float v = 0;
        Transform& t = SceneObject::Create("t")->GetTransform();
        Tween::LocalMove(t, {1, 1, 1}, 5).OnKill([&] { ++callbacks; }).OnComplete([&] { ++callbacks; });
        Sequence::Create().Append(FloatTween(v, 1, 5)).OnKill([&] { ++callbacks; });
        inner.RunFrames(2);
    }
    // A shutdown differs from a kill: the pending tweens are dropped without even running OnKill.
    EXPECT_EQ(callbacks, 0);
}

}  // namespace
