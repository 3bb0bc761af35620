/*
 * Checks that HoxPrefs writes the listed fields of a struct to the preferences store in fixed
 * forms, reads them back, and gives a defined result for text that does not fit. Record carries
 * the listed fields, and PrefsFixture makes its own store current before each test, so Serialize
 * and Deserialize reach it without being passed it. The later tests call the text helpers directly
 * and need no store. Number text depends on the current culture, so tests that compare exact
 * number text pin it first through CultureScope.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <tuple>
#include <vector>

#include "framework/prefs/HoxPrefs.h"
#include "platform/text/Culture.h"
#include "platform/content/Prefs.h"
#include "platform/content/PrefsStore.h"

namespace {

enum class Tier : std::int32_t { Bronze = 0, Silver = 1, Gold = 2 };

}  // namespace

// Written at global scope because a specialisation of a Hoxmire template cannot sit in the unnamed
// namespace. It has to come before the first code that uses the names of Tier.
template <>
struct Hoxmire::EnumNames<Tier> {
    static constexpr std::array<EnumEntry<Tier>, 3> Entries{
        {{Tier::Bronze, "Bronze"}, {Tier::Silver, "Silver"}, {Tier::Gold, "Gold"}}};
};

using namespace Hoxmire;

namespace {

// One field of every stored form.
struct Record {
    std::string name = "player";
    std::int32_t count = 3;
    float speed = 1.5f;
    std::int64_t big = 1234567890123LL;
    bool flag = true;
    Engine::Vector2 v2{1.0f, 2.0f};
    Engine::Vector3 v3{1.0f, 2.0f, 3.0f};
    Engine::Quaternion q{0.0f, 0.0f, 0.0f, 1.0f};
    Engine::Color tint{0.2f, 0.4f, 0.6f, 0.5f};
    Tier tier = Tier::Silver;
    std::vector<std::int32_t> ints{1, -2, 3};
    std::vector<float> floats{0.5f, 0.00001f};
    std::vector<std::string> names{"a", "", "c"};
    // Left out of PrefsFields on purpose: the first test checks that no key appears for it.
    int notSaved = 5;

    // This list alone decides what is stored and under which key. A new member stays unsaved until
    // it gets a PrefsKey entry here.
    static constexpr auto PrefsFields() {
        return std::tuple{PrefsKey("name", &Record::name),     PrefsKey("count", &Record::count),
                          PrefsKey("speed", &Record::speed),   PrefsKey("big", &Record::big),
                          PrefsKey("flag", &Record::flag),     PrefsKey("v2", &Record::v2),
                          PrefsKey("v3", &Record::v3),         PrefsKey("q", &Record::q),
                          PrefsKey("tint", &Record::tint),     PrefsKey("tier", &Record::tier),
                          PrefsKey("ints", &Record::ints),     PrefsKey("floats", &Record::floats),
                          PrefsKey("names", &Record::names)};
    }
};

// Swaps the current culture for the length of a block. The destructor puts the old one back even
// when a failed ASSERT returns early, so one test's culture does not leak into the next.
class CultureScope {
public:
    // The initialiser list runs before the body, so _saved holds the culture from before the
    // switch.
    explicit CultureScope(Engine::Culture culture) : _saved(Engine::Culture::Current()) {
        Engine::Culture::SetCurrent(std::move(culture));
    }
    ~CultureScope() { Engine::Culture::SetCurrent(_saved); }

private:
    Engine::Culture _saved;
};

// An in-memory store of its own per test.
class PrefsFixture : public ::testing::Test {
protected:
    void SetUp() override { Engine::Prefs::SetCurrent(&_store); }
    // The store is a member and dies with the fixture, so the global pointer must be cleared
    // first.
    void TearDown() override { Engine::Prefs::SetCurrent(nullptr); }
    Engine::PrefsStore _store;
};

TEST_F(PrefsFixture, StoredFormsPerFieldType) {
    // The expected "0.5 0.00001" has a decimal point; under de-DE the separator would be a comma.
    CultureScope culture(Engine::Culture::FromName("en-US"));
    HoxPrefs::Serialize(Record{});
    EXPECT_EQ(_store.GetString("name"), "player");
    EXPECT_EQ(_store.GetInt("count"), 3);
    EXPECT_EQ(_store.GetFloat("speed"), 1.5f);
    EXPECT_EQ(_store.GetString("big"), "1234567890123");
    EXPECT_EQ(_store.GetInt("flag"), 1);
    EXPECT_EQ(_store.GetString("v2"), "1 2");
    EXPECT_EQ(_store.GetString("v3"), "1 2 3");
    EXPECT_EQ(_store.GetString("q"), "0 0 0 1");
    // Each channel becomes two hex digits: 0.2 * 255 = 51 = 33, 0.4 * 255 = 102 = 66, 0.6 * 255 =
    // 153 = 99. The alpha of 0.5 is not written.
    EXPECT_EQ(_store.GetString("tint"), "336699");
    EXPECT_EQ(_store.GetString("tier"), "Silver");
    EXPECT_EQ(_store.GetString("ints"), "1 -2 3");
    EXPECT_EQ(_store.GetString("floats"), "0.5 0.00001");
    // The empty middle name shows up as two bars in a row, so the element count is kept.
    EXPECT_EQ(_store.GetString("names"), "a||c");
    EXPECT_FALSE(_store.HasKey("notSaved"));
}

TEST_F(PrefsFixture, EveryFieldRoundTripsAndColourComesBackOpaque) {
    Record written;
    written.name = "Zoë";
    written.count = -7;
    written.speed = 0.1f;
    // The 64-bit value is stored as text, so even the lowest one has to survive with its sign and
    // all its digits.
    written.big = std::numeric_limits<std::int64_t>::min();
    written.flag = false;
    written.v2 = {-0.00001f, 3.4e38f};
    written.v3 = {1.0f / 3.0f, 1e-30f, -123456792.0f};
    written.q = {0.1f, 0.2f, 0.3f, 0.9f};
    written.tier = Tier::Gold;
    // A fresh Record starts with three ints, so an empty result proves that the stored empty text
    // was read and not skipped.
    written.ints = {};
    // The float right next to 0.3f: text rounded to too few digits would read back as plain 0.3f.
    written.floats = {std::nextafter(0.3f, 1.0f), -2.5e-7f};
    written.names = {"x|y"};
    HoxPrefs::Serialize(written);

    Record read;
    HoxPrefs::Deserialize(read);
    EXPECT_EQ(read.name, written.name);
    EXPECT_EQ(read.count, written.count);
    EXPECT_EQ(read.speed, written.speed);
    EXPECT_EQ(read.big, written.big);
    EXPECT_EQ(read.flag, written.flag);
    EXPECT_EQ(read.v2, written.v2);
    EXPECT_EQ(read.v3, written.v3);
    EXPECT_EQ(read.q.x, written.q.x);
    EXPECT_EQ(read.q.w, written.q.w);
    EXPECT_EQ(read.tier, written.tier);
    EXPECT_TRUE(read.ints.empty());
    EXPECT_EQ(read.floats, written.floats);
    // The channels pass through 8-bit values, so they are compared with a tolerance. Alpha has no
    // stored digits and comes back as 1, not the 0.5 that Record starts with.
    EXPECT_NEAR(read.tint.r, 0.2f, 1e-6f);
    EXPECT_NEAR(read.tint.g, 0.4f, 1e-6f);
    EXPECT_NEAR(read.tint.b, 0.6f, 1e-6f);
    EXPECT_EQ(read.tint.a, 1.0f);
    // "|" inside an element cannot survive the joined form.
    EXPECT_EQ(read.names, (std::vector<std::string>{"x", "y"}));
}

// With an empty store Deserialize must leave the object as it is, both where the test changed a
// value (42, {9}) and where the member default still stands.
TEST_F(PrefsFixture, AbsentKeysKeepTheCurrentValues) {
    Record read;
    read.count = 42;
    read.ints = {9};
    HoxPrefs::Deserialize(read);
    EXPECT_EQ(read.count, 42);
    EXPECT_EQ(read.ints, std::vector<std::int32_t>{9});
    EXPECT_EQ(read.names, (std::vector<std::string>{"a", "", "c"}));
    EXPECT_EQ(read.tier, Tier::Silver);
    EXPECT_EQ(read.v2, (Engine::Vector2{1.0f, 2.0f}));
}

class FloatTexts : public ::testing::TestWithParam<float> {};

TEST_P(FloatTexts, ReadBackToTheSameFloatWithoutExponent) {
    for (const char* cultureName : {"en-US", "de-DE"}) {
        // Built inside the loop, so each pass restores the earlier culture before the next one
        // starts.
        CultureScope culture(Engine::Culture::FromName(cultureName));
        const float value = GetParam();
        const std::string text = HoxPrefs::FloatToStr(value);
        EXPECT_EQ(text.find_first_of("eE"), std::string::npos) << text;
        EXPECT_EQ(HoxPrefs::ParseFloat(text), value) << cultureName << " " << text;
        // Vec2ToStr joins the parts with a blank, so a decimal comma inside a number must not be
        // taken for a separator.
        EXPECT_EQ(HoxPrefs::StrToVec2(HoxPrefs::Vec2ToStr({value, -value})), (Engine::Vector2{value, -value})) << text;
    }
}

// The extremes need the most digits without an exponent: the smallest denormal has over forty
// zeros after the point, the maximum 39 digits before it. 16777217 is 2^24 + 1, which a float
// cannot hold, so the literal is already 16777216 when the test sees it.
INSTANTIATE_TEST_SUITE_P(Magnitudes, FloatTexts,
                         ::testing::Values(0.00001f, 1e-5f * 3, 1e-30f,
                                           std::numeric_limits<float>::denorm_min(),
                                           std::numeric_limits<float>::max(), 1.234568e7f,
                                           123456792.0f, 0.1f, 1.0f / 3.0f,
                                           16777217.0f, 0.0f));

TEST(HoxPrefsText, ShortFloatsKeepTheCultureDefaultText) {
    CultureScope culture(Engine::Culture::FromName("de-DE"));
    EXPECT_EQ(HoxPrefs::Vec3ToStr({1.5f, -2.25f, 100.0f}), "1,5 -2,25 100");
}

struct VectorTextCase {
    std::string text;
    Engine::Vector2 expected;
};

class VectorFromText : public ::testing::TestWithParam<VectorTextCase> {};

TEST_P(VectorFromText, SplitsAtEveryBlank) {
    EXPECT_EQ(HoxPrefs::StrToVec2(GetParam().text), GetParam().expected) << GetParam().text;
}

// Two blanks in a row enclose an empty piece, so "1  2" splits into "1", "" and "2" and gives {1,
// 0}. Pieces after the second are ignored, a lone piece gives the zero vector, and "1E-05" counts
// as 0 because exponents are not read.
INSTANTIATE_TEST_SUITE_P(Texts, VectorFromText,
                         ::testing::Values(VectorTextCase{"1,5 2,25", {1.5f, 2.25f}}, VectorTextCase{"1.5 2.25", {1.5f, 2.25f}},
                                           VectorTextCase{"1", {0, 0}}, VectorTextCase{"1  2", {1, 0}},
                                           VectorTextCase{"1 2 3", {1, 2}}, VectorTextCase{"1E-05 2", {0, 2}},
                                           VectorTextCase{"x y", {0, 0}}, VectorTextCase{"", {0, 0}}));

// Too few pieces discard the whole text: "1 2" does not fill x and y. A quaternion falls back to
// the identity with w = 1, not to all zeros.
TEST(HoxPrefsText, ShortTextsGiveZeroOrIdentity) {
    EXPECT_EQ(HoxPrefs::StrToVec3("1 2"), (Engine::Vector3{0, 0, 0}));
    const Engine::Quaternion q = HoxPrefs::StrToQuat("1 2 3");
    EXPECT_EQ(q.w, 1.0f);
    EXPECT_EQ(q.x, 0.0f);
}

// Stored entries that do not fit the field: the result the format defines for each.
TEST_F(PrefsFixture, WrongOrGarbledEntries) {
    _store.SetString("count", "12");        // text where an integer is stored: absent
    _store.SetInt("name", 5);               // integer where a text is stored: absent
    _store.SetString("big", "abc");         // garbled 64-bit: 0
    _store.SetInt("flag", -1);              // not above 0: false
    _store.SetString("v2", "1;2");          // one piece: zero vector
    _store.SetString("tint", "33669");      // not six hex digits: unchanged
    _store.SetString("tier", "Platinum");   // no such name: unchanged, and the walk goes on
    _store.SetString("ints", "4 x 6");      // a bad piece: 0
    _store.SetString("floats", "1,5  2");   // an empty piece: 0
    _store.SetString("names", "");          // empty text: empty array

    // The member defaults (3, "player", Silver) are what "absent" and "unchanged" look like in the
    // checks below.
    Record read;
    HoxPrefs::Deserialize(read);
    EXPECT_EQ(read.count, 3);
    EXPECT_EQ(read.name, "player");
    EXPECT_EQ(read.big, 0);
    EXPECT_FALSE(read.flag);
    EXPECT_EQ(read.v2, (Engine::Vector2{0, 0}));
    EXPECT_EQ(read.tint, (Engine::Color{0.2f, 0.4f, 0.6f, 0.5f}));
    EXPECT_EQ(read.tier, Tier::Silver);
    // A bad piece turns into 0 in its own place, so later elements keep their index.
    EXPECT_EQ(read.ints, (std::vector<std::int32_t>{4, 0, 6}));
    EXPECT_EQ(read.floats, (std::vector<float>{1.5f, 0.0f, 2.0f}));
    EXPECT_TRUE(read.names.empty());

    // The second pass reuses the same store and object. Any integer above 0 reads as true, and an
    // enum entry may also be the number as text, so "0" becomes Bronze.
    _store.SetInt("flag", 2);
    _store.SetString("tier", "0");
    HoxPrefs::Deserialize(read);
    EXPECT_TRUE(read.flag);
    EXPECT_EQ(read.tier, Tier::Bronze);
}

}  // namespace
