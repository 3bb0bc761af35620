/*
 * Drives the clip player mostly by hand: Advance moves time by an exact amount, and the tests then
 * read the x of one part and the list of raised events. A clip goes in through Play, which returns
 * the state that carries its time, speed and end callback. Several states can be alive during a
 * fade, and their poses are mixed by weight. The tests also guard the saving of work at rest,
 * where an unchanged pose is not written again. The tests at the end cover sampling a track, the
 * frame loop and curves.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimationCurve.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

using namespace Engine;

namespace {

// A clip that moves "Arm" from x 0 to x 1 over its length, with events at the given times.
std::shared_ptr<AnimationClip> MakeClip(float length, bool loop, std::vector<float> eventTimes, std::string name = "c") {
    // In a clip one second long, x equals the time in seconds, so a position read from the arm
    // tells the clip's time. Each event carries its index as its number, which lets the tests see
    // which events were raised and in what order.
    auto clip = std::make_shared<AnimationClip>();
    clip->SetName(std::move(name));
    clip->SetLength(length);
    clip->SetLoop(loop);
    ClipTrack track;
    track.part = "Arm";
    track.keys = {{0, {0, 0, 0}, {0, 0, 0}}, {length, {1, 0, 0}, {0, 0, 90}}};
    clip->SetTracks({track});
    std::vector<ClipEvent> events;
    for (std::size_t i = 0; i < eventTimes.size(); ++i)
        events.push_back({eventTimes[i], "Attack", static_cast<int>(i)});
    clip->SetEvents(std::move(events));
    return clip;
}

class ClipPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = SceneObject::Create("Figure");
        player = root->AddComponent<ClipPlayer>();
        arm = SceneObject::Create("Arm");
        arm->GetTransform().SetParent(&root->GetTransform(), false);
        // Subscribed before any clip plays, so an event at time 0 is caught as well.
        player->EventClipEvent.Subscribe([this](const ClipEvent& e) { raised.push_back(e.intParameter); });
    }
    [[nodiscard]] float ArmX() const { return arm->GetTransform().LocalPosition().x; }

    Runtime runtime;
    SceneObject* root = nullptr;
    SceneObject* arm = nullptr;
    ClipPlayer* player = nullptr;
    std::vector<int> raised;
};

TEST_F(ClipPlayerTest, PosesThePartAndRaisesEachEventOncePerPass) {
    auto clip = MakeClip(1.0f, false, {0.0f, 0.25f, 0.5f});
    int ends = 0;
    player->Play(clip)->SetOnEnd([&] { ++ends; });
    // The step from 0 to 0.1 raises the event at 0, so the start of a clip counts as passed on the
    // first step.
    player->Advance(0.1f);
    EXPECT_NEAR(ArmX(), 0.1f, 1e-4f);
    EXPECT_EQ(raised, (std::vector<int>{0}));
    player->Advance(0.4f);  // reaches 0.5 exactly: the event at 0.5 is passed
    EXPECT_EQ(raised, (std::vector<int>{0, 1, 2}));
    // Goes far beyond the end: the time would be 2.5 in a clip of length 1. The pose is held at x
    // 1 and the end is reported once. The further step below raises nothing more.
    player->Advance(2.0f);
    EXPECT_NEAR(ArmX(), 1.0f, 1e-4f);  // held at the last pose
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(player->CurrentState()->Ended());
    player->Advance(1.0f);
    EXPECT_EQ(raised.size(), 3u);
    EXPECT_EQ(ends, 1);
}

TEST_F(ClipPlayerTest, ALoopedClipRaisesItsEventsOnEveryLoop) {
    auto clip = MakeClip(0.5f, true, {0.2f});
    int ends = 0;
    player->Play(clip)->SetOnEnd([&] { ++ends; });
    // A single step covers two whole loops of 0.5 s and 0.3 s of a third. The event at 0.2 is
    // raised in each, and the time left over is 1.3 - 1.0 = 0.3.
    player->Advance(1.3f);  // 0.2, 0.7, 1.2
    EXPECT_EQ(raised.size(), 3u);
    EXPECT_EQ(ends, 1);  // the callback runs once
    EXPECT_NEAR(player->CurrentState()->Time(), 0.3f, 1e-4f);
}

TEST_F(ClipPlayerTest, SpeedScalesTheClipAndPlayingAnEndedClipStartsItAgain) {
    auto clip = MakeClip(1.0f, false, {0.9f});
    ClipState* state = player->Play(clip);
    state->SetSpeed(2);
    // At double speed, half a second covers the whole clip, passing the event at 0.9 and the end.
    player->Advance(0.5f);
    EXPECT_TRUE(state->Ended());
    EXPECT_EQ(raised.size(), 1u);
    // The same clip has ended, so playing it starts from time 0 instead of keeping the held pose,
    // and its event is raised a second time.
    player->Play(clip);
    EXPECT_FLOAT_EQ(player->CurrentState()->Time(), 0);
    player->Advance(0.95f);
    EXPECT_EQ(raised.size(), 2u);
}

TEST_F(ClipPlayerTest, AFadeMixesTheClipsAndOnlyTheCurrentOneCallsOut) {
    auto strike = MakeClip(1.0f, false, {0.5f}, "strike");
    auto idle = std::make_shared<AnimationClip>();
    idle->SetLength(1);
    idle->SetLoop(true);
    ClipTrack still;
    still.part = "Arm";
    // A single key holds x -1 at every time, so any movement seen during the fade comes from the
    // strike or from the weights.
    still.keys = {{0, {-1, 0, 0}, {0, 0, 0}}};
    idle->SetTracks({still});
    bool strikeEnded = false;
    player->Play(strike)->SetOnEnd([&] { strikeEnded = true; });
    player->Advance(0.2f);
    // From here on the idle clip is the current one. The strike lives on just to be mixed in while
    // its weight falls.
    player->Play(idle, 0.4f);
    EXPECT_EQ(player->StateCount(), 2u);
    player->Advance(0.2f);  // half way: strike at x 0.4 weight 0.5, idle at -1 weight 0.5
    EXPECT_NEAR(ArmX(), (0.4f - 1.0f) / 2, 0.05f);
    // The fade of 0.4 s ends during this step and the strike is dropped, leaving one state. Its
    // event at 0.5 lies within the step but is not raised, because the strike is no longer the
    // current clip.
    player->Advance(0.5f);  // the strike passes its event and its end while fading out
    EXPECT_TRUE(raised.empty());
    EXPECT_FALSE(strikeEnded);
    EXPECT_EQ(player->StateCount(), 1u);
    EXPECT_NEAR(ArmX(), -1.0f, 1e-4f);
}

TEST_F(ClipPlayerTest, ACalloutThatPlaysAnotherClipStopsTheWalkOverTheOldOne) {
    auto strike = MakeClip(1.0f, false, {0.2f, 0.4f});
    auto other = MakeClip(1.0f, false, {}, "other");
    // Changes the current clip while the player is still walking over the events of the old one.
    // The step to 0.5 passes both 0.2 and 0.4, but after the first event the strike has been
    // replaced, so the second must not be raised.
    player->EventClipEvent.Subscribe([&](const ClipEvent&) { player->Play(other); });
    player->Play(strike);
    player->Advance(0.5f);
    EXPECT_EQ(raised, (std::vector<int>{0}));
    EXPECT_EQ(&player->CurrentState()->Clip(), other.get());
}

TEST_F(ClipPlayerTest, StopEndsEveryClipAndKeepsThePose) {
    player->Play(MakeClip(1.0f, false, {0.8f}));
    player->Advance(0.5f);
    player->Stop();
    EXPECT_EQ(player->CurrentState(), nullptr);
    // With no state left the step has nothing to move: the arm stays at x 0.5 and the event at 0.8
    // is never reached.
    player->Advance(1.0f);
    EXPECT_NEAR(ArmX(), 0.5f, 1e-4f);
    EXPECT_TRUE(raised.empty());
}

TEST_F(ClipPlayerTest, APartReplacedWhilePlayingIsPosedFromTheNextFrame) {
    player->Play(MakeClip(1.0f, true, {}));
    player->Advance(0.25f);
    Destroy(arm);
    // This frame also advances the running clip by 1/60 s, which is why the expected position
    // below is 0.5 plus 1/60. The new part has the same name, and the player has to find it again
    // instead of writing to the destroyed one.
    runtime.RunFrames(1);
    arm = SceneObject::Create("Arm");
    arm->GetTransform().SetParent(&root->GetTransform(), false);
    player->Advance(0.25f);
    EXPECT_NEAR(ArmX(), 0.5f + 1.0f / 60, 1e-4f);
}

// A held pose is not written again while nothing changes, yet everything that could change it
// still reaches the part on the next frame.
TEST_F(ClipPlayerTest, APoseAtRestLeavesThePartAloneUntilSomethingChangesIt) {
    auto clip = MakeClip(1.0f, false, {});
    ClipState* state = player->Play(clip);
    player->Advance(2.0f);
    ASSERT_TRUE(state->Ended());
    // The version changes when the transform is written, even with the same values, so an equal
    // version shows that the player wrote nothing.
    const std::uint64_t rested = arm->GetTransform().Version();
    player->Advance(0.1f);
    player->Advance(0.1f);
    EXPECT_EQ(arm->GetTransform().Version(), rested) << "an ended clip wrote its held pose again";
    EXPECT_NEAR(ArmX(), 1.0f, 1e-6f);

    // The player cannot rely on its own last write alone. It has to notice that the part was moved
    // from outside and restore the held pose.
    arm->GetTransform().SetLocalPosition({5, 0, 0});  // moved by someone else: the held pose wins
    player->Advance(0.1f);
    EXPECT_NEAR(ArmX(), 1.0f, 1e-6f);

    state = player->Play(clip);  // restarted after holding still
    player->Advance(0.25f);
    EXPECT_NEAR(ArmX(), 0.25f, 1e-6f);

    // A speed of 0 is another kind of rest. The version is read after one step, since that step
    // may still write the pose.
    state->SetSpeed(0);  // held mid-way, then moved by hand
    player->Advance(0.1f);
    const std::uint64_t held = arm->GetTransform().Version();
    player->Advance(0.1f);
    EXPECT_EQ(arm->GetTransform().Version(), held);
    // Changes the pose without any time passing, so a rest detected from speed alone would miss
    // it.
    state->SetTime(0.5f);
    player->Advance(0.1f);
    EXPECT_NEAR(ArmX(), 0.5f, 1e-6f);

    // At speed 0 the extra frame adds no time, so the new part is expected at exactly x 0.5. It
    // has never been posed, so the player must write to it although the clip is at rest.
    Destroy(arm);  // the part replaced while at rest
    runtime.RunFrames(1);
    arm = SceneObject::Create("Arm");
    arm->GetTransform().SetParent(&root->GetTransform(), false);
    player->Advance(0.1f);
    EXPECT_NEAR(ArmX(), 0.5f, 1e-6f);
}

TEST_F(ClipPlayerTest, AFadeFromAPoseAtRestMixesFromTheHeldPose) {
    auto strike = MakeClip(1.0f, false, {});
    auto back = std::make_shared<AnimationClip>();
    ClipTrack still;
    still.part = "Arm";
    still.keys = {{0, {-1, 0, 0}, {0, 0, 0}}, {1, {-1, 0, 0}, {0, 0, 0}}};
    back->SetTracks({still});
    player->Play(strike);
    player->Advance(2.0f);
    // This step puts the strike at rest. A fade that starts now still needs its pose, even though
    // it is no longer being written.
    player->Advance(0.1f);  // at rest at x 1
    player->Play(back, 0.5f);
    player->Advance(0.25f);  // back weighs 0.5, the ended strike 1 as it fades out
    // The held x of 1 and the new clip's -1 count equally half way through the fade, so the arm
    // passes through 0.
    EXPECT_NEAR(ArmX(), (1.0f * 0.5f + -1.0f * 0.5f) / 1.0f, 1e-5f);
    player->Advance(0.5f);
    EXPECT_NEAR(ArmX(), -1.0f, 1e-6f);
    const std::uint64_t rested = arm->GetTransform().Version();
    // Time moves on inside the clip, but both keys hold the same pose, so the part must not be
    // written.
    player->Advance(0.3f);  // a still track in a running clip poses nothing new
    EXPECT_EQ(arm->GetTransform().Version(), rested);
}

// A clip's own tracks are read with the keys' turns worked out once: the same pose, bit for bit.
// (Tracks whose keys all hold one pose, negative zeros included, are read from that pose.)
TEST(AnimationClip, SamplingItsOwnTrackGivesThePoseOfTheKeys) {
    AnimationClip clip;
    ClipTrack moving;
    moving.part = "Arm";
    // Keys are given out of order on purpose. Tracks() returns them sorted, and the loop below
    // passes that sorted track to the static Sample, so both ways of reading start from the same
    // keys.
    moving.keys = {{0.5f, {1, 2, 3}, {10, 20, 30}}, {0, {0, 0, 0}, {0, 0, 0}}, {1, {-1, 0, 2}, {-80, 5, 170}}};
    ClipTrack still;
    still.part = "Head";
    still.position = false;
    // The negative zeros compare equal to 0 with ==, so a change of sign would be noticed just by
    // comparing bytes.
    still.keys = {{0, {-0.0f, 0.62f, 0}, {0, -0.0f, 4}}, {0.5f, {-0.0f, 0.62f, 0}, {0, -0.0f, 4}},
                  {1, {-0.0f, 0.62f, 0}, {0, -0.0f, 4}}};
    ClipTrack stillTurned = still;
    stillTurned.part = "Torso";
    for (ClipKey& k : stillTurned.keys) k.rotation = {-33, 170, -95};
    ClipTrack oneKey;
    oneKey.part = "Leg";
    oneKey.keys = {{0.3f, {0, -1, 0}, {0, 0, 55}}};
    // Both keys lie at 0.5, so the distance between them is zero. Sampling at exactly that time
    // must not turn into a division by zero.
    ClipTrack sameTime = moving;  // two keys at one moment
    sameTime.part = "Hips";
    sameTime.keys = {{0.5f, {1, 1, 1}, {5, 5, 5}}, {0.5f, {1, 1, 1}, {5, 5, 5}}};
    clip.SetTracks({moving, still, stillTurned, oneKey, sameTime});
    for (std::size_t t = 0; t < clip.Tracks().size(); ++t) {
        const ClipTrack& sorted = clip.Tracks()[t];
        // Covers times before the first key, on keys, between them and after the last one, where
        // the nearest key's pose is held.
        for (const float time : {-1.0f, 0.0f, 0.1f, 0.3f, 0.5f, 0.77f, 1.0f, 3.0f}) {
            const PartPose own = clip.SampleTrack(t, time);
            const PartPose keys = AnimationClip::Sample(sorted, time);
            EXPECT_EQ(own.hasPosition, keys.hasPosition);
            // Compares position and rotation separately, because padding bytes in the whole struct
            // could differ without meaning.
            EXPECT_EQ(0, std::memcmp(&own.position, &keys.position, sizeof own.position)) << sorted.part << " " << time;
            EXPECT_EQ(0, std::memcmp(&own.rotation, &keys.rotation, sizeof own.rotation)) << sorted.part << " " << time;
        }
    }
}

// No call to Advance here: the frame loop moves the player by itself. The tolerance of 0.02 is a
// little more than one frame of 1/60 s, so it does not matter whether the first frame already
// counts.
TEST_F(ClipPlayerTest, RunsFromTheFrameLoopInScaledTime) {
    player->Play(MakeClip(1.0f, false, {0.5f}));
    runtime.RunFrames(40);  // 40 / 60 s
    EXPECT_EQ(raised.size(), 1u);
    EXPECT_NEAR(ArmX(), 40.0f / 60.0f, 0.02f);
}

TEST(AnimationCurve, ReadsBetweenKeysAndHoldsBeyondThem) {
    // Sorted, the keys are 0.5 at time 0, 1 at 1 and 1.5 at 2, so time 0.5 gives 0.75. Beyond the
    // ends the nearest key's value is held, and a curve without keys gives 0.
    AnimationCurve curve({{2, 1.5f}, {0, 0.5f}, {1, 1}});  // unordered keys are sorted
    EXPECT_FLOAT_EQ(curve.Evaluate(-1), 0.5f);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 0.75f);
    EXPECT_FLOAT_EQ(curve.Evaluate(1.5f), 1.25f);
    EXPECT_FLOAT_EQ(curve.Evaluate(10), 1.5f);
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(3), 0);
}

}  // namespace
