/*
 * Checks the scalar helpers, vectors, colours and rectangles of the math library against results
 * worked out by hand. The static assertions act at compile time, so a value type that loses its
 * plain layout stops the build before a test can run. The tests share no state and may run in any
 * order. EXPECT_EQ on plain floats demands equality, while EXPECT_FLOAT_EQ accepts a difference of
 * up to four units in the last place.
 */
#include "platform/math/Color.h"
#include "platform/math/Mathf.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <type_traits>

using namespace Engine;

// Aggregates allow the Vector2{x, y} brace syntax used throughout the tests, and trivially
// copyable types may be copied as raw bytes. Giving one of these types a virtual function or a
// private data member breaks the build here.
static_assert(std::is_trivially_copyable_v<Vector2> && std::is_aggregate_v<Vector2>);
static_assert(std::is_trivially_copyable_v<Vector3> && std::is_aggregate_v<Vector3>);
static_assert(std::is_trivially_copyable_v<Vector4> && std::is_aggregate_v<Vector4>);
static_assert(std::is_trivially_copyable_v<Color> && std::is_aggregate_v<Color>);
static_assert(std::is_trivially_copyable_v<Color32> && std::is_aggregate_v<Color32>);
static_assert(std::is_trivially_copyable_v<Rect> && std::is_aggregate_v<Rect>);

namespace {

// The expected value is a whole number in each row, so casting it to int for the RoundToInt check
// loses nothing.
struct RoundCase {
    float input;
    float expected;
};

class RoundToEvenTest : public ::testing::TestWithParam<RoundCase> {};

// Runs each row through the float, int and double versions. 0.49999997f is the largest float below
// one half: adding 0.5f to it rounds up to 1.0f, so rounding by "add a half, then floor" would
// fail. At 8388609 (2^23 + 1) floats have no fraction bits left, and adding 0.5f would tie and
// land on 8388610. A result of -0.0f passes for the -0.5f row because the two zeros compare equal.
TEST_P(RoundToEvenTest, HalvesGoToTheEvenNeighbour)
{
    const RoundCase c = GetParam();
    EXPECT_EQ(Mathf::RoundToEven(c.input), c.expected) << c.input;
    EXPECT_EQ(Mathf::RoundToInt(c.input), static_cast<int>(c.expected)) << c.input;
    EXPECT_EQ(Mathf::RoundToEven(static_cast<double>(c.input)), static_cast<double>(c.expected)) << c.input;
}

INSTANTIATE_TEST_SUITE_P(Table, RoundToEvenTest,
                         ::testing::Values(RoundCase{0.5f, 0.0f}, RoundCase{1.5f, 2.0f}, RoundCase{2.5f, 2.0f},
                                           RoundCase{3.5f, 4.0f}, RoundCase{-0.5f, 0.0f}, RoundCase{-1.5f, -2.0f},
                                           RoundCase{-2.5f, -2.0f}, RoundCase{0.49999997f, 0.0f},
                                           RoundCase{0.50000006f, 1.0f}, RoundCase{2.7f, 3.0f},
                                           RoundCase{-2.7f, -3.0f}, RoundCase{8388609.0f, 8388609.0f}));

TEST(MathfTest, SignTreatsZeroAsPositive)
{
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    // Negative zero compares equal to zero but has its sign bit set, so taking the sign from that
    // bit would fail here.
    EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-3.0f), -1.0f);
}

TEST(MathfTest, WrappingAndAngles)
{
    EXPECT_FLOAT_EQ(Mathf::Repeat(7.0f, 3.0f), 1.0f);
    // The result takes the sign of the length, unlike std::fmod, which would give -1: -1 -
    // floor(-1/3) * 3 = 2.
    EXPECT_FLOAT_EQ(Mathf::Repeat(-1.0f, 3.0f), 2.0f);
    // One full cycle is twice the length, here 4. At 3 the value is on its way back down (4 - 3 =
    // 1); 5 wraps to 1 and is rising again.
    EXPECT_FLOAT_EQ(Mathf::PingPong(3.0f, 2.0f), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(5.0f, 2.0f), 1.0f);
    // The raw difference of 340 exceeds half a turn, so a full turn comes off: 340 - 360 = -20.
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10.0f, 350.0f), -20.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350.0f, 10.0f), 20.0f);
    // Exactly half a turn is ambiguous in direction and must come out as +180, also after the
    // extra turn in 540 is removed.
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0.0f, 180.0f), 180.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0.0f, 540.0f), 180.0f);
    // Lerps the short way across 0 rather than back through 180.
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f);
}

