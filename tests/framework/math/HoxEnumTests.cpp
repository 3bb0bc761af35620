/*
 * Exercises conversion between enums and text, layer masks built from names and numbers, and a
 * value-keyed sorter. Two local enums get their name tables by specialising EnumNames, and the
 * parsing, listing and printing tests go through those tables. Layer names and the random source
 * are set through static calls and outlive a single test, so the tests that change them also put
 * them back.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/math/EnumNames.h"
#include "framework/math/HoxEnum.h"
#include "framework/math/HoxLayerMask.h"
#include "framework/math/HoxRandom.h"
#include "framework/core/HoxSorter.h"
#include "platform/text/CaptureSink.h"
#include "platform/math/Random.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"

namespace {

// Declaration order, signed order and unsigned order all differ here. Signed order would give
// Plum, Apple, Pear, so a test on ordering can tell which rule was used.
enum class Fruit : std::int32_t { Pear = 2, Apple = 0, Plum = -1 };
enum class Mode : std::uint8_t { None = 0, Read = 1, Write = 2, Exec = 4 };

}  // namespace

template <>
struct Hoxmire::EnumNames<Fruit> {
    // The entries are deliberately usable unsorted: GetValues must order them itself, since Pear
    // (2) stands before Apple (0).
    static constexpr std::array<EnumEntry<Fruit>, 3> Entries{
        {{Fruit::Pear, "Pear"}, {Fruit::Apple, "Apple"}, {Fruit::Plum, "Plum"}}};
};

template <>
struct Hoxmire::EnumNames<Mode> {
    // Lets one value stand for several names. Fruit has no such member, and a list such as "Pear,
    // Apple" is refused for it.
    static constexpr bool IsFlags = true;
    static constexpr std::array<EnumEntry<Mode>, 4> Entries{
        {{Mode::None, "None"}, {Mode::Read, "Read"}, {Mode::Write, "Write"}, {Mode::Exec, "Exec"}}};
};

using namespace Hoxmire;

namespace {

// The value field is compared only when parses is true; the failing cases fill it with {}, which
// is 0 and so equals Apple.
struct TextCase {
    std::string text;
    bool parses;
    Fruit value;
};

class EnumFromText : public ::testing::TestWithParam<TextCase> {};

TEST_P(EnumFromText, NamesAreCaseSensitiveAndNumbersAccepted) {
    const TextCase& c = GetParam();
    Fruit read = Fruit::Apple;
    EXPECT_EQ(TryEnumFromText(c.text, read), c.parses) << c.text;
    if (c.parses) {
        EXPECT_EQ(read, c.value);
    }
    // Failing text must yield the fallback, Plum. The "-1" case gives Plum either way, so there
    // the TryEnumFromText check above is the one that proves the parse.
    EXPECT_EQ(HoxEnum::Parse(c.text, Fruit::Plum), c.parses ? c.value : Fruit::Plum);
}

// A number needs no table entry, so "7" parses to an unnamed Fruit. Outer spaces are ignored, but
// trailing characters as in "2x" reject the whole text.
INSTANTIATE_TEST_SUITE_P(Texts, EnumFromText,
                         ::testing::Values(TextCase{"Pear", true, Fruit::Pear}, TextCase{"pear", false, {}},
                                           TextCase{"2", true, Fruit::Pear}, TextCase{"-1", true, Fruit::Plum},
                                           TextCase{"7", true, static_cast<Fruit>(7)}, TextCase{"", false, {}},
                                           TextCase{" Apple ", true, Fruit::Apple}, TextCase{"Pear, Apple", false, {}},
                                           TextCase{"2x", false, {}}));

TEST(HoxEnum, ParseWithoutDefaultThrows) { EXPECT_THROW(HoxEnum::Parse<Fruit>("Banana"), std::invalid_argument); }

TEST(HoxEnum, ValuesAscendByUnsignedValue) {
    // -1 is the largest unsigned value, so it comes last.
    EXPECT_EQ(HoxEnum::GetValues<Fruit>(), (std::vector<Fruit>{Fruit::Apple, Fruit::Pear, Fruit::Plum}));
    // Names come in the order of the values, so both lists can be paired by index.
    EXPECT_EQ(HoxEnum::GetStringValues<Fruit>(), (std::vector<std::string>{"Apple", "Pear", "Plum"}));
}

TEST(HoxEnum, RandomValueComesFromTheTable) {
    Engine::Random source(7);
    HoxRandom::SetSource(&source);
    for (int i = 0; i < 50; ++i) {
        const Fruit f = HoxEnum::GetRandomValue<Fruit>();
        EXPECT_TRUE(f == Fruit::Apple || f == Fruit::Pear || f == Fruit::Plum);
    }
    // The source is a local variable, so it has to be detached before this function returns and
    // its address goes stale.
    HoxRandom::SetSource(nullptr);
}

TEST(EnumNames, TextForms) {
    EXPECT_EQ(EnumToText(Fruit::Pear), "Pear");
    EXPECT_EQ(EnumToText(static_cast<Fruit>(9)), "9");
    EXPECT_EQ(EnumToText(Mode::None), "None");
    // 5 is 1 | 4, hence two names. 8 matches no named bit and falls back to its number.
    EXPECT_EQ(EnumToText(static_cast<Mode>(5)), "Read, Exec");
    EXPECT_EQ(EnumToText(static_cast<Mode>(8)), "8");
    Mode read = Mode::None;
    ASSERT_TRUE(TryEnumFromText("Read, Exec", read));
    EXPECT_EQ(read, static_cast<Mode>(5));
    // One unknown name fails the whole list, even though "Read" alone would parse.
    EXPECT_FALSE(TryEnumFromText("Read, Nothing", read));
}

// --- layer masks ---

class LayerMasks : public ::testing::Test {
protected:
    void SetUp() override {
        // Layer 7 is bit 128 and layer 8 is bit 256, so both together make the 384 used below.
        HoxLayerMask::SetLayerName(7, "Ball");
        HoxLayerMask::SetLayerName(8, "LaserTarget");
    }
    void TearDown() override { HoxLayerMask::ResetLayerNames(); }
};

TEST_F(LayerMasks, NamesAndNumbersMakeTheSameMask) {
    EXPECT_EQ(HoxLayerMask::NamesToMask({"Ball"}), 128u);
    EXPECT_EQ(HoxLayerMask::Create(std::vector<std::string>{"Ball", "LaserTarget"}), 384u);
    EXPECT_EQ(HoxLayerMask::Create(std::vector<int>{7, 8}), 384u);
    EXPECT_EQ(HoxLayerMask::LayerNumbersToMask({39}), 128u);  // shift modulo 32
    // An empty list makes mask 0, and its complement has all 32 bits set.
    EXPECT_EQ(HoxLayerMask::SetNotLayerMask({}), 0xFFFFFFFFu);
    EXPECT_EQ(HoxLayerMask::RemoveFromMask(384u, {"Ball"}), 256u);
    EXPECT_EQ(HoxLayerMask::MaskToString(384u | 1u), "Default, Ball, LaserTarget");
    EXPECT_EQ(HoxLayerMask::MaskToString(1u << 20), "");  // a layer without a name is skipped
}

TEST_F(LayerMasks, UnknownNameAddsNoBitAndWarns) {
    Engine::CaptureSink log;
    EXPECT_EQ(HoxLayerMask::NamesToMask({"Ball", "NoSuchLayer"}), 128u);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "NoSuchLayer"));
    EXPECT_EQ(HoxLayerMask::SetNotLayerMask({"NoSuchLayer"}), 0xFFFFFFFFu);
}

TEST_F(LayerMasks, ObjectOnLayer31NeverCountsAsInside) {
    Engine::Runtime runtime;
    Engine::SceneObject* ball = Engine::SceneObject::Create("ball");
    ball->SetLayer(7);
    EXPECT_TRUE(HoxLayerMask::IsInLayerMask(*ball, 128u));
    EXPECT_FALSE(HoxLayerMask::IsInLayerMask(*ball, 256u));
    // Layer 31 would be bit 0x80000000, which the full mask contains, yet the answer is false.
    // Callers can't use a full mask to mean every layer.
    ball->SetLayer(31);
    EXPECT_FALSE(HoxLayerMask::IsInLayerMask(*ball, 0xFFFFFFFFu));
}

// --- sorter ---

TEST(HoxSorter, SortsBothWaysAndIgnoresBadIndices) {
    int a = 0, b = 0, c = 0;
    HoxSorter<int*> sorter;
    sorter.Add(&a, 2.0f);
    sorter.Add(&b, 5.0f);
    sorter.Add(&c, -1.0f);
    // Descending keys are 5, 2, -1, which puts b first and c last. Sort without an argument
    // ascends.
    sorter.Sort(HoxSorterOrder::DESC);
    EXPECT_EQ(sorter[0], &b);
    EXPECT_EQ(sorter[2], &c);
    sorter.Sort();
    EXPECT_EQ(sorter[0], &c);
    EXPECT_EQ(sorter.GetAt(3), nullptr);
    // An index out of range, above or below, changes nothing, so the count stays at 3.
    sorter.RemoveAt(7);
    sorter.SetIndex(-1, 0.0f);
    EXPECT_EQ(sorter.Count(), 3);
    sorter.Remove(&a);
    EXPECT_FALSE(sorter.Contains(&a));
    EXPECT_EQ(sorter.Count(), 2);
}

}  // namespace
