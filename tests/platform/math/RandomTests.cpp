/*
 * Checks that the random generator is repeatable, keeps to its bounds and spreads its values
 * evenly. Local generators use fixed seeds, so the statistical limits give the same verdict on
 * each run instead of failing now and then. Raw 32-bit draws pin the sequence itself, and the
 * later tests cover the floats, integers and geometric shapes derived from it. The global
 * generator is shared by the process, so the test that reseeds it puts the default seed back.
 */
#include "platform/math/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cmath>
#include <cstdint>
#include <map>
#include <vector>

using namespace Engine;

namespace {

// Advances the caller's generator by count steps, so a second call continues the sequence instead
// of repeating it.
std::vector<std::uint32_t> Draw(Random& random, int count)
{
    std::vector<std::uint32_t> out;
    for (int i = 0; i < count; ++i) out.push_back(random.NextUInt());
    return out;
}

// Recorded runs replay only while the generator stays bit-for-bit the same; these values pin
// xoshiro128** seeded by splitmix64.
TEST(RandomTest, SequenceForASeedIsFixed)
{
    Random random(Random::DefaultSeed);
    EXPECT_EQ(Draw(random, 4), (std::vector<std::uint32_t>{0xf88a86abu, 0xe4f36297u, 0x6b0980d8u, 0x728c4031u}));
    // The xoshiro family stays at zero forever if its state is all zero. Spreading the seed with
    // splitmix64 gives a usable state even for seed 0.
    random.SetSeed(0);
    EXPECT_EQ(Draw(random, 4), (std::vector<std::uint32_t>{0xdec9045du, 0x9a089d75u, 0xab77d362u, 0xc3e16405u}));
}

TEST(RandomTest, SameSeedSameRunAndSetSeedRestarts)
{
    Random a(1234), b(1234), c(1235);
    const auto first = Draw(a, 100);
    EXPECT_EQ(first, Draw(b, 100));
    EXPECT_NE(first, Draw(c, 100));
    // The generator is 100 draws along by now, so equality shows that reseeding discards the old
    // state completely.
    a.SetSeed(1234);
    EXPECT_EQ(first, Draw(a, 100));
}

TEST(RandomTest, GlobalFollowsSeedGlobal)
{
    Random::SeedGlobal(42);
    const auto first = Draw(Random::Global(), 10);
    Random reference(42);
    EXPECT_EQ(first, Draw(reference, 10));
    Random::SeedGlobal(42);
    EXPECT_EQ(first, Draw(Random::Global(), 10));
    // Puts the shared generator back for whatever runs next in this process. The checks above are
    // EXPECTs, which do not leave the test early, so this line is reached even when one fails.
    Random::SeedGlobal(Random::DefaultSeed);
}

TEST(RandomTest, ValueStaysInTheClosedUnitInterval)
{
    EXPECT_EQ(Random::UnitFromBits(0u), 0.0f);
    EXPECT_EQ(Random::UnitFromBits(0xFFFFFFFFu), 1.0f);
    // 0xFFFFFEFF is the largest input whose upper 24 bits are not all ones, so 1.0 is reserved for
    // draws with those bits full.
    EXPECT_LT(Random::UnitFromBits(0xFFFFFEFFu), 1.0f);
    Random random(3);
    double sum = 0.0;
    for (int i = 0; i < 20000; ++i) {
        const float v = random.Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        sum += v;
    }
    // The mean of 20000 uniform draws has a standard deviation of about 0.002, so the limit of
    // 0.01 is some five deviations wide.
    EXPECT_NEAR(sum / 20000.0, 0.5, 0.01);
}

TEST(RandomTest, FloatRangeIncludesBothEndsInEitherOrder)
{
    Random random(5);
    // Between two neighbouring floats every draw lands on one end: both must come out.
    const float lo = 1.0f, hi = std::nextafter(1.0f, 2.0f);
    bool sawLo = false, sawHi = false;
    for (int i = 0; i < 200; ++i) {
        const float v = random.Range(lo, hi);
        ASSERT_TRUE(v == lo || v == hi) << v;
        sawLo |= v == lo;
        sawHi |= v == hi;
    }
    EXPECT_TRUE(sawLo && sawHi);
    for (int i = 0; i < 10000; ++i) {
        // Neither end is exact in binary and their difference is rounded, so low + span * value
        // could creep past the upper end; the bounds are checked without tolerance.
        const float forward = random.Range(0.1f, 0.7f);
        ASSERT_GE(forward, 0.1f);
        ASSERT_LE(forward, 0.7f);
        const float reversed = random.Range(0.7f, 0.1f);
        ASSERT_GE(reversed, 0.1f);
        ASSERT_LE(reversed, 0.7f);
    }
    EXPECT_EQ(random.Range(2.5f, 2.5f), 2.5f);
    // A span wider than the float range must not overflow to infinity.
    const float wide = random.Range(-3e38f, 3e38f);
    // The span here is 6e38, while the largest float is about 3.4e38.
    EXPECT_TRUE(std::isfinite(wide));
}

struct IntRangeCase {
    int min;
    int max;
    // Lists the values that may come up; its size also sets the number of draws.
    std::vector<int> values;
};

class IntRangeTest : public ::testing::TestWithParam<IntRangeCase> {};

TEST_P(IntRangeTest, GivesEveryValueOfTheHalfOpenRangeEvenly)
{
    const IntRangeCase c = GetParam();
    Random random(11);
    std::map<int, int> counts;
    const int draws = 1000 * static_cast<int>(c.values.size());
    for (int i = 0; i < draws; ++i) counts[random.Range(c.min, c.max)]++;
    // This has to come before the loop, because counts[v] inserts a zero entry for a missing
    // value. Equal sizes together with a count near 1000 for every listed value rule out strays.
    ASSERT_EQ(counts.size(), c.values.size());
    for (int v : c.values) {
        EXPECT_NEAR(counts[v], 1000, 150) << "value " << v;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, IntRangeTest,
                         ::testing::Values(IntRangeCase{0, 3, {0, 1, 2}}, IntRangeCase{0, 1, {0}},
                                           IntRangeCase{-2, 2, {-2, -1, 0, 1}},
                                           // Reversed bounds: (max, min].
                                           IntRangeCase{5, 2, {3, 4, 5}}, IntRangeCase{4, 4, {4}}));

TEST(RandomTest, IntRangeCoversTheFullIntSpanWithoutOverflow)
{
    Random random(13);
    bool sawNegative = false, sawPositive = false;
    for (int i = 0; i < 1000; ++i) {
        // The span is 2^32 - 1, too large for an int, so subtracting the bounds as ints would
        // overflow. Whichever way round they are given, the second argument is excluded.
        const int v = random.Range(INT_MIN, INT_MAX);
        ASSERT_NE(v, INT_MAX);
        sawNegative |= v < 0;
        sawPositive |= v > 0;
        const int r = random.Range(INT_MAX, INT_MIN);
        ASSERT_NE(r, INT_MIN);
    }
    EXPECT_TRUE(sawNegative && sawPositive);
}

TEST(RandomTest, GeometricDrawsStayInsideTheirShapes)
{
    Random random(17);
    std::array<int, 8> octants{};
    for (int i = 0; i < 4000; ++i) {
        ASSERT_LE(random.InsideUnitSphere().SqrMagnitude(), 1.0f);
        ASSERT_LE(random.InsideUnitCircle().SqrMagnitude(), 1.0f);
        const Vector3 d = random.OnUnitSphere();
        ASSERT_NEAR(d.Magnitude(), 1.0f, 1e-5f);
        // Packs the three signs into an index from 0 to 7: positive x and z with negative y give 1
        // + 0 + 4 = 5.
        octants[(d.x > 0) + 2 * (d.y > 0) + 4 * (d.z > 0)]++;
        const Quaternion q = random.RotationUniform();
        // The dot product of a quaternion with itself is its squared length, which is 1 for a
        // valid rotation.
        ASSERT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
    }
    // 4000 directions over 8 octants give 500 each, with a standard deviation of about 21.
    // Directions bunched toward some octants would push a count outside the limit of 100.
    for (int n : octants) EXPECT_NEAR(n, 500, 100);
}

} // namespace
