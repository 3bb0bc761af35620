/*
 * Covers a setting that is read lazily from the preferences store, cached, and written back on
 * each set. The fixture installs an empty in-memory store, and tests plant texts in it directly to
 * act as earlier sessions or damaged data. Absent and corrupt keys both end with the default
 * stored, but only corrupt ones log a warning.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "audio/SavableValue.h"
#include "audio/SavedValueRecord.h"
#include "platform/text/CaptureSink.h"
#include "platform/content/Prefs.h"
#include "platform/content/PrefsStore.h"

using namespace Ruvo;

namespace {

class SavableValueTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Prefs::SetCurrent(&store); }
    // The store is a fixture member, so the global pointer to it must be cleared before it is
    // destroyed.
    void TearDown() override { Engine::Prefs::SetCurrent(nullptr); }

    Engine::CaptureSink log;
    Engine::PrefsStore store;
};

TEST_F(SavableValueTest, AnEmptyKeyIsRefused) {
    // Caught by hand because the message is checked as well as the exception type.
    try {
        SavableValue<bool> value("", true);
        FAIL() << "no exception";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "empty playerPrefsPath in saveableValue");
    }
}

TEST_F(SavableValueTest, TheFirstReadOfAnAbsentKeyStoresTheDefault) {
    SavableValue<float> volume("v", 0.85f);
    // Construction alone touches nothing; the read below is what writes the default.
    EXPECT_FALSE(store.HasKey("v"));
    EXPECT_FALSE(volume.Loaded());
    EXPECT_EQ(volume.Value(), 0.85f);
    EXPECT_EQ(store.GetString("v"), SavedValueRecord::Write(0.85f));
}

TEST_F(SavableValueTest, ReadsTheStoreOnceOnly) {
    store.SetString("on", SavedValueRecord::Write(false));
    SavableValue<bool> on("on", true);
    EXPECT_FALSE(on.Value());
    // Changed behind the value's back: the cached false must win.
    store.SetString("on", SavedValueRecord::Write(true));
    EXPECT_FALSE(on.Value());
}

TEST_F(SavableValueTest, EverySetWritesAndRaisesEvenWhenEqual) {
    SavableValue<bool> on("on", true);
    int changes = 0;
    on.OnChanged().Subscribe([&] { ++changes; });
    on.SetValue(false);
    // The value was never read before the set, yet its previous value is the default, true.
    EXPECT_TRUE(on.PrevValue());
    // Removing the key proves that the second, equal set really writes again instead of being
    // skipped.
    store.DeleteKey("on");
    on.SetValue(false);
    EXPECT_EQ(changes, 2);
    EXPECT_FALSE(on.PrevValue());
    EXPECT_EQ(store.GetString("on"), SavedValueRecord::Write(false));
}

TEST_F(SavableValueTest, AStoredEmptyTextLoadsAsZero) {
    store.SetString("v", "");
    SavableValue<float> volume("v", 0.85f);
    // The key is present, so its empty text counts as zero and not as a reason to use 0.85.
    EXPECT_EQ(volume.Value(), 0.0f);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0u);
}

struct Corrupt {
    const char* what;
    const char* text;
};

class CorruptRecord : public SavableValueTest, public ::testing::WithParamInterface<Corrupt> {};

// A damaged record would otherwise fail the owner's set-up on every launch.
TEST_P(CorruptRecord, CountsAsAbsentWithAWarning) {
    store.SetString("on", GetParam().text);
    SavableValue<bool> on("on", true);
    // Starts as the opposite of the default, so true can come only from the read.
    bool value = false;
    EXPECT_NO_THROW(value = on.Value());
    EXPECT_TRUE(value);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "\"on\""));
    EXPECT_EQ(store.GetString("on"), SavedValueRecord::Write(true));
}

// The "single" text is an intact record of a float, refused here because the value is a bool. The
// labels become test names, so they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Records, CorruptRecord,
                         ::testing::Values(Corrupt{"garbage", "%%%"}, Corrupt{"truncated", "AAEAAAD/////"},
                                           Corrupt{"single", "AAEAAAD/////AQAAAAAAAAAEAQAAAA1TeXN0ZW0uU2luZ2xlAQAAAAdtX3ZhbHVlAAsAAIA/Cw=="}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(SavableValueTest, AKeyHoldingANumberCountsAsCorrupt) {
    // A stored 0 must not pass for false; the default true is used instead.
    store.SetInt("on", 0);
    SavableValue<bool> on("on", true);
    EXPECT_TRUE(on.Value());
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1u);
}

TEST_F(SavableValueTest, TheLoadFilterSeesStoredValuesOnly) {
    int calls = 0;
    auto filter = [&](float v) {
        ++calls;
        return v > 1 ? 1.0f : v;
    };
    SavableValue<float> fresh("a", 7.0f, filter);
    // The filter would have turned 7 into 1, so an unchanged 7 shows that defaults bypass it. The
    // stored 1.5 does go through and becomes 1.
    EXPECT_EQ(fresh.Value(), 7.0f);
    store.SetString("b", SavedValueRecord::Write(1.5f));
    SavableValue<float> stored("b", 0.5f, filter);
    EXPECT_EQ(stored.Value(), 1.0f);
    EXPECT_EQ(calls, 1);
}

}  // namespace
