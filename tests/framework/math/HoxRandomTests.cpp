/*
 * Pins down the numeric rules of the random, angle and math helpers, mostly through tables of
 * inputs and expected results. Integer ranges are tested twice: once with the draw passed in, so
 * rounding is exact, and once statistically with a seeded source. The angle tables concentrate on
 * the half-turn and full-turn borders, where wrapping changes the sign. Tests that draw from
 * HoxRandom share a fixture that swaps its static source.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <regex>
#include <set>
#include <string>

#include "framework/math/HoxAngle.h"
#include "framework/math/HoxMath.h"
#include "framework/math/HoxRandom.h"
#include "platform/math/Random.h"

using namespace Hoxmire;

namespace {

// Installs a seeded source for the test and puts the global one back afterwards.
class SeededRandom : public ::testing::Test {
protected:
    void SetUp() override { HoxRandom::SetSource(&_source); }
    void TearDown() override { HoxRandom::SetSource(nullptr); }
    // Built anew for each test, so a test's draws don't depend on which tests ran before it. It
    // outlives TearDown, which detaches it.
    Engine::Random _source{1234};
};

// The value field is the draw, between 0 and 1, that the random source would otherwise supply.
struct RangeCase {
    std::int32_t lower;
    std::int32_t upper;
    float value;
    std::int32_t expected;
};

class IntegerRangeRule : public ::testing::TestWithParam<RangeCase> {};

TEST_P(IntegerRangeRule, RoundsTheScaledDrawHalfToEven) {
    const RangeCase& c = GetParam();
    EXPECT_EQ(HoxRandom::RangeFromValue(c.lower, c.upper, c.value), c.expected)
        << "Range(" << c.lower << ", " << c.upper << ") at " << c.value;
}

// Reversed bounds are legal: (10, 0) has the difference -10, so a draw of 1 reaches 0. In the last
// case the difference wraps to -1, and a draw of 0 still returns the lower bound.
INSTANTIATE_TEST_SUITE_P(Draws, IntegerRangeRule,
                         ::testing::Values(RangeCase{0, 1, 0.0f, 0}, RangeCase{0, 1, 0.5f, 0},
                                           RangeCase{0, 1, 0.5000001f, 1}, RangeCase{0, 1, 1.0f, 1},
                                           RangeCase{0, 2, 0.25f, 0}, RangeCase{0, 2, 0.75f, 2},
                                           RangeCase{0, 2, 0.5f, 1}, RangeCase{4, 4, 0.9f, 4},
                                           RangeCase{0, 0, 1.0f, 0}, RangeCase{10, 0, 1.0f, 0},
                                           RangeCase{10, 0, 0.0f, 10}, RangeCase{-5, 5, 0.5f, 0},
                                           // The difference wraps as a 32-bit integer.
                                           RangeCase{INT32_MIN, INT32_MAX, 0.0f, INT32_MIN}));

// The draw is scaled by 4 and rounded, so 0 collects only products up to 0.5, while 1 collects
// those between 0.5 and 1.5, twice the width.
TEST_F(SeededRandom, IntegerRangeReachesBothEndsWithHalfWeight) {
    std::map<int, int> counts;
    const int draws = 40000;
    for (int i = 0; i < draws; ++i) ++counts[HoxRandom::Range(0, 4)];
    // Checked before the reads below, because indexing the map would insert a missing key and
    // change its size.
    ASSERT_EQ(counts.size(), 5u);  // 0 and 4 both come out, nothing outside
    EXPECT_EQ(counts.begin()->first, 0);
    EXPECT_EQ(counts.rbegin()->first, 4);
    // Ends 1/8 each, inner values 1/4 each.
    EXPECT_NEAR(counts[0] / double(draws), 0.125, 0.01);
    // With 40000 draws the standard deviation of this share is about 0.0017, so a tolerance of
    // 0.01 leaves room for other seeds.
    EXPECT_NEAR(counts[4] / double(draws), 0.125, 0.01);
    for (int v = 1; v <= 3; ++v) EXPECT_NEAR(counts[v] / double(draws), 0.25, 0.015);
}

TEST_F(SeededRandom, SameSeedRepeatsTheSequence) {
    std::vector<int> first;
    for (int i = 0; i < 20; ++i) first.push_back(HoxRandom::Range(0, 1000));
    // HoxRandom was given a pointer to this object, so reseeding it restarts the sequence without
    // another SetSource.
    _source.SetSeed(1234);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(HoxRandom::Range(0, 1000), first[static_cast<std::size_t>(i)]);
}

TEST_F(SeededRandom, FloatRangesStayInsideTheirBounds) {
    for (int i = 0; i < 1000; ++i) {
        const float f = HoxRandom::Range(2.0f, 3.0f);
        EXPECT_GE(f, 2.0f);
        EXPECT_LE(f, 3.0f);
        // The bounds may come in descending order: x is -1 and y is -3, and the result lies
        // between them.
        const float v = HoxRandom::Range(Engine::Vector2{-1.0f, -3.0f});
        EXPECT_LE(v, -1.0f);
        EXPECT_GE(v, -3.0f);
    }
}

TEST_F(SeededRandom, GuidTexts) {
    const std::string guid = HoxRandom::GetGuidDefault();
    // The fixed 4 and the [89ab] digit are the version and variant marks of a version 4 UUID.
    EXPECT_TRUE(std::regex_match(guid, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")))
        << guid;
    EXPECT_NE(HoxRandom::GetGuidDefault(), guid);
    // This form is three decimal numbers joined by hyphens; the first may carry a minus sign.
    EXPECT_TRUE(std::regex_match(HoxRandom::GetGuid(), std::regex("-?[0-9]+-[0-9]+-[0-9]+")));
}

// --- angles ---

struct AngleCase {
    float input;
    float expected;
};

class NormalizeAngle : public ::testing::TestWithParam<AngleCase> {};

// 180 and -180 are the same direction, but the sign of the input decides which is returned: 540
// gives 180 and -540 gives -180.
TEST_P(NormalizeAngle, KeepsTheSideOfTheInput) {
    EXPECT_FLOAT_EQ(HoxAngle::Normalize(GetParam().input), GetParam().expected) << GetParam().input;
}

INSTANTIATE_TEST_SUITE_P(WrapAround, NormalizeAngle,
                         ::testing::Values(AngleCase{190, -170}, AngleCase{-190, 170}, AngleCase{180, 180},
                                           AngleCase{-180, -180}, AngleCase{540, 180}, AngleCase{-540, -180},
                                           AngleCase{360, 0}, AngleCase{721, 1}, AngleCase{179.5f, 179.5f}));

struct LerpDegCase {
    float lower, upper, coef, expected;
};

class LerpDegree : public ::testing::TestWithParam<LerpDegCase> {};

// From 170 to -170 the short way is +20 degrees through 180. A quarter gives 175, and three
// quarters gives 185, which wraps to -175.
TEST_P(LerpDegree, GoesTheShortWayRound) {
    const auto& c = GetParam();
    EXPECT_NEAR(HoxAngle::LerpDeg(c.lower, c.upper, c.coef), c.expected, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(WrapAround, LerpDegree,
                         ::testing::Values(LerpDegCase{170, -170, 0.5f, 180}, LerpDegCase{-170, 170, 0.5f, -180},
                                           LerpDegCase{10, 20, 0.5f, 15}, LerpDegCase{350, 10, 0.5f, 0},
                                           LerpDegCase{170, -170, 0.25f, 175}, LerpDegCase{170, -170, 0.75f, -175}));

// The area field is the allowed difference to either side of the target, not the full width.
struct AreaCase {
    float angle, target, area;
    bool expected;
};

class AngleArea : public ::testing::TestWithParam<AreaCase> {};

// 350 and 10 are 20 degrees apart across zero, inside an area of 25 but outside 15. No case lies
// exactly on the border.
TEST_P(AngleArea, MeasuresInDegreesAcrossTheWrap) {
    const auto& c = GetParam();
    EXPECT_EQ(HoxAngle::Area(c.angle, c.target, c.area), c.expected) << c.angle << " vs " << c.target;
}

INSTANTIATE_TEST_SUITE_P(WrapAround, AngleArea,
                         ::testing::Values(AreaCase{350, 10, 25, true}, AreaCase{350, 10, 15, false},
                                           AreaCase{-179, 179, 3, true}, AreaCase{90, 0, 89, false},
                                           AreaCase{90, 0, 91, true}, AreaCase{0, 180, 179, false},
                                           AreaCase{45, 44, 2, true}));

TEST(HoxAngle, DifferenceWrapsRadians) {
    // The plain difference is 0.2 - 2π, which wraps to 0.2. Below, 3 - (-3) = 6 exceeds π, so a
    // full turn is taken off.
    EXPECT_NEAR(HoxAngle::Difference(0.1f, 2 * 3.14159265f - 0.1f), 0.2f, 1e-5f);
    EXPECT_NEAR(HoxAngle::Difference(3.0f, -3.0f), 6.0f - 2 * 3.14159265f, 1e-5f);
}

TEST(HoxAngle, BetweenAndRotate) {
    EXPECT_NEAR(HoxAngle::BetweenDeg(Engine::Vector2{1, 1}, Engine::Vector2{1, 3}), 90.0f, 1e-4f);
    EXPECT_NEAR(HoxAngle::BetweenRad(-1.0f, 0.0f), 3.14159265f, 1e-6f);
    // The offset from the pivot is (1, 0); a quarter turn makes it (0, 1), and adding the pivot
    // back gives (1, 2).
    const Engine::Vector2 r = HoxAngle::RotateAroundDeg({2, 1}, {1, 1}, 90);
    EXPECT_NEAR(r.x, 1.0f, 1e-6f);
    EXPECT_NEAR(r.y, 2.0f, 1e-6f);
    // Despite the name this adds a full turn to a negative angle and doesn't drop its sign.
    EXPECT_FLOAT_EQ(HoxAngle::AbsDeg(-90), 270);
    EXPECT_FLOAT_EQ(HoxAngle::InvertDeg(190), 10);
}

// --- math ---

TEST(HoxMath, EdgeRules) {
    // The lower bound itself is outside the range.
    EXPECT_FALSE(HoxMath::InRange(1, 1, 2));
    EXPECT_TRUE(HoxMath::InRange(1.5f, 1, 2));
    EXPECT_EQ(HoxMath::Closest(5, 4, 6), 6);  // a tie goes to the second
    EXPECT_EQ(HoxMath::Closest(4.5f, 4, 6), 4);
    EXPECT_FLOAT_EQ(HoxMath::Remap(15, 10, 20, 0, 100), 50);
    EXPECT_FLOAT_EQ(HoxMath::Remap(30, 10, 20, 0, 100), 200);  // not clamped
    EXPECT_FLOAT_EQ(HoxMath::LerpClamped(0, 10, 2), 10);
    // Vectors are compared with a tolerance: a gap near 0.000001 passes and 0.001 doesn't.
    EXPECT_TRUE(HoxMath::Equal(Engine::Vector3{1, 2, 3}, Engine::Vector3{1, 2, 3.000001f}));
    EXPECT_FALSE(HoxMath::Equal(Engine::Vector2{1, 2}, Engine::Vector2{1, 2.001f}));
}

struct ResizeCase {
    float w, h, maxW, maxH, expectedW, expectedH;
};

class ResizeBox : public ::testing::TestWithParam<ResizeCase> {};

// One factor scales both sides, so the proportions hold: 50 x 200 is halved to 25 x 100. A box
// that already fits isn't enlarged. When both sides are too large the width sets the factor, so
// the returned height can still exceed maxH.
TEST_P(ResizeBox, ScalesByTheSideThatDoesNotFit) {
    const auto& c = GetParam();
    const Engine::Vector2 size = HoxMath::Resize(c.w, c.h, c.maxW, c.maxH);
    EXPECT_FLOAT_EQ(size.x, c.expectedW);
    EXPECT_FLOAT_EQ(size.y, c.expectedH);
}

INSTANTIATE_TEST_SUITE_P(Cases, ResizeBox,
                         ::testing::Values(ResizeCase{50, 50, 100, 100, 50, 50}, ResizeCase{50, 200, 100, 100, 25, 100},
                                           ResizeCase{200, 50, 100, 100, 100, 25},
                                           // width scale wins and the height still exceeds
                                           ResizeCase{200, 400, 100, 100, 100, 200}));

}  // namespace