TEST(MathfTest, InterpolationClampsAndNeverOvershoots)
{
    EXPECT_FLOAT_EQ(Mathf::Lerp(2.0f, 4.0f, 1.5f), 4.0f);
    // Without the clamp the factor extrapolates: 2 + (4 - 2) * 1.5 = 5.
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(2.0f, 4.0f, 1.5f), 5.0f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2.0f, 4.0f, 3.0f), 0.5f);
    // Equal ends leave a range of zero, so the division has to be avoided; the expected answer is
    // 0.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2.0f, 2.0f, 3.0f), 0.0f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2.0f, 4.0f, 9.0f), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.0f, 1.0f, 0.3f), 0.3f);
    // The remaining distance of 0.1 is smaller than the step of 0.3, so the target itself comes
    // back.
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.9f, 1.0f, 0.3f), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.0f, -1.0f, 0.3f), -0.3f);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.5f), 5.0f);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 2.0f), 10.0f);
    EXPECT_EQ(Mathf::Clamp(5, 0, 3), 3);
    EXPECT_EQ(Mathf::Clamp(-5.0f, 0.0f, 3.0f), 0.0f);
    // Negative halves separate these from a plain int cast, which truncates toward zero and would
    // give 0 for the floor.
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
}

TEST(MathfTest, SmoothDampSettlesOnTargetWithoutOvershoot)
{
    // The velocity is passed in and updated by each call, so the same variable has to go through
    // the whole loop. 600 steps of 1/60 s make 10 seconds, over 33 times the smooth time of 0.3,
    // which leaves ample time to settle.
    float value = 0.0f, velocity = 0.0f;
    for (int i = 0; i < 600; ++i) {
        value = Mathf::SmoothDamp(value, 10.0f, velocity, 0.3f, Mathf::Infinity, 1.0f / 60.0f);
        ASSERT_LE(value, 10.0f);
    }
    EXPECT_NEAR(value, 10.0f, 1e-3f);
    // A zero time step at the target must not produce NaN.
    velocity = 0.0f;
    EXPECT_EQ(Mathf::SmoothDamp(10.0f, 10.0f, velocity, 0.3f, Mathf::Infinity, 0.0f), 10.0f);
    // The velocity feeds the next call, so a NaN left in it would spread to later values even if
    // this result were right.
    EXPECT_FALSE(std::isnan(velocity));
}

TEST(MathfTest, ApproximatelyIsRelative)
{
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    // A gap of 0.5 is accepted at a million, yet 0.001 is rejected at 1, which no single absolute
    // tolerance can do. Next to zero the allowance shrinks so far that 1e-6 already counts as
    // different.
    EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-6f));
}

TEST(VectorTest, BasisAndCrossAreLeftHandedLikeTheEngine)
{
    // By components (1,0,0) x (0,1,0) = (0,0,1), so Forward has to be +z. Swapping the operands of
    // a cross product flips its sign.
    EXPECT_EQ(Vector3::Cross(Vector3::Right(), Vector3::Up()), Vector3::Forward());
    EXPECT_EQ(Vector3::Cross(Vector3::Up(), Vector3::Forward()), Vector3::Right());
    EXPECT_EQ(Vector3::Left(), -Vector3::Right());
    EXPECT_EQ(Vector3::Back(), -Vector3::Forward());
    EXPECT_EQ(Vector2::Down(), -Vector2::Up());
}

TEST(VectorTest, ConversionsDropOrZeroTheThirdComponent)
{
    // Copy initialisation compiles only while the conversion is implicit; marking it explicit
    // would break these lines.
    const Vector2 flat = Vector3{1.0f, 2.0f, 3.0f};
    EXPECT_EQ(flat, (Vector2{1.0f, 2.0f}));
    const Vector3 raised = Vector2{4.0f, 5.0f};
    EXPECT_EQ(raised, (Vector3{4.0f, 5.0f, 0.0f}));
    // The fourth component is dropped without dividing by it: x stays 1 and does not become 0.25.
    const Vector3 fromFour = Vector4{1.0f, 2.0f, 3.0f, 4.0f};
    EXPECT_EQ(fromFour, (Vector3{1.0f, 2.0f, 3.0f}));
    const Vector2 fromInt = Vector2Int{3, -4};
    EXPECT_EQ(fromInt, (Vector2{3.0f, -4.0f}));
}

