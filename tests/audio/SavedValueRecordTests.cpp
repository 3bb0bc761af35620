/*
 * Pins the exact bytes and text in which booleans and floats are saved, and the Base64 coding
 * around them. Writing is compared with fixed texts, so a format change is caught even if writer
 * and reader still agree with each other. Reading is tested by round trips and by damaged records,
 * which must be refused with an error and leave the caller's variable unchanged.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "audio/Base64.h"
#include "audio/SavedValueRecord.h"

using namespace Ruvo;

namespace {

// Expected texts for true, false, 1, 0.85 and 0.0001. Saved settings depend on them, so they
// should not be regenerated from the writer's output.
constexpr const char* TrueRecord = "AAEAAAD/////AQAAAAAAAAAEAQAAAA5TeXN0ZW0uQm9vbGVhbgEAAAAHbV92YWx1ZQABAQs=";
constexpr const char* FalseRecord = "AAEAAAD/////AQAAAAAAAAAEAQAAAA5TeXN0ZW0uQm9vbGVhbgEAAAAHbV92YWx1ZQABAAs=";
constexpr const char* OneRecord = "AAEAAAD/////AQAAAAAAAAAEAQAAAA1TeXN0ZW0uU2luZ2xlAQAAAAdtX3ZhbHVlAAsAAIA/Cw==";
constexpr const char* MusicDefaultRecord = "AAEAAAD/////AQAAAAAAAAAEAQAAAA1TeXN0ZW0uU2luZ2xlAQAAAAdtX3ZhbHVlAAuamVk/Cw==";
constexpr const char* MinVolumeRecord = "AAEAAAD/////AQAAAAAAAAAEAQAAAA1TeXN0ZW0uU2luZ2xlAQAAAAdtX3ZhbHVlAAsXt9E4Cw==";

TEST(SavedValueRecord, BooleansWriteTheGoldenRecords) {
    EXPECT_EQ(SavedValueRecord::Write(true), TrueRecord);
    EXPECT_EQ(SavedValueRecord::Write(false), FalseRecord);
    EXPECT_EQ(SavedValueRecord::Serialize(true).size(), 53u);
}

TEST(SavedValueRecord, SinglesWriteTheGoldenRecords) {
    EXPECT_EQ(SavedValueRecord::Write(1.0f), OneRecord);
    EXPECT_EQ(SavedValueRecord::Write(0.85f), MusicDefaultRecord);
    EXPECT_EQ(SavedValueRecord::Write(0.0001f), MinVolumeRecord);
    // Two bytes more than a boolean record: the value takes 4 bytes instead of 1, while the type
    // name is one letter shorter, so 53 + 3 - 1 = 55.
    EXPECT_EQ(SavedValueRecord::Serialize(0.5f).size(), 55u);
}

TEST(SavedValueRecord, TheBooleanLayoutByteByByte) {
    const std::vector<std::uint8_t> b = SavedValueRecord::Serialize(true);
    // These 23 bytes end with 14, the length of "System.Boolean", which therefore fills positions
    // 23 to 36.
    const std::vector<std::uint8_t> head{0, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 0, 0, 0, 0, 4, 1, 0, 0, 0, 14};
    // Has to stop the test on a mismatch, since the checks below index up to byte 52.
    ASSERT_EQ(b.size(), 53u);
    EXPECT_TRUE(std::equal(head.begin(), head.end(), b.begin()));
    EXPECT_EQ(std::string(b.begin() + 23, b.begin() + 37), "System.Boolean");
    EXPECT_EQ(std::string(b.begin() + 42, b.begin() + 49), "m_value");
    EXPECT_EQ(b[49], 0);   // primitive member
    EXPECT_EQ(b[50], 1);   // Boolean
    EXPECT_EQ(b[51], 1);   // true
    EXPECT_EQ(b[52], 11);  // message end
}

TEST(SavedValueRecord, ReadsBackWhatItWrites) {
    std::string error;
    for (bool v : {true, false}) {
        // Starts as the opposite value, so a read that succeeds without storing anything is
        // noticed.
        bool out = !v;
        ASSERT_TRUE(SavedValueRecord::Read(SavedValueRecord::Write(v), out, error)) << error;
        EXPECT_EQ(out, v);
    }
    for (float v : {0.0f, 0.0001f, 0.5f, 0.85f, 1.0f, -3.25f}) {
        float out = 99;
        ASSERT_TRUE(SavedValueRecord::Read(SavedValueRecord::Write(v), out, error)) << error;
        EXPECT_EQ(out, v);
    }
    // NaN is unequal to itself, so it cannot go through the loop's comparison.
    float nan = 0;
    ASSERT_TRUE(SavedValueRecord::Read(SavedValueRecord::Write(std::nanf("")), nan, error));
    EXPECT_TRUE(std::isnan(nan));
}

TEST(SavedValueRecord, EmptyTextReadsAsFalseAndZero) {
    std::string error;
    // Both start away from the expected result, which proves that empty text is stored as a value
    // and not just accepted.
    bool b = true;
    float f = 1;
    EXPECT_TRUE(SavedValueRecord::Read("", b, error));
    EXPECT_TRUE(SavedValueRecord::Read("", f, error));
    EXPECT_FALSE(b);
    EXPECT_EQ(f, 0.0f);
}

struct BadRecord {
    const char* what;
    const char* text;
};

class BooleanReaderRefuses : public ::testing::TestWithParam<BadRecord> {};

TEST_P(BooleanReaderRefuses, AndLeavesTheValueAlone) {
    // Starts true because a reader that cleared its output on failure would leave false.
    bool out = true;
    std::string error;
    EXPECT_FALSE(SavedValueRecord::Read(GetParam().text, out, error));
    EXPECT_TRUE(out);
    EXPECT_FALSE(error.empty());
}

// Each label names the defect. "true" consists of four valid Base64 letters, so it gets past the
// decoding and has to be refused as a record.
INSTANTIATE_TEST_SUITE_P(
    Corrupt, BooleanReaderRefuses,
    ::testing::Values(
        BadRecord{"not Base64", "not a record!"},
        BadRecord{"missing fill", "AAEAAAD/////AQAAAAAAAAAEAQAAAA5TeXN0ZW0uQm9vbGVhbgEAAAAHbV92YWx1ZQABAQs"},
        BadRecord{"a single record", OneRecord},
        BadRecord{"boolean byte 2", "AAEAAAD/////AQAAAAAAAAAEAQAAAA5TeXN0ZW0uQm9vbGVhbgEAAAAHbV92YWx1ZQABAgs="},
        BadRecord{"no message end", "AAEAAAD/////AQAAAAAAAAAEAQAAAA5TeXN0ZW0uQm9vbGVhbgEAAAAHbV92YWx1ZQABAQw="},
        BadRecord{"a byte left over", "AAEAAAD/////AQAAAAAAAAAEAQAAAA5TeXN0ZW0uQm9vbGVhbgEAAAAHbV92YWx1ZQABAQsA"},
        BadRecord{"root id 2", "AAIAAAD/////AQAAAAAAAAAEAQAAAA5TeXN0ZW0uQm9vbGVhbgEAAAAHbV92YWx1ZQABAQs="},
        BadRecord{"another member", "AAEAAAD/////AQAAAAAAAAAEAQAAAA5TeXN0ZW0uQm9vbGVhbgEAAAAHbV92YWx1ZgABAQs="},
        BadRecord{"plain text true", "true"}),
    [](const auto& info) {
        std::string name;
        // Test names may not contain spaces, so "root id 2" becomes "root_id_2". The cast matters
        // because isalnum is undefined for negative char values.
        for (char c : std::string(info.param.what)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

TEST(SavedValueRecord, SingleReaderRefusesABooleanRecord) {
    float out = 0.25f;
    std::string error;
    EXPECT_FALSE(SavedValueRecord::Read(TrueRecord, out, error));
    EXPECT_EQ(out, 0.25f);
}

struct Base64Case {
    std::vector<std::uint8_t> bytes;
    const char* text;
};

class Base64RoundTrip : public ::testing::TestWithParam<Base64Case> {};

TEST_P(Base64RoundTrip, EncodesAndDecodes) {
    EXPECT_EQ(Base64::Encode(GetParam().bytes), GetParam().text);
    const auto decoded = Base64::Decode(GetParam().text);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(*decoded, GetParam().bytes);
}

// One, two and three bytes cover the endings with two, one and no fill characters. The last case
// yields the 6-bit values 62, 63, 62, 63 and so exercises both symbols of the alphabet.
INSTANTIATE_TEST_SUITE_P(Rfc4648, Base64RoundTrip,
                         ::testing::Values(Base64Case{{}, ""}, Base64Case{{'f'}, "Zg=="}, Base64Case{{'f', 'o'}, "Zm8="},
                                           Base64Case{{'f', 'o', 'o'}, "Zm9v"},
                                           Base64Case{{'f', 'o', 'o', 'b', 'a', 'r'}, "Zm9vYmFy"},
                                           Base64Case{{0xFB, 0xFF, 0xBF}, "+/+/"}));

TEST(Base64, DecodingIsStrict) {
    // "Zh==" and "Zm9=" have the right length but carry set bits that belong to no byte: h is 33,
    // and its low four bits should be zero. Accepting them would give one byte string several
    // spellings. The others have missing or misplaced fill, data after the fill, white space, or a
    // letter of the URL alphabet.
    for (const char* bad : {"Zg", "Zg=", "Z===", "Zh==", "Zm9=", "Zg==Zg==", "Zm 9v", "Zm9v\n", "Zm-v", "=Zm9"})
        EXPECT_FALSE(Base64::Decode(bad).has_value()) << bad;
}

}  // namespace
