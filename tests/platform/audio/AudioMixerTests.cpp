/*
 * Checks the decibel side of the mixer: the conversion to linear gain, the named volume parameters
 * and the way a group's gain builds on its parents. Levels go in by parameter name through
 * SetFloat and are read back either through GetFloat or from the group itself. Each mixer test
 * makes its own mixer, so no level carries over to the next test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/audio/AudioMixer.h"

using namespace Engine;

namespace {

struct GainCase {
    float decibels;
    float gain;
};

class DecibelGain : public ::testing::TestWithParam<GainCase> {};

TEST_P(DecibelGain, IsTenToTheDbOverTwenty) {
    EXPECT_NEAR(AudioMixer::DecibelsToGain(GetParam().decibels), GetParam().gain, 1e-5f);
}

// -20 dB gives 10^(-20/20) = 0.1. At -80 the formula alone would give 0.0001, ten times the
// tolerance, so the expected 0 shows a real cut-off and not rounding.
INSTANTIATE_TEST_SUITE_P(Levels, DecibelGain,
                         ::testing::Values(GainCase{0, 1}, GainCase{-6.0205999f, 0.5f}, GainCase{-20, 0.1f},
                                           GainCase{-1.4116197f, 0.85f}, GainCase{6.0205999f, 2.0f},
                                           GainCase{-80, 0}, GainCase{-200, 0},
                                           GainCase{-std::numeric_limits<float>::infinity(), 0}));

TEST(AudioMixer, StandardLayoutExposesTheTwoVolumes) {
    auto mixer = AudioMixer::CreateStandard();
    ASSERT_NE(mixer->FindGroup("Music"), nullptr);
    ASSERT_NE(mixer->FindGroup("Sound"), nullptr);
    EXPECT_EQ(mixer->FindGroup("Music")->Parent(), &mixer->Master());
    // Starts away from the expected 0, so a GetFloat that reports success without writing is
    // caught.
    float db = 1;
    EXPECT_TRUE(mixer->GetFloat("MusicVolume", db));
    EXPECT_FLOAT_EQ(db, 0.0f);
    EXPECT_TRUE(mixer->SetFloat("MusicVolume", -1.41f));
    EXPECT_TRUE(mixer->GetFloat("MusicVolume", db));
    EXPECT_FLOAT_EQ(db, -1.41f);
    EXPECT_FLOAT_EQ(mixer->FindGroup("Music")->VolumeDecibels(), -1.41f);
    EXPECT_FLOAT_EQ(mixer->FindGroup("Sound")->VolumeDecibels(), 0.0f);
}

TEST(AudioMixer, UnknownParametersAndNaNChangeNothing) {
    auto mixer = AudioMixer::CreateStandard();
    // The 7 must survive the refused GetFloat: a failed read leaves the caller's variable alone.
    float db = 7;
    EXPECT_FALSE(mixer->SetFloat("Volume", -3));
    EXPECT_FALSE(mixer->GetFloat("Volume", db));
    EXPECT_FLOAT_EQ(db, 7.0f);
    EXPECT_FALSE(mixer->SetFloat("SoundVolume", std::nanf("")));
    EXPECT_TRUE(mixer->GetFloat("SoundVolume", db));
    EXPECT_FLOAT_EQ(db, 0.0f);
}

// A volume of 0 turned into decibels is -inf: it must read back as the off level, not poison
// the mixer.
TEST(AudioMixer, LevelsAreClampedToTheOffLevelAndTheTop) {
    auto mixer = AudioMixer::CreateStandard();
    float db = 0;
    mixer->SetFloat("SoundVolume", 20 * std::log10(0.0f));
    mixer->GetFloat("SoundVolume", db);
    EXPECT_FLOAT_EQ(db, AudioMixer::MinDecibels);
    EXPECT_FLOAT_EQ(mixer->FindGroup("Sound")->EffectiveGain(), 0.0f);
    mixer->SetFloat("SoundVolume", 50);
    mixer->GetFloat("SoundVolume", db);
    EXPECT_FLOAT_EQ(db, AudioMixer::MaxDecibels);
}

TEST(AudioMixer, GroupGainIncludesEveryParent) {
    AudioMixer mixer;
    AudioMixerGroup& sfx = mixer.AddGroup("Sfx");
    AudioMixerGroup& hits = mixer.AddGroup("Hits", &sfx);
    mixer.ExposeVolume("MasterVolume", mixer.Master());
    mixer.ExposeVolume("SfxVolume", sfx);
    mixer.SetFloat("MasterVolume", -6.0205999f);
    mixer.SetFloat("SfxVolume", -20);
    // Master at -6.02 dB is 0.5 and Sfx at -20 dB is 0.1. Hits adds nothing of its own, so its
    // gain is 0.5 * 0.1 = 0.05.
    EXPECT_NEAR(hits.EffectiveGain(), 0.05f, 1e-6f);
    EXPECT_EQ(&mixer.AddGroup("Hits", &sfx), &hits);  // names are unique
}

}  // namespace
