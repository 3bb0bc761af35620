/*
 * Tests playback of a sound source under two clocks. With no device set, the engine's frames move
 * the play position in real time; with a device that pulls samples, calls to AudioMixerOutput::Mix
 * move it instead. The base fixture supplies a runtime, a source and a constant one-second clip,
 * and a derived fixture adds the pulling device. The device setting is static and outlives a test,
 * so teardown puts it back to null.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioMixerOutput.h"
#include "platform/audio/AudioSource.h"
#include "platform/text/CaptureSink.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

using namespace Engine;

namespace {

// A device that pulls samples, as the window's sound card does.
class PullDevice final : public AudioDevice {
public:
    [[nodiscard]] const char* Name() const override { return "test pull"; }
    // Returning true hands the clock to the mix: with this device set, running engine frames no
    // longer moves a source's position.
    [[nodiscard]] bool PullsSamples() const override { return true; }
};

// One second of a constant level at 1000 frames per second: a mixed sample shows the gain alone.
std::unique_ptr<AudioClip> ConstantClip(float level = 0.5f, int frames = 1000, int frequency = 1000) {
    return std::make_unique<AudioClip>("tone", frequency, 1, std::vector<float>(static_cast<std::size_t>(frames), level));
}

class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::SetTargetFrameRate(50);  // 0.02 s frames: positions land on round numbers
        object = SceneObject::Create("Speaker");
        source = object->AddComponent<AudioSource>();
        source->SetClip(clip.get());
    }
    void TearDown() override { AudioMixerOutput::SetDevice(nullptr); }

    // Members are destroyed in reverse order: the clip goes first, while the runtime still exists,
    // and the log goes last. A source can therefore lose its clip while it is still set, the case
    // that DisablingOrLosingTheClipStops covers.
    CaptureSink log;
    Runtime runtime;
    std::unique_ptr<AudioClip> clip = ConstantClip();
    SceneObject* object = nullptr;
    AudioSource* source = nullptr;
};

class NullDeviceClock : public AudioSourceTest, public ::testing::WithParamInterface<float> {};

// Playback follows real time: a frozen or sped-up game clock changes nothing.
TEST_P(NullDeviceClock, AdvancesInRealTimeAndStopsAtTheEnd) {
    Time::SetTimeScale(GetParam());
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_FLOAT_EQ(source->Time(), 0.0f);
    // 25 frames of 0.02 s make 0.5 s. The 24 frames after that reach 0.98 s, one frame short of
    // the clip's end.
    runtime.RunFrames(25);
    EXPECT_NEAR(source->Time(), 0.5f, 1e-4f);
    EXPECT_TRUE(source->IsPlaying());
    runtime.RunFrames(24);
    EXPECT_NEAR(source->Time(), 0.98f, 1e-4f);
    runtime.RunFrames(2);  // past the end (frame lengths are not exact in binary)
    EXPECT_FALSE(source->IsPlaying());
    // Reaching the end rewinds to 0, so the position of a finished source looks the same as that
    // of a stopped one.
    EXPECT_FLOAT_EQ(source->Time(), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(TimeScales, NullDeviceClock, ::testing::Values(1.0f, 0.0f, 3.0f));

TEST_F(AudioSourceTest, LoopWrapsAndKeepsPlaying) {
    source->SetLoop(true);
    source->Play();
    runtime.RunFrames(60);  // 1.2 s
    EXPECT_TRUE(source->IsPlaying());
    // 1.2 s less one clip length of 1 s leaves 0.2 s: the overshoot is carried into the next
    // round, not dropped.
    EXPECT_NEAR(source->Time(), 0.2f, 1e-4f);
}

TEST_F(AudioSourceTest, PauseHoldsThePositionUntilUnPause) {
    source->Play();
    runtime.RunFrames(10);
    source->Pause();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(source->IsPaused());
    // 100 frames are 2 s, twice the clip's length, so a clock that kept running during the pause
    // would show in the position.
    runtime.RunFrames(100);
    EXPECT_NEAR(source->Time(), 0.2f, 1e-4f);
    source->UnPause();
    runtime.RunFrames(10);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(source->Time(), 0.4f, 1e-4f);
}

TEST_F(AudioSourceTest, PitchScalesTheRate) {
    source->SetPitch(2.0f);
    source->Play();
    runtime.RunFrames(10);
    // 0.2 s of real time at twice the rate covers 0.4 s of the clip. Time() counts clip seconds,
    // not elapsed seconds.
    EXPECT_NEAR(source->Time(), 0.4f, 1e-4f);
}

TEST_F(AudioSourceTest, StopRewindsAndPlayRestarts) {
    source->Play();
    runtime.RunFrames(10);
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_FLOAT_EQ(source->Time(), 0.0f);
    source->Play();
    runtime.RunFrames(5);
    // Five frames from the start give 0.1 s; a Play that resumed from the point of the Stop would
    // read 0.3 s.
    EXPECT_NEAR(source->Time(), 0.1f, 1e-4f);
}

TEST_F(AudioSourceTest, DisablingOrLosingTheClipStops) {
    source->Play();
    // Disabling stops the source at once, without waiting for a frame. A Play while disabled only
    // logs a warning, and the source must be enabled again before it can start.
    source->SetEnabled(false);
    EXPECT_FALSE(source->IsPlaying());
    source->Play();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "cannot play while disabled"));
    source->SetEnabled(true);
    source->Play();
    // The source does not own its clip. Destroying the clip empties the source's pointer and stops
    // playback with no frame in between, and the frame run at the end checks that updating without
    // a clip works.
    clip.reset();
    EXPECT_EQ(source->Clip(), nullptr);
    EXPECT_FALSE(source->IsPlaying());
    runtime.RunFrames(1);
}

TEST_F(AudioSourceTest, PlayWithoutAClipWarns) {
    source->SetClip(nullptr);
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Play without a clip"));
}

struct RolloffCase {
    float distance;
    float blend;
    float factor;
};

class LinearRolloff : public AudioSourceTest, public ::testing::WithParamInterface<RolloffCase> {};

// The game's positional sounds: min 3, max 10, linear, fully 3D (and half blended).
TEST_P(LinearRolloff, FallsInAStraightLineBetweenMinAndMax) {
    source->SetRolloffMode(AudioRolloffMode::Linear);
    source->SetMinDistance(3);
    source->SetMaxDistance(10);
    source->SetSpatialBlend(GetParam().blend);
    EXPECT_NEAR(source->DistanceFactor(GetParam().distance), GetParam().factor, 1e-6f);
}

INSTANTIATE_TEST_SUITE_P(Distances, LinearRolloff,
                         ::testing::Values(RolloffCase{0, 1, 1}, RolloffCase{3, 1, 1}, RolloffCase{4.75f, 1, 0.75f},
                                           RolloffCase{6.5f, 1, 0.5f}, RolloffCase{10, 1, 0},
                                           RolloffCase{25, 1, 0}, RolloffCase{6.5f, 0.5f, 0.75f},
                                           RolloffCase{25, 0, 1}));

TEST_F(AudioSourceTest, GainCombinesVolumeGroupAndListenerDistance) {
    auto mixer = AudioMixer::CreateStandard();
    SceneObject* ears = SceneObject::Create("Ears");
    ears->AddComponent<AudioListener>();
    ears->GetTransform().SetPosition({0, 0, -5});
    source->SetOutputAudioMixerGroup(mixer->FindGroup("Sound"));
    source->SetVolume(0.5f);
    source->SetRolloffMode(AudioRolloffMode::Linear);
    source->SetMinDistance(3);
    source->SetMaxDistance(10);
    source->SetSpatialBlend(1);
    // 6.5 from the listener: half the distance factor.
    object->GetTransform().SetPosition({0, 0, 1.5f});
    ASSERT_TRUE(mixer->SetFloat("SoundVolume", -6.0205999f));
    // Volume, group and distance each contribute 0.5 and multiply to 0.125. The gain is computed
    // from the current settings, so no frame has to run before it is read.
    EXPECT_NEAR(source->EffectiveGain(), 0.5f * 0.5f * 0.5f, 1e-5f);
    // Mute overrides the gain but leaves the volume alone: the last check still finds the 0.5 set
    // above, times the distance factor of 0.5.
    source->SetMute(true);
    EXPECT_FLOAT_EQ(source->EffectiveGain(), 0.0f);
    source->SetMute(false);
    mixer.reset();  // a destroyed group leaves the source ungrouped
    EXPECT_NEAR(source->EffectiveGain(), 0.25f, 1e-5f);
}

TEST_F(AudioSourceTest, VolumeAndRangesAreClamped) {
    source->SetVolume(1.7f);
    EXPECT_FLOAT_EQ(source->Volume(), 1.0f);
    source->SetVolume(-0.2f);
    EXPECT_FLOAT_EQ(source->Volume(), 0.0f);
    source->SetMinDistance(5);
    // The maximum cannot lie below the minimum, so asking for 2 while the minimum is 5 yields 5.
    source->SetMaxDistance(2);
    EXPECT_FLOAT_EQ(source->MaxDistance(), 5.0f);
    // 256 is the top of the range, and larger numbers mean less important:
    // OnlyTheHighestPrioritiesAreHeard drops the voice at 200 in favour of those at 10.
    source->SetPriority(999);
    EXPECT_EQ(source->Priority(), 256);
}

// --- the pulled mix (what the window's sound card reads) ---

class PulledMix : public AudioSourceTest {
protected:
    void SetUp() override {
        AudioSourceTest::SetUp();
        // The mixer output is given the address of a fixture member. The inherited TearDown sets
        // the device to null before that member is destroyed, so an override of TearDown has to
        // keep that call.
        AudioMixerOutput::SetDevice(&device);
    }
    // Returns interleaved stereo, two floats per frame. The buffer starts at 9, far from any
    // expected sample, so a frame that Mix leaves unwritten fails the checks, and silence has to
    // be written as real zeros.
    std::vector<float> Mix(int frames, int rate = 1000) {
        std::vector<float> out(static_cast<std::size_t>(frames) * 2, 9.0f);
        AudioMixerOutput::Mix(out.data(), frames, rate);
        return out;
    }
    PullDevice device;
};

TEST_F(PulledMix, SumsEveryPlayingSourceWithItsGain) {
    auto mixer = AudioMixer::CreateStandard();
    source->SetOutputAudioMixerGroup(mixer->FindGroup("Music"));
    mixer->SetFloat("MusicVolume", -6.0205999f);
    source->SetVolume(0.8f);
    source->Play();
    auto* second = SceneObject::Create("Other")->AddComponent<AudioSource>();
    auto otherClip = ConstantClip(0.25f);
    second->SetClip(otherClip.get());
    second->Play();
    const std::vector<float> out = Mix(4);
    // The first source gives 0.5 * 0.8 * 0.5 = 0.2 and the ungrouped second one 0.25, so each
    // channel reads 0.45.
    for (float v : out) EXPECT_NEAR(v, 0.5f * 0.8f * 0.5f + 0.25f, 1e-5f);
}

TEST_F(PulledMix, GroupChangesReachTheMixAfterTheFrame) {
    auto mixer = AudioMixer::CreateStandard();
    source->SetOutputAudioMixerGroup(mixer->FindGroup("Sound"));
    source->Play();
    mixer->SetFloat("SoundVolume", AudioMixer::MinDecibels);
    // The level changes after Play, and the new gain is expected in the mix only once a frame has
    // run.
    runtime.RunFrames(1);
    for (float v : Mix(4)) EXPECT_FLOAT_EQ(v, 0.0f);
}

TEST_F(PulledMix, TheMixIsTheClockAndEndsOneShots) {
    source->Play();
    Mix(250);
    EXPECT_NEAR(source->Time(), 0.25f, 1e-4f);
    runtime.RunFrames(200);  // engine time does not move it
    EXPECT_NEAR(source->Time(), 0.25f, 1e-4f);
    const std::vector<float> out = Mix(1000);
    EXPECT_FALSE(source->IsPlaying());
    // The first mix used 250 of the 1000 clip frames, so 750 remain. Frame 749 is the last with
    // sound and 750 the first silent one; the factor 2 picks the first channel of a frame.
    EXPECT_NEAR(out[2 * 749], 0.5f, 1e-5f);
    EXPECT_FLOAT_EQ(out[2 * 750], 0.0f);  // silence after the last frame
}

TEST_F(PulledMix, ResamplesToTheDeviceRate) {
    source->SetLoop(true);
    source->Play();
    // 500 output frames at this rate last 0.25 s, so they use up 250 clip frames.
    Mix(500, 2000);  // 2000 frames per second: half the clip's speed per frame
    EXPECT_NEAR(source->Time(), 0.25f, 1e-4f);
}

TEST_F(PulledMix, NullDeviceWritesSilence) {
    source->Play();
    AudioMixerOutput::SetDevice(nullptr);
    for (float v : Mix(8)) EXPECT_FLOAT_EQ(v, 0.0f);
}

TEST_F(PulledMix, OnlyTheHighestPrioritiesAreHeard) {
    std::vector<AudioSource*> quiet;
    // Fills every voice slot with faint sources at a more important priority. If the source at 200
    // were mixed as well, it would add a full 0.5 to each sample, which the sum below would show.
    for (int i = 0; i < AudioMixerOutput::MaxVoices; ++i) {
        auto* s = SceneObject::Create("Voice")->AddComponent<AudioSource>();
        s->SetClip(clip.get());
        s->SetVolume(0.01f);
        s->SetPriority(10);
        s->Play();
        quiet.push_back(s);
    }
    source->SetPriority(200);  // the least important voice is left out
    source->Play();
    const std::vector<float> out = Mix(2);
    EXPECT_NEAR(out[0], 0.5f * 0.01f * AudioMixerOutput::MaxVoices, 1e-5f);
    // A voice that gets no slot is inaudible but not stopped.
    EXPECT_TRUE(source->IsPlaying());
}

}  // namespace
