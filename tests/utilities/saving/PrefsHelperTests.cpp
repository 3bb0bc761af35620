/*
 * Checks the MD5 digest, its text form, and the helper that stores a preference next to a hash of
 * its text. A value lives under its own key and its hash under that key with "_hs" added. The
 * fixture makes its own store the current one, so a test can write through PrefsHelper and then
 * inspect or alter the raw entries behind its back. What the next read returns shows how a
 * mismatch between value and hash is handled.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/content/Prefs.h"
#include "platform/content/PrefsStore.h"
#include "platform/text/CaptureSink.h"
#include "platform/text/Culture.h"
#include "platform/text/Md5.h"
#include "utilities/saving/PrefsHelper.h"

using Scorvale::Utilities::PrefsHelper;

namespace {

enum class Tier : std::int32_t { Bronze = 0, Silver = 1, Gold = 2 };

class PrefsHelperTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Prefs::SetCurrent(&_store); }
    // The store is a member and is destroyed after this call, so the current pointer is cleared
    // while the store still exists.
    void TearDown() override { Engine::Prefs::SetCurrent(nullptr); }
    Engine::PrefsStore _store;
};

// Writes two lower-case digits a byte, high half first, so the byte 0x90 becomes "90".
std::string Hex(const Engine::Md5Digest& d) {
    static constexpr char HEX[] = "0123456789abcdef";
    std::string out;
    for (auto b : d) {
        out += HEX[b >> 4];
        out += HEX[b & 0xF];
    }
    return out;
}

}  // namespace

TEST(Md5, MatchesTheReferenceDigests) {
    // RFC 1321's test suite, including inputs that need a second padding block.
    EXPECT_EQ(Hex(Engine::Md5("")), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Hex(Engine::Md5("abc")), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Hex(Engine::Md5("message digest")), "f96b697d7cb7938d525a2f31aaf161d0");
    // At 62 characters the text leaves no room in a 64-byte block for the 9 bytes or more that
    // padding and length need, so a second block is hashed.
    EXPECT_EQ(Hex(Engine::Md5("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789")),
              "d174ab98d277d9f5a5611c2c9f419d9f");
    EXPECT_EQ(Hex(Engine::Md5(
                  "12345678901234567890123456789012345678901234567890123456789012345678901234567890")),
              "57edf4a22be3c955ac49da2e2107b67a");
}

TEST(PrefsHelperText, HashTextIsUpperCaseDashedPairsOfTheAsciiBytes) {
    EXPECT_EQ(PrefsHelper::Md5Text("abc"), "90-01-50-98-3C-D2-4F-B0-D6-96-3F-7D-28-E1-7F-72");
    // Sixteen bytes give 32 digits, with 15 dashes between the pairs: 47 characters.
    EXPECT_EQ(PrefsHelper::Md5Text("abc").size(), 47u);
    // One "?" per character outside ASCII, whatever its UTF-8 length.
    EXPECT_EQ(PrefsHelper::Md5Text("caf\xC3\xA9"), PrefsHelper::Md5Text("caf?"));
    EXPECT_EQ(PrefsHelper::Md5Text("\xE2\x98\x85!"), PrefsHelper::Md5Text("?!"));
    // The salt follows the value's text, so the hash of a stored 5 is taken over "5" and then
    // HASH_CODE.
    EXPECT_EQ(PrefsHelper::HashOf("5"), PrefsHelper::Md5Text(std::string("5") + std::string(PrefsHelper::HASH_CODE)));
}

TEST_F(PrefsHelperTest, SavedValuesReadBackAndCarryTheHashOfTheirText) {
    // The argument's type decides how a value is stored, so the braces pin it to a 32-bit integer.
    PrefsHelper::Save("count", std::int32_t{5});
    PrefsHelper::Save("flag", true);
    PrefsHelper::Save("ratio", 0.25f);
    PrefsHelper::Save("label", std::string("hello"));
    EXPECT_EQ(PrefsHelper::GetInt("count", 1), 5);
    EXPECT_TRUE(PrefsHelper::GetBool("flag", false));
    EXPECT_FLOAT_EQ(PrefsHelper::GetFloat("ratio", 9), 0.25f);
    EXPECT_EQ(PrefsHelper::GetString("label", "x"), "hello");
    // A bool is kept as the integer 1 or 0, and its hash is taken over that digit rather than over
    // a word.
    EXPECT_EQ(_store.GetInt("flag", -1), 1);
    EXPECT_EQ(_store.GetString("flag_hs"), PrefsHelper::HashOf("1"));
    EXPECT_EQ(_store.GetString("ratio_hs"), PrefsHelper::HashOf("0.25"));
}

TEST_F(PrefsHelperTest, AbsentKeysGiveTheDefaultAndWriteNothing) {
    EXPECT_EQ(PrefsHelper::GetInt("none", 3), 3);
    EXPECT_TRUE(PrefsHelper::GetBool("none", true));
    EXPECT_FLOAT_EQ(PrefsHelper::GetFloat("none", 1.5f), 1.5f);
    EXPECT_EQ(PrefsHelper::GetString("none", "dflt"), "dflt");
    // A missing key is not a failed check: the caller's default comes back and no entry or hash is
    // created.
    EXPECT_FALSE(_store.HasKey("none"));
    EXPECT_FALSE(_store.HasKey("none_hs"));
}

TEST_F(PrefsHelperTest, ValuesThatFailTheirCheckAreResetAndTheResetIsStored) {
    PrefsHelper::Save("count", std::int32_t{5});
    // Writing to the store directly leaves "count_hs" at the hash of "5", so the 9 no longer
    // matches.
    _store.SetInt("count", 9);
    // A failed integer check yields 0, not the default of 1 passed in; the default is for absent
    // keys.
    EXPECT_EQ(PrefsHelper::GetInt("count", 1), 0);
    EXPECT_EQ(_store.GetInt("count", -1), 0);
    EXPECT_EQ(PrefsHelper::GetInt("count", 1), 0);  // the reset itself passes

    PrefsHelper::Save("label", std::string("hello"));
    _store.SetString("label", "hacked");
    EXPECT_EQ(PrefsHelper::GetString("label", "x"), "");
    EXPECT_EQ(_store.GetString("label", "?"), "");
    EXPECT_EQ(_store.GetString("label_hs"), PrefsHelper::HashOf(""));

    // A value written without the helper has no hash and fails too.
    _store.SetInt("raw", 4);
    // The key exists here, so the result is the reset value 0 and not the default 7.
    EXPECT_EQ(PrefsHelper::GetInt("raw", 7), 0);
}

TEST_F(PrefsHelperTest, AFailedFloatCheckGivesTheDefaultAndKeepsTheKeyAFloat) {
    PrefsHelper::Save("ratio", 0.25f);
    _store.SetFloat("ratio", 0.75f);
    // Only this first read returns the default. The store now holds 0 with a matching hash, so the
    // second read below passes its check and gives 0 instead of 2.5.
    EXPECT_FLOAT_EQ(PrefsHelper::GetFloat("ratio", 2.5f), 2.5f);
    // Stored as the float 0 with its hash, not as an integer entry the next float read would
    // miss.
    EXPECT_FLOAT_EQ(_store.GetFloat("ratio", -1), 0.0f);
    // An integer read falls back to its -1, which shows that the entry is still of the float kind.
    EXPECT_EQ(_store.GetInt("ratio", -1), -1);
    EXPECT_FLOAT_EQ(PrefsHelper::GetFloat("ratio", 2.5f), 0.0f);
}

TEST_F(PrefsHelperTest, FloatHashesFollowTheCurrentCulture) {
    Engine::Culture::SetCurrent(Engine::Culture::FromName("de-DE"));
    PrefsHelper::Save("ratio", 1.5f);
    // The hashed text uses the culture's decimal comma, and the read below passes its check
    // because the same culture is still set.
    EXPECT_EQ(_store.GetString("ratio_hs"), PrefsHelper::HashOf("1,5"));
    EXPECT_FLOAT_EQ(PrefsHelper::GetFloat("ratio", 0), 1.5f);
    // The culture is set by a static call and would otherwise carry over into later tests.
    Engine::Culture::SetCurrent(Engine::Culture::Invariant());
}

TEST_F(PrefsHelperTest, SetTakesEnumsWithoutFlushingAndRefusesOtherTypes) {
    Engine::CaptureSink log;
    PrefsHelper::Set("tier", Tier::Gold);
    // The enum goes in as its underlying number, so Gold is stored as 2 and hashed as "2".
    EXPECT_EQ(_store.GetInt("tier", -1), 2);
    EXPECT_EQ(_store.GetString("tier_hs"), PrefsHelper::HashOf("2"));

    // Only the width differs from the accepted 32-bit integer, yet the call logs an error and
    // leaves neither value nor hash.
    PrefsHelper::Set("x", std::int64_t{7});
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Unknown type of prefName x"));
    EXPECT_FALSE(_store.HasKey("x"));
    EXPECT_FALSE(_store.HasKey("x_hs"));
    // Set writes no hash for a null, whereas Save does.
    PrefsHelper::Set("n", nullptr);
    EXPECT_FALSE(_store.HasKey("n_hs"));
}

TEST_F(PrefsHelperTest, SaveOfAnUnsupportedTypeStoresNothing) {
    Engine::CaptureSink log;
    // The literal is a double, and only float is supported among the two.
    PrefsHelper::Save("wide", 2.5);
    // Save refuses the enum type that Set accepts, so the two calls can't be swapped freely.
    PrefsHelper::Save("tier", Tier::Silver);
    EXPECT_FALSE(_store.HasKey("wide"));
    EXPECT_FALSE(_store.HasKey("wide_hs"));
    EXPECT_FALSE(_store.HasKey("tier_hs"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Unknown type of prefName wide"));
    // A null value keeps its one listed form: the hash of the salt alone.
    PrefsHelper::Save("nothing", nullptr);
    EXPECT_FALSE(_store.HasKey("nothing"));
    EXPECT_EQ(_store.GetString("nothing_hs"), PrefsHelper::HashOf(""));
}