TEST(VectorTest, LengthsAndDirections)
{
    EXPECT_FLOAT_EQ((Vector3{3.0f, 4.0f, 12.0f}).Magnitude(), 13.0f);
    // A length of 1e-6 counts as zero, so the result is the zero vector rather than a direction
    // made of rounding noise.
    EXPECT_EQ((Vector3{1e-6f, 0.0f, 0.0f}).Normalized(), Vector3::Zero());
    EXPECT_NEAR((Vector3{1.0f, 2.0f, 2.0f}).Normalized().Magnitude(), 1.0f, 1e-6f);
    EXPECT_EQ((Vector2{0.0f, 0.0f}).Normalized(), Vector2::Zero());
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::Right(), Vector3{1.0f, 1.0f, 0.0f}), 45.0f);
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::Right(), Vector3::Left()), 180.0f);
    // A zero vector has no direction, and dividing by its length would give NaN; the expected
    // answer is 0.
    EXPECT_EQ(Vector3::Angle(Vector3::Zero(), Vector3::Up()), 0.0f);
    EXPECT_FLOAT_EQ(Vector2::Angle(Vector2::Right(), Vector2::Down()), 90.0f);
    // The sign follows the axis: Forward x Right points along Up, so this turn is positive and the
    // one to Left is negative.
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::Forward(), Vector3::Right(), Vector3::Up()), 90.0f);
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::Forward(), Vector3::Left(), Vector3::Up()), -90.0f);
}

TEST(VectorTest, StepsProjectionsAndClamps)
{
    const Vector3 a{0.0f, 0.0f, 0.0f}, b{10.0f, 0.0f, 0.0f};
    EXPECT_EQ(Vector3::MoveTowards(a, b, 3.0f), (Vector3{3.0f, 0.0f, 0.0f}));
    EXPECT_EQ(Vector3::MoveTowards(a, b, 30.0f), b);
    EXPECT_EQ(Vector3::Lerp(a, b, 2.0f), b);
    EXPECT_EQ(Vector3::LerpUnclamped(a, b, 2.0f), (Vector3{20.0f, 0.0f, 0.0f}));
    // The target vector need not have unit length: (3 * 5) / (5 * 5) * 5 = 3. With a zero vector
    // that division would be 0/0, hence the zero result expected next.
    EXPECT_EQ(Vector3::Project(Vector3{2.0f, 3.0f, 4.0f}, Vector3{0.0f, 5.0f, 0.0f}), (Vector3{0.0f, 3.0f, 0.0f}));
    EXPECT_EQ(Vector3::Project(Vector3{2.0f, 3.0f, 4.0f}, Vector3::Zero()), Vector3::Zero());
    // The length is sqrt(36 + 64) = 10, so a limit of 5 halves each component. A vector already
    // within the limit keeps its values.
    const Vector3 clamped = Vector3::ClampMagnitude(Vector3{0.0f, 6.0f, 8.0f}, 5.0f);
    EXPECT_FLOAT_EQ(clamped.y, 3.0f);
    EXPECT_FLOAT_EQ(clamped.z, 4.0f);
    EXPECT_EQ(Vector3::ClampMagnitude(Vector3{0.0f, 3.0f, 0.0f}, 5.0f), (Vector3{0.0f, 3.0f, 0.0f}));
    EXPECT_EQ(Vector3::Max(Vector3{1.0f, 5.0f, -2.0f}, Vector3{3.0f, 2.0f, -1.0f}), (Vector3{3.0f, 5.0f, -1.0f}));
    EXPECT_EQ(Vector3::Min(Vector3{1.0f, 5.0f, -2.0f}, Vector3{3.0f, 2.0f, -1.0f}), (Vector3{1.0f, 2.0f, -2.0f}));
    EXPECT_EQ(Vector3::Scale(Vector3{1.0f, 2.0f, 3.0f}, Vector3{2.0f, 2.0f, -1.0f}), (Vector3{2.0f, 4.0f, -3.0f}));
}

TEST(VectorTest, IndexingOutOfRangeThrows)
{
    Vector3 v{1.0f, 2.0f, 3.0f};
    v[2] = 7.0f;
    EXPECT_EQ(v.z, 7.0f);
    EXPECT_THROW(v[3], std::out_of_range);
    // The cast selects the const indexer, so the range check is covered for reading through a
    // const reference as well as for the writable form above.
    EXPECT_THROW(static_cast<const Vector2&>(Vector2{})[-1], std::out_of_range);
}

TEST(ColorTest, DefaultIsTransparentBlack)
{
    // Alpha starts at 0 as well, so a default colour is invisible rather than opaque black.
    EXPECT_EQ(Color{}, Color::Clear());
    EXPECT_EQ(Color32{}, (Color32{0, 0, 0, 0}));
}

