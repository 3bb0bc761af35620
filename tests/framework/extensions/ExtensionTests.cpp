/*
 * Checks the static helpers for colours, text, paths, rectangles, vectors, lists and scene
 * lookups, largely by comparing small inputs with expected results. Two pieces of shared state
 * matter: the current culture, which decides how float colour texts are read, and the random
 * source behind HoxRandom. CultureScope and the SeededLists fixture set these for a test and undo
 * it afterwards, so the tests do not depend on their order. Only the scene lookups need a Runtime.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "framework/extensions/ColorExtension.h"
#include "framework/math/HoxArray.h"
#include "framework/math/HoxRandom.h"
#include "framework/extensions/ListExtension.h"
#include "framework/extensions/RectExtension.h"
#include "framework/extensions/SceneObjectExtension.h"
#include "framework/extensions/StringExtension.h"
#include "framework/extensions/Vector2Extension.h"
#include "framework/extensions/Vector3Extension.h"
#include "platform/text/Culture.h"
#include "platform/math/Random.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"

using namespace Hoxmire;
using Engine::Color;
using Engine::Color32;
using Engine::Rect;

namespace {

// Switches the culture for one scope. The old culture is stored before the constructor body
// replaces it, and the destructor puts it back even when an ASSERT leaves the test early.
class CultureScope {
public:
    explicit CultureScope(Engine::Culture culture) : _saved(Engine::Culture::Current()) {
        Engine::Culture::SetCurrent(std::move(culture));
    }
    ~CultureScope() { Engine::Culture::SetCurrent(_saved); }

private:
    Engine::Culture _saved;
};

// --- colour texts ---

struct ColorTextCase {
    std::string text;
    Color32 expected;
};

class ColorFromText : public ::testing::TestWithParam<ColorTextCase> {};

TEST_P(ColorFromText, ReadsHexAndFloatForms) {
    CultureScope culture(Engine::Culture::FromName("en-US"));
    EXPECT_EQ(ColorExtension::ToColor(GetParam().text), GetParam().expected) << GetParam().text;
}

// Without alpha digits the alpha is 255. In the float form 0.5 x 255 = 127.5 gives 128 and 0.25 x
// 255 = 63.75 gives 64, while a part that is no number, such as "x", counts as a full 255. Two
// parts are too few and give all zeros; a fifth part is ignored.
INSTANTIATE_TEST_SUITE_P(
    Texts, ColorFromText,
    ::testing::Values(ColorTextCase{"FF8000", {255, 128, 0, 255}}, ColorTextCase{"#FF8000", {255, 128, 0, 255}},
                      ColorTextCase{"ff800040", {255, 128, 0, 64}}, ColorTextCase{"#0xFF800040", {255, 128, 0, 64}},
                      ColorTextCase{"0.5 0.25 x 1", {128, 64, 255, 255}}, ColorTextCase{"0.5 0.5", {0, 0, 0, 0}},
                      ColorTextCase{"1 0 0 0.5 extra", {255, 0, 0, 128}}));

TEST(ColorExtension, HexRoundTripOfEveryByte) {
    for (int v = 0; v < 256; ++v) {
        const auto b = static_cast<std::uint8_t>(v);
        // Each channel follows v in its own way, so swapped channels or a lost leading zero would
        // break the comparison.
        const Color32 color{b, static_cast<std::uint8_t>(255 - v), static_cast<std::uint8_t>(v / 2),
                            static_cast<std::uint8_t>(v ^ 0x5A)};
        const std::string hex = ColorExtension::ToHex(color, true);
        ASSERT_EQ(hex.size(), 8u);
        EXPECT_EQ(hex.find_first_not_of("0123456789ABCDEF"), std::string::npos) << hex;
        EXPECT_EQ(ColorExtension::ToColor(hex), color) << hex;
        // Without its second argument ToHex leaves the alpha out, and reading that text back gives
        // 255, so the expected colour has to be opaque.
        Color32 opaque = color;
        opaque.a = 255;
        EXPECT_EQ(ColorExtension::ToColor(ColorExtension::ToHex(color)), opaque);
    }
    EXPECT_EQ(ColorExtension::ToHex(Color32{255, 128, 0, 64}), "FF8000");
    EXPECT_EQ(ColorExtension::ToHex(Color32{255, 128, 0, 64}, true), "FF800040");
    // Float colour: clamp, x 255, half to even (0.5 x 255 = 127.5 -> 128).
    EXPECT_EQ(ColorExtension::ToHex(Color{0.5f, 2.0f, -1.0f, 1.0f}), "80FF00");
}

TEST(ColorExtension, FloatFormFollowsTheCulture) {
    // In this culture the comma is the decimal mark, so "0,5" is one half and becomes 128. Spaces
    // still separate the parts.
    CultureScope culture(Engine::Culture::FromName("de-DE"));
    EXPECT_EQ(ColorExtension::ToColor("0,5 0 1 1"), (Color32{128, 0, 255, 255}));
}

TEST(ColorExtension, BrokenHexIsAClearError) {
    // Four digits are refused here, although StringExtension::HexToColor accepts them as a short
    // form with alpha.
    EXPECT_THROW(ColorExtension::ToColor("#FF80"), std::invalid_argument);
    EXPECT_THROW(ColorExtension::ToColor("#GG8000"), std::invalid_argument);
}

TEST(ColorExtension, BrightnessAndSaturation) {
    // Halving the brightness halves the channels: 1, 0.5 and 0 become 0.5, 0.25 and 0. The alpha
    // of 0.3 is not carried over; the result is opaque.
    const Color darker = ColorExtension::ChangeBrightness({1.0f, 0.5f, 0.0f, 0.3f}, 0.5f);
    EXPECT_NEAR(darker.r, 0.5f, 1e-6f);
    EXPECT_NEAR(darker.g, 0.25f, 1e-6f);
    EXPECT_NEAR(darker.b, 0.0f, 1e-6f);
    EXPECT_FLOAT_EQ(darker.a, 1.0f);
    // Zero saturation keeps the brightest channel, here 1, and raises the others to it, so orange
    // turns white and not a middle grey. The last argument is the new alpha.
    const Color grey = ColorExtension::ChangeSaturation({1.0f, 0.5f, 0.0f, 1.0f}, 0.0f, 0.25f);
    EXPECT_FLOAT_EQ(grey.r, 1.0f);
    EXPECT_FLOAT_EQ(grey.b, 1.0f);
    EXPECT_FLOAT_EQ(grey.a, 0.25f);
}

TEST(StringExtension, SplitKeepsEveryEmptyPiece) {
    using Pieces = std::vector<std::string_view>;
    // A text with n separators gives n + 1 pieces, so empty text still gives one empty piece. The
    // pieces are views, so the text they were cut from has to outlive them.
    EXPECT_EQ(StringExtension::Split("a||b", '|'), (Pieces{"a", "", "b"}));
    EXPECT_EQ(StringExtension::Split("", ' '), (Pieces{""}));
    EXPECT_EQ(StringExtension::Split(" 1 ", ' '), (Pieces{"", "1", ""}));
}

TEST(StringExtension, HexToColorShortAndLongForms) {
    // The short form doubles each digit: ABC reads as AABBCC, D as DD (221) and 8 as 88 (136). A
    // fourth short digit, or a fourth pair, is the alpha.
    const Color shortForm = StringExtension::HexToColor("#ABC");
    const Color longForm = StringExtension::HexToColor("AABBCC");
    EXPECT_EQ(shortForm, longForm);
    EXPECT_FLOAT_EQ(StringExtension::HexToColor("ABCD").a, 0xDD / 255.0f);
    EXPECT_FLOAT_EQ(StringExtension::HexToColor("F80").g, 0x88 / 255.0f);
    EXPECT_FLOAT_EQ(StringExtension::HexToColor("11223344").a, 0x44 / 255.0f);
    EXPECT_THROW(StringExtension::HexToColor("#A"), std::invalid_argument);
    EXPECT_THROW(StringExtension::HexToInt('g'), std::invalid_argument);
}

// --- text helpers ---

struct TextCase {
    std::string input;
    std::string expected;
};

class Nicify : public ::testing::TestWithParam<TextCase> {};
TEST_P(Nicify, SpellsOutFieldNames) { EXPECT_EQ(StringExtension::Nicify(GetParam().input), GetParam().expected); }
// A space goes before a capital and before the first digit of a run, and the first letter is
// raised. An inner underscore becomes a space without raising what follows, as in "Max hp", while
// a leading one stays. A space already there is not doubled.
INSTANTIATE_TEST_SUITE_P(Names, Nicify,
                         ::testing::Values(TextCase{"myFieldName", "My Field Name"}, TextCase{"level2Boss", "Level 2 Boss"},
                                           TextCase{"max_hp", "Max hp"}, TextCase{"HP", "H P"}, TextCase{"_id", "_id"},
                                           TextCase{"", ""}, TextCase{"a 12", "A 12"}));

class ParentPath : public ::testing::TestWithParam<TextCase> {};
TEST_P(ParentPath, KeepsATrailingSeparator) { EXPECT_EQ(StringExtension::Parent(GetParam().input), GetParam().expected); }
// A separator at the end is set aside while the last piece is dropped and then put back, so
// "a/b/c/" gives "a/b/". A path with no parent, such as "abc" or "a/", comes back unchanged.
INSTANTIATE_TEST_SUITE_P(Paths, ParentPath,
                         ::testing::Values(TextCase{"a/b/c", "a/b"}, TextCase{"a/b/c/", "a/b/"}, TextCase{"abc", "abc"},
                                           TextCase{"a\\b\\c", "a\\b"}, TextCase{"a/", "a/"}, TextCase{"/", "/"}));

class FileName : public ::testing::TestWithParam<TextCase> {};
TEST_P(FileName, DropsFolderAndExtension) {
    EXPECT_EQ(StringExtension::FileOrDirectoryName(GetParam().input), GetParam().expected);
}
// A separator at the end is ignored, so "dir/sub/" names "sub". In "a.b/c" the dot belongs to the
// folder and does not start an extension.
INSTANTIATE_TEST_SUITE_P(Paths, FileName,
                         ::testing::Values(TextCase{"dir/file.txt", "file"}, TextCase{"dir/sub/", "sub"},
                                           TextCase{"a.b/c", "c"}, TextCase{"file.txt", "file"}, TextCase{"x", "x"}));

TEST(StringExtension, ToFloatTakesPlainDecimalsOnly) {
    EXPECT_FLOAT_EQ(StringExtension::ToFloat("2.5"), 2.5f);
    // The default of 7 is for empty text only. Text with a sign, an exponent or a second dot gives
    // 0, even when a default is passed.
    EXPECT_FLOAT_EQ(StringExtension::ToFloat("-2.5", 7), 0.0f);
    EXPECT_FLOAT_EQ(StringExtension::ToFloat("", 7), 7.0f);
    EXPECT_FLOAT_EQ(StringExtension::ToFloat("1e3"), 0.0f);
    EXPECT_FLOAT_EQ(StringExtension::ToFloat("1.2.3"), 0.0f);
    EXPECT_TRUE(StringExtension::IsNullOrEmpty("   "));
    EXPECT_FALSE(StringExtension::IsNullOrEmpty("   ", false));
    EXPECT_EQ(StringExtension::LastIndexOfAnySlash("a\\b/c\\d"), 3);
}

// --- rectangles and vectors ---

TEST(RectExtension, IncludesKeepsTheStrictRightEdge) {
    // By default the inner right edge has to stay below the outer one, while the bottom edges may
    // meet: width 10 fails, but width 9 with height 10 passes. With false, a rectangle ending at
    // the right edge passes and one starting there does not.
    EXPECT_FALSE(RectExtension::Includes({0, 0, 10, 10}, {0, 0, 10, 5}));
    EXPECT_TRUE(RectExtension::Includes({0, 0, 10, 10}, {0, 0, 9, 10}));
    EXPECT_TRUE(RectExtension::Includes({0, 0, 10, 10}, {9, 9, 1, 1}, false));
    EXPECT_FALSE(RectExtension::Includes({0, 0, 10, 10}, {10, 0, 1, 1}, false));
}

TEST(RectExtension, IntersectsNeedsAMeasurableOverlap) {
    // Starts out filled so that the checks prove a miss resets it. Touching edges do not count,
    // nor does the overlap of 0.0005 left by 9.9995. The last case overlaps by 10 - 5 = 5 across
    // and 10 - 6 = 4 down.
    Rect found{1, 1, 1, 1};
    EXPECT_FALSE(RectExtension::Intersects({0, 0, 10, 10}, {10, 0, 5, 5}, found));
    EXPECT_EQ(found, Rect{});
    found = {1, 1, 1, 1};
    EXPECT_FALSE(RectExtension::Intersects({0, 0, 10, 10}, {9.9995f, 0, 5, 5}, found));
    EXPECT_EQ(found, Rect{});
    EXPECT_TRUE(RectExtension::Intersects({0, 0, 10, 10}, {5, 6, 10, 10}, found));
    EXPECT_EQ(found, (Rect{5, 6, 5, 4}));
}

TEST(RectExtension, FitAndResize) {
    // The box allows ratios of 100/200 = 0.5 and 100/100 = 1, and the smaller one gives 100 x 50.
    // A rectangle that already fits is left alone by default; with false it is scaled by the
    // smaller of 2 and 5.
    EXPECT_EQ(RectExtension::Fit({0, 0, 200, 100}, 100, 100), (Rect{0, 0, 100, 50}));
    EXPECT_EQ(RectExtension::Fit({0, 0, 50, 20}, 100, 100), (Rect{0, 0, 50, 20}));
    // Grown by the smaller ratio, so it still fits the box.
    EXPECT_EQ(RectExtension::Fit({0, 0, 50, 20}, 100, 100, false), (Rect{0, 0, 100, 40}));
    EXPECT_EQ(RectExtension::Expand({0, 0, 10, 10}, 1), (Rect{-1, -1, 12, 12}));
    // The margins apply on both sides, so the width loses 2 and the height 4. ShiftXAndResize
    // moves only the left edge and keeps the right one at 10, and Add returns the box around both
    // rectangles, here from (0, -2) to (6, 1).
    EXPECT_EQ(RectExtension::Contract({0, 0, 10, 10}, 1, 2), (Rect{1, 2, 8, 6}));
    EXPECT_EQ(RectExtension::ShiftXAndResize({0, 0, 10, 10}, 3), (Rect{3, 0, 7, 10}));
    EXPECT_EQ(RectExtension::Add({0, 0, 1, 1}, {5, -2, 1, 1}), (Rect{0, -2, 6, 3}));
}

TEST(VectorExtension, RoundingAndFlatAngle) {
    EXPECT_EQ(Vector2Extension::Floor({-1.5f, 2.7f}), (Engine::Vector2{-1, 2}));
    // Halves go to the even neighbour: 2.5 to 2 and -2.5 to -2, but 3.5 to 4.
    EXPECT_EQ(Vector2Extension::Round({2.5f, -2.5f}), (Engine::Vector2{2, -2}));
    EXPECT_EQ(Vector2Extension::Round({3.5f, 0.4f}), (Engine::Vector2{4, 0}));
    // The angle is counted from +z towards +x, and the height plays no part. A purely vertical
    // vector has no flat direction and gives 90.
    EXPECT_NEAR(Vector3Extension::AngleY({1, 0, 0}), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector3Extension::AngleY({-1, 0, 0}), -90.0f, 1e-4f);
    EXPECT_NEAR(Vector3Extension::AngleY({0, 0, -1}), 180.0f, 1e-4f);
    EXPECT_NEAR(Vector3Extension::AngleY({0, 5, 0}), 90.0f, 1e-4f);
}

// --- lists ---

class SeededLists : public ::testing::Test {
protected:
    // The source is a member of the fixture and is passed by pointer, so it has to be unset in
    // TearDown, before the fixture is destroyed.
    void SetUp() override { HoxRandom::SetSource(&_source); }
    void TearDown() override { HoxRandom::SetSource(nullptr); }
    Engine::Random _source{99};
};

TEST_F(SeededLists, ShuffleOfShortListsDrawsNothing) {
    std::vector<int> one{5};
    std::vector<int> none;
    // Notes the first number of the seed and then seeds again. If either shuffle drew a number,
    // the next draw would no longer match this one.
    const auto before = _source.NextUInt();
    _source.SetSeed(99);
    ListExtension::Shuffle(one);
    ListExtension::Shuffle(none);
    EXPECT_EQ(_source.NextUInt(), before);
    EXPECT_EQ(one, std::vector<int>{5});
}

TEST_F(SeededLists, ShuffleKeepsTheElementsAndPicksReachBothEnds) {
    std::vector<int> list{1, 2, 3, 4, 5, 6};
    ListExtension::Shuffle(list);
    // Sorting a copy takes the order out of the comparison, so it shows that no element was lost
    // or doubled.
    std::vector<int> sorted = list;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    bool first = false, last = false;
    const std::vector<int> picks{10, 20, 30};
    // With even odds, the chance of 200 picks from three entries missing one end is negligible,
    // and the fixed seed makes the outcome repeatable.
    for (int i = 0; i < 200; ++i) {
        const int p = ListExtension::GetRandom(picks);
        first |= p == 10;
        last |= p == 30;
    }
    EXPECT_TRUE(first);
    EXPECT_TRUE(last);
}

TEST(ListExtension, PopsAndSwapsIgnoreBadIndices) {
    std::vector<int> list{1, 2, 3};
    // Equal indices and indices outside the list leave it as it was. Pop is just as lenient and
    // returns a default value for a bad index: 0 for int, null for a pointer.
    ListExtension::Swap(list, 2, 2);
    ListExtension::Swap(list, 0, 3);
    ListExtension::Swap(list, -1, 1);
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(ListExtension::Pop(list, 3), 0);
    EXPECT_EQ(ListExtension::PopFirst(list), 1);
    EXPECT_EQ(ListExtension::PopLast(list), 3);
    EXPECT_EQ(list, std::vector<int>{2});
    std::vector<int*> empty;
    EXPECT_EQ(ListExtension::PopRandom(empty), nullptr);
    // HoxArray::RemoveAt is stricter than the pops: only index 0 exists here, and 1 throws.
    EXPECT_THROW(HoxArray::RemoveAt(list, 1), std::out_of_range);
    EXPECT_EQ(HoxArray::FindIndex(list, [](int v) { return v == 2; }), 0);
}

// --- scene lookups ---

struct Marker : Engine::Component {};

TEST(SceneObjectExtension, ParentAndChildLookups) {
    Engine::Runtime runtime;
    auto* root = Engine::SceneObject::Create("root");
    root->SetTag("Wall");
    auto* child = Engine::SceneObject::Create("child", &root->GetTransform());
    auto* grandchild = Engine::SceneObject::Create("grandchild", &child->GetTransform());
    Marker* rootMarker = root->AddComponent<Marker>();
    Marker* grandchildMarker = grandchild->AddComponent<Marker>();

    // The child-of lookups start at the parent, so the tagged root is not its own child. The
    // HasOrIs form looks at the object itself first.
    EXPECT_TRUE(SceneObjectExtension::IsChildOfTag(*grandchild, "Wall"));
    EXPECT_FALSE(SceneObjectExtension::IsChildOfTag(*root, "Wall"));
    EXPECT_TRUE(SceneObjectExtension::HasOrIsChildOfTag(*root, "Wall"));
    EXPECT_TRUE(SceneObjectExtension::IsChildOfComponent<Marker>(*child));
    EXPECT_FALSE(SceneObjectExtension::IsChildOfComponent<Marker>(*root));
    EXPECT_EQ(SceneObjectExtension::GetComponentInParentExtended<Marker>(*child), rootMarker);
    // The root carries a Marker too, but the "Only" lookups leave out the object they start from.
    EXPECT_EQ(SceneObjectExtension::GetOnlyComponentInChildren<Marker>(*root), grandchildMarker);
    EXPECT_EQ(SceneObjectExtension::GetOnlyComponentsInChildren<Marker>(*root), std::vector<Marker*>{grandchildMarker});

    // Switching this object off hides the whole branch below it. The downward search then finds
    // the grandchild's marker only when inactive objects are asked for, while the upward search
    // still passes through the inactive parent.
    child->SetActive(false);
    EXPECT_EQ(SceneObjectExtension::GetComponentInParentExtended<Marker>(*grandchild), rootMarker);
    EXPECT_EQ(SceneObjectExtension::GetOnlyComponentInChildren<Marker>(*root), nullptr);
    EXPECT_EQ(SceneObjectExtension::GetOnlyComponentInChildren<Marker>(*root, true), grandchildMarker);
}

}  // namespace
