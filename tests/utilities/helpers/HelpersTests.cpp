/*
 * Pins the edge behaviour of the maths, mapping, colour, easing, weighted choice and CSV helpers
 * by calling them with fixed inputs and comparing the results. The tests share no fixture, and
 * only the child listing builds a runtime and scene objects. The sampling tests seed the global
 * generator before they draw, then compare observed shares with the weights. Loops over cases
 * stream the input into the failure message, which tells which case broke.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <map>
#include <stdexcept>
#include <string>

#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/math/Random.h"
#include "utilities/helpers/CSVReader.h"
#include "utilities/helpers/Easing.h"
#include "utilities/helpers/MathHelper.h"
#include "utilities/helpers/RandomByPercent.h"
#include "utilities/helpers/StaticFunctions.h"

namespace {

using namespace Scorvale::Utilities;

TEST(MathHelper, RangesClampUpperFirstAndRemapsDoNotClamp) {
    // The lower bound is exclusive: 1 is not inside 1 to 2, while 1.5 is.
    EXPECT_FALSE(MathHelper::InRange(1, 1, 2));
    EXPECT_TRUE(MathHelper::InRange(1.5f, 1, 2));
    EXPECT_EQ(MathHelper::Closest(1, 0, 2), 2);  // a tie goes to the second
    EXPECT_EQ(MathHelper::Closest(1.1f, 0, 2), 2);
    EXPECT_EQ(MathHelper::Closest(0.5f, 0, 2), 0);
    EXPECT_EQ(MathHelper::Limit(-7, 3), -3);
    EXPECT_EQ(MathHelper::TrimToRange(5, 10, 0), 0);  // reversed bounds: the upper one wins
    // 15 lies past the source range, so the result runs past the target too: 15 / 10 * 100 = 150.
    // LerpClamped below holds its factor of 2 at 1 instead.
    EXPECT_FLOAT_EQ(MathHelper::Remap(15, 0, 10, 0, 100), 150);
    EXPECT_FLOAT_EQ(MathHelper::LerpClamped(0, 10, 2), 10);
    // Two arguments are the legs of a right triangle, sqrt(9 + 16) = 5, not two points on a line.
    EXPECT_FLOAT_EQ(MathHelper::Distance(3, 4), 5);
    EXPECT_TRUE(MathHelper::Equal(Engine::Vector3{1, 2, 3}, Engine::Vector3{1, 2, 3.05f}, 0.1f));
    EXPECT_FALSE(MathHelper::Equal(Engine::Vector2{1, 2}, Engine::Vector2{1, 2.5f}, 0.1f));
    // Fitting only the width when it is over: the height may stay over its own limit.
    const auto fitted = MathHelper::Resize(200, 400, 100, 100);
    EXPECT_FLOAT_EQ(fitted.x, 100);
    EXPECT_FLOAT_EQ(fitted.y, 200);
    // The width 50 already fits, so the height decides: 100 / 400 = 0.25, and 50 * 0.25 = 12.5.
    const auto tall = MathHelper::Resize(50, 400, 100, 100);
    EXPECT_FLOAT_EQ(tall.x, 12.5f);
    EXPECT_FLOAT_EQ(tall.y, 100);
}

TEST(StaticFunctions, MappingRoundingAndAngles) {
    // The source range 2 to 2 has no width, so the plain formula would divide by zero; a finite 5
    // is expected.
    EXPECT_FLOAT_EQ(StaticFunctions::Linear(5, 2, 2, 0, 10), 5);
    EXPECT_FLOAT_EQ(StaticFunctions::Linear(1, 0, 2, 0, 10), 5);
    EXPECT_EQ(StaticFunctions::RoundTo(17, 5), 15);
    // Rounding down would give -20 here; the result has to stay on the side nearer to zero.
    EXPECT_EQ(StaticFunctions::RoundTo(-17, 5), -15);
    EXPECT_EQ(StaticFunctions::RoundTo(17, 0), 0);
    EXPECT_EQ(StaticFunctions::RoundTo(INT_MIN, -1), INT_MIN);  // would overflow as a division
    // 350 is the same angle as -10, so it sits on the lower end and comes back in the form it was
    // given. An angle outside goes to the nearer end: 200 is 110 from 90 but 160 from 0, and 300
    // is 40 from 340 but 80 from 20.
    EXPECT_FLOAT_EQ(StaticFunctions::ClampAngle(350, -10, 10), 350);
    EXPECT_FLOAT_EQ(StaticFunctions::ClampAngle(30, -10, 10), 10);
    EXPECT_FLOAT_EQ(StaticFunctions::ClampAngle(200, 0, 90), 90);
    EXPECT_FLOAT_EQ(StaticFunctions::ClampAngle(300, 340, 20), 340);
    // The flag leaves the height out: sqrt(9 + 16) = 5, where the y gap of 10 would make it about
    // 11.2.
    EXPECT_FLOAT_EQ(StaticFunctions::Distance({0, 5, 0}, {3, -5, 4}, true), 5);
    EXPECT_TRUE(StaticFunctions::IsTouchType());
}

TEST(StaticFunctions, ColourTexts) {
    struct Case {
        const char* text;
        Engine::Color expected;
    };
    // Short forms double each digit, so the 8 in #F008 becomes 0x88 = 136. The leading # is
    // optional, and text that can't be read as a colour gives all zeros, alpha included.
    const Case cases[] = {
        {"#FF0000", {1, 0, 0, 1}}, {"00FF00", {0, 1, 0, 1}},     {"#0000FF80", {0, 0, 1, 128.0f / 255}},
        {"#F00", {1, 0, 0, 1}},    {"#F008", {1, 0, 0, 136.0f / 255}}, {"red", {1, 0, 0, 1}},
        {"#zzz", {0, 0, 0, 0}},    {"", {0, 0, 0, 0}},           {"#12345", {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        const auto got = StaticFunctions::GetColorFromHex(c.text);
        EXPECT_NEAR(got.r, c.expected.r, 1e-6) << c.text;
        EXPECT_NEAR(got.g, c.expected.g, 1e-6) << c.text;
        EXPECT_NEAR(got.b, c.expected.b, 1e-6) << c.text;
        EXPECT_NEAR(got.a, c.expected.a, 1e-6) << c.text;
    }
}

TEST(StaticFunctions, ChildrenInOrder) {
    Engine::Runtime runtime;
    Engine::SceneObject* parent = Engine::SceneObject::Create("parent");
    Engine::SceneObject* a = Engine::SceneObject::Create("a", &parent->GetTransform());
    Engine::SceneObject* b = Engine::SceneObject::Create("b", &parent->GetTransform());
    const auto children = StaticFunctions::GetAllChildObjects(parent->GetTransform());
    // A fatal check, because the lines below index the list.
    ASSERT_EQ(children.size(), 2u);
    EXPECT_EQ(children[0], &a->GetTransform());
    EXPECT_EQ(children[1], &b->GetTransform());
}

// The running sums are 1, 1 and 4. Draw 0 is below 1 and takes A; draws 1 to 3 are not, and B adds
// nothing to the sum, so they fall through to C. A weight of 0 can therefore never win.
TEST(RandomByPercent, TheWalkPicksTheFirstItemWhoseSumPassesTheDraw) {
    const std::vector<std::pair<char, std::int32_t>> pairs{{'A', 1}, {'B', 0}, {'C', 3}};
    EXPECT_EQ(RandomByPercent::Pick(pairs, 0), 'A');
    for (int r = 1; r <= 3; ++r) EXPECT_EQ(RandomByPercent::Pick(pairs, r), 'C') << r;
    Engine::Random::SeedGlobal(7);
    std::map<char, int> counts;
    for (int i = 0; i < 4000; ++i) ++counts[*RandomByPercent::SelectItem(pairs)];
    // count() is used because counts['B'] would insert the key.
    EXPECT_EQ(counts.count('B'), 0u);
    // C holds 3 of 4 parts. With 4000 draws the standard error is about 0.007, so 0.03 leaves
    // ample room.
    EXPECT_NEAR(counts['C'] / 4000.0, 0.75, 0.03);
    // Nothing to choose, or lists that do not pair up.
    EXPECT_FALSE(RandomByPercent::SelectItem(std::vector<std::pair<char, std::int32_t>>{{'A', 0}}));
    EXPECT_FALSE(RandomByPercent::SelectItem(std::vector<char>{'A', 'B'}, std::vector<std::int32_t>{1}));
    EXPECT_FALSE(RandomByPercent::SelectItem(std::vector<char>{}, std::vector<std::int32_t>{}));
}

TEST(RandomByPercent, WeightsNearTheIntegerLimitDoNotOverflowTheTotal) {
    Engine::Random::SeedGlobal(3);
    // The three weights add up to 6442450941, which needs a sum wider than 32 bits. A wrapped
    // total would upset the equal thirds checked below.
    const std::vector<std::pair<int, std::int32_t>> pairs{{1, INT_MAX}, {2, INT_MAX}, {3, INT_MAX}};
    std::map<int, int> counts;
    for (int i = 0; i < 3000; ++i) ++counts[*RandomByPercent::SelectItem(pairs)];
    for (int item = 1; item <= 3; ++item) EXPECT_NEAR(counts[item] / 3000.0, 1 / 3.0, 0.04) << item;
}

TEST(Easing, CurvesMeetTheirEndsAndTheSelectorRefusesUnknownTypes) {
    // Relies on the enumerators running from 0 without gaps and on BounceInOut being the last; a
    // type added after it would escape this loop.
    for (int e = 0; e <= static_cast<int>(EaseType::BounceInOut); ++e) {
        const auto type = static_cast<EaseType>(e);
        EXPECT_NEAR(Easing::Ease(type, 0), 0, 1e-5) << e;
        EXPECT_NEAR(Easing::Ease(type, 1), 1, 1e-5) << e;
    }
    EXPECT_EQ(Easing::Ease(EaseType::BackOut, 1), 1);
    // The first half follows 2 * t * t: 2 * 0.0625 = 0.125.
    EXPECT_FLOAT_EQ(Easing::Ease(EaseType::QuadInOut, 0.25f), 0.125f);
    EXPECT_FLOAT_EQ(Easing::Ease(EaseType::SinInOut, 0.5f), 0.5f);
    EXPECT_LT(Easing::Ease(EaseType::BackIn, 0.3f), 0);  // overshoots backwards first
    EXPECT_GT(Easing::Ease(EaseType::ElasticOut, 0.15f), 1);
    // Just below 1 / 2.75, where the first arc, 7.5625 * t * t, still applies.
    EXPECT_FLOAT_EQ(Easing::Bounce::Out(1 / 2.75f - 1e-7f), 7.5625f * (1 / 2.75f - 1e-7f) * (1 / 2.75f - 1e-7f));
    // With the control value at 1: 2 * 0.5 * 0.5 + 0.25 = 0.75.
    EXPECT_FLOAT_EQ(Easing::Quadratic::Bezier(0.5f, 1), 0.75f);
    EXPECT_THROW(Easing::Ease(static_cast<EaseType>(31), 0.5f), std::out_of_range);
}

TEST(CSVReader, SplitsQuotedAndEmptyFieldsWhateverTheLineEnd) {
    using V = std::vector<std::string>;
    // The line splitter strips the outer quotes but leaves doubled ones doubled; the grid test
    // below expects them undoubled. An empty line has no fields at all, while a lone comma
    // separates two empty ones.
    const std::pair<const char*, V> cases[] = {
        {"a,b", V{"a", "b"}},
        {"a,b\r", V{"a", "b"}},          // a Windows line end adds no field
        {"a,b\r\n", V{"a", "b"}},
        {"a,,b", V{"a", "", "b"}},
        {"a,b,", V{"a", "b", ""}},       // a trailing empty field is kept
        {",", V{"", ""}},
        {"\"x, y\",z", V{"x, y", "z"}},
        {"\"say \"\"hi\"\"\",2", V{"say \"\"hi\"\"", "2"}},
        {"\"open,b", V{"\"open", "b"}},  // no closing quote: plain text
        {"", V{}},
    };
    for (const auto& [line, fields] : cases) EXPECT_EQ(CSVReader::SplitCsvLine(line), fields) << line;
}

TEST(CSVReader, GridHasAnExtraColumnAndRowAndUndoublesQuotes) {
    // The grid is indexed by column first, then row. Two columns and two rows of text give 3 by 3,
    // and the extra cells hold empty strings.
    const auto grid = CSVReader::SplitCsvGrid("a,b\r\nc,\"q\"\"\"");
    ASSERT_EQ(grid.size(), 3u);  // columns
    ASSERT_EQ(grid[0].size(), 3u);  // rows
    EXPECT_EQ(grid[0][0], "a");
    EXPECT_EQ(grid[1][0], "b");
    EXPECT_EQ(grid[0][1], "c");
    EXPECT_EQ(grid[1][1], "q\"");
    EXPECT_EQ(grid[2][2], "");
}

}  // namespace