TEST(ColorTest, ByteConversionClampsRoundsAndRoundTrips)
{
    const Color32 c = Color{0.5f, 1.2f, -0.1f, 1.0f};
    // 0.5 * 255 = 127.5 rounds to 128, while 1.2 and -0.1 are clamped before scaling so they
    // cannot wrap round in a byte.
    EXPECT_EQ(c, (Color32{128, 255, 0, 255}));
    const Color back = Color32{255, 0, 51, 128};
    EXPECT_FLOAT_EQ(back.r, 1.0f);
    EXPECT_FLOAT_EQ(back.b, 0.2f);
    // Dividing by 255 and multiplying back may land just under the whole number; rounding recovers
    // the byte where truncation could lose one.
    for (int i = 0; i < 256; ++i) {
        const auto b = static_cast<std::uint8_t>(i);
        const Color32 roundTrip = static_cast<Color>(Color32{b, b, b, b});
        ASSERT_EQ(roundTrip, (Color32{b, b, b, b})) << i;
    }
    // NaN fails every ordered comparison, so it can slip through a clamp, and converting it to an
    // integer is undefined behaviour. It has to become 0.
    EXPECT_EQ(static_cast<Color32>(Color{std::nanf(""), 0.0f, 0.0f, 0.0f}).r, 0);
}

TEST(ColorTest, LerpAndArithmetic)
{
    EXPECT_EQ(Color::Lerp(Color::Black(), Color::White(), 0.5f), (Color{0.5f, 0.5f, 0.5f, 1.0f}));
    EXPECT_EQ(Color::Lerp(Color::Black(), Color::White(), 3.0f), Color::White());
    // Adding does not clamp, so the two opaque alphas sum to 2.
    EXPECT_EQ(Color::Red() + Color::Green(), (Color{1.0f, 1.0f, 0.0f, 2.0f}));
    EXPECT_EQ(Color::White() * 0.5f, (Color{0.5f, 0.5f, 0.5f, 0.5f}));
    // Ties go to the even byte: 127.5 becomes 128, but 0.5 becomes 0.
    EXPECT_EQ(Color32::Lerp(Color32{0, 0, 0, 0}, Color32{255, 100, 10, 1}, 0.5f), (Color32{128, 50, 5, 0}));
}

TEST(RectTest, ContainsIsHalfOpenAndOverlapsNeedsInteriors)
{
    const Rect r{1.0f, 2.0f, 4.0f, 2.0f};
    EXPECT_EQ(r.XMax(), 5.0f);
    EXPECT_EQ(r.YMax(), 4.0f);
    EXPECT_EQ(r.Center(), (Vector2{3.0f, 3.0f}));
    // The minimum edges belong to the rectangle and the maximum edges do not, so a point on the
    // border between two neighbours lies in one of them.
    EXPECT_TRUE(r.Contains(Vector2{1.0f, 2.0f}));
    EXPECT_FALSE(r.Contains(Vector2{5.0f, 3.0f}));
    EXPECT_FALSE(r.Contains(Vector2{3.0f, 4.0f}));
    EXPECT_TRUE(r.Overlaps(Rect{4.5f, 3.5f, 10.0f, 10.0f}));
    // This rectangle starts at x = 5, where r ends. Sharing an edge without any common area is no
    // overlap.
    EXPECT_FALSE(r.Overlaps(Rect{5.0f, 2.0f, 1.0f, 1.0f}));
    EXPECT_EQ(Rect::MinMaxRect(1.0f, 2.0f, 5.0f, 4.0f), r);
}

TEST(RectTest, MovingAnEdgeKeepsTheOppositeOne)
{
    Rect r{1.0f, 2.0f, 4.0f, 2.0f};
    // Moving the minimum edge changes the width too: the right edge stays at 5, so the width
    // becomes 5 - 0 = 5. SetYMin likewise leaves a height of 4 - 3 = 1.
    r.SetXMin(0.0f);
    EXPECT_EQ(r.XMax(), 5.0f);
    EXPECT_EQ(r.width, 5.0f);
    r.SetYMin(3.0f);
    EXPECT_EQ(r.YMax(), 4.0f);
    // Setting the centre moves the rectangle and keeps its size, so the corner ends up at (-2.5,
    // -0.5).
    r.SetCenter(Vector2{0.0f, 0.0f});
    EXPECT_EQ(r.Size(), (Vector2{5.0f, 1.0f}));
    EXPECT_EQ(r.Center(), (Vector2{0.0f, 0.0f}));
}

} // namespace
