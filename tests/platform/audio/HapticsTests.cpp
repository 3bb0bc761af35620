/*
 * Checks haptic pulses through the record that Haptics keeps of them. That record and the on/off
 * switch are static, so the fixture switches haptics on and empties the record both before and
 * after each test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/audio/Haptics.h"

using namespace Engine;

namespace {

class HapticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Haptics::SetEnabled(true);
        Haptics::ClearRecorded();
    }
    void TearDown() override { SetUp(); }
};

TEST_F(HapticsTest, RecordsEveryPulseInOrder) {
    Haptics::Impact(HapticImpact::Light);
    Haptics::Impact(HapticImpact::Medium);
    Haptics::Impact(HapticImpact::Heavy);
    Haptics::Success();
    Haptics::Failure();
    EXPECT_EQ(Haptics::Recorded(),
              (std::vector<HapticPattern>{HapticPattern::LightImpact, HapticPattern::MediumImpact,
                                          HapticPattern::HeavyImpact, HapticPattern::Success,
                                          HapticPattern::Failure}));
}

TEST_F(HapticsTest, TheEmptyPatternAndUnknownValuesAreNotFelt) {
    Haptics::Play(HapticPattern::None);
    // The cast lets any number through, so Play itself has to recognise a value that names no
    // pattern and drop it.
    Haptics::Play(static_cast<HapticPattern>(42));
    EXPECT_TRUE(Haptics::Recorded().empty());
}

TEST_F(HapticsTest, SwitchedOffDropsPulsesUntilSwitchedOn) {
    Haptics::SetEnabled(false);
    Haptics::Success();
    EXPECT_TRUE(Haptics::Recorded().empty());
    Haptics::SetEnabled(true);
    // A pulse sent while off is lost, not queued: the record then holds this second Success alone.
    Haptics::Success();
    EXPECT_EQ(Haptics::Recorded(), std::vector<HapticPattern>{HapticPattern::Success});
}

TEST_F(HapticsTest, TheRecordKeepsOnlyTheNewest) {
    // Fills the record to its limit, so the Failure that follows pushes out the oldest entry while
    // the size stays the same.
    for (std::size_t i = 0; i < Haptics::MaxRecorded; ++i) Haptics::Success();
    Haptics::Failure();
    const auto recorded = Haptics::Recorded();
    EXPECT_EQ(recorded.size(), Haptics::MaxRecorded);
    EXPECT_EQ(recorded.back(), HapticPattern::Failure);
}

}  // namespace
