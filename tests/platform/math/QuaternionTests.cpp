/*
 * Pins the rotation conventions of the quaternion type: handedness, Euler order, composition and
 * interpolation. Tables feed Euler angles in degrees through rotation and read-back checks, and a
 * seeded generator adds 500 further rotations to the round trip. Rotations are compared by their
 * effect on a vector, by the angle between them or by ==, and the choice matters because q and -q
 * turn vectors alike yet are unequal under ==.
 */
#include "platform/math/Quaternion.h"
#include "platform/math/Random.h"

#include <gtest/gtest.h>

#include <type_traits>
#include <vector>

using namespace Engine;

// Being an aggregate is what allows a quaternion to be written as four braced components, as the
// negated copies below are.
static_assert(std::is_trivially_copyable_v<Quaternion> && std::is_aggregate_v<Quaternion>);

namespace {

::testing::AssertionResult Near(Vector3 actual, Vector3 expected, float tolerance = 1e-5f)
{
    // The default tolerance of 1e-5 suits vectors of about unit length; the Euler checks pass a
    // wider one because their values run into the hundreds.
    if ((actual - expected).Magnitude() <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z
                                         << ") is not (" << expected.x << ", " << expected.y << ", "
                                         << expected.z << ")";
}

struct RotationCase {
    Vector3 euler;
    Vector3 input;
    Vector3 expected;
};

class EulerConventionTest : public ::testing::TestWithParam<RotationCase> {};

// Single-axis cases pin the handedness; the two-axis ones can only pass with z applied first,
// then x, then y.
TEST_P(EulerConventionTest, RotatesLikeTheEngine)
{
    const RotationCase c = GetParam();
    EXPECT_TRUE(Near(Quaternion::Euler(c.euler) * c.input, c.expected));
}

// In the {90, 90, 0} row x tips Forward to Down, which y leaves alone; with y first the result
// would be Right. In the {90, 0, 90} row z takes Right to Up and x then takes Up to Forward, while
// x first would leave Right untouched and end at Up.
INSTANTIATE_TEST_SUITE_P(
    Table, EulerConventionTest,
    ::testing::Values(RotationCase{{0, 0, 90}, Vector3::Right(), Vector3::Up()},
                      RotationCase{{0, 90, 0}, Vector3::Forward(), Vector3::Right()},
                      RotationCase{{90, 0, 0}, Vector3::Forward(), Vector3::Down()},
                      RotationCase{{90, 0, 0}, Vector3::Up(), Vector3::Forward()},
                      RotationCase{{0, -90, 0}, Vector3::Forward(), Vector3::Left()},
                      RotationCase{{90, 90, 0}, Vector3::Forward(), Vector3::Down()},
                      RotationCase{{0, 90, 90}, Vector3::Right(), Vector3::Up()},
                      RotationCase{{90, 0, 90}, Vector3::Right(), Vector3::Forward()}));

TEST(QuaternionTest, EulerIsYTimesXTimesZ)
{
    // The rightmost factor acts first, so z is applied before x and x before y. Each factor turns
    // about one axis, which keeps the expected order independent of the three-angle form.
    const Quaternion composed = Quaternion::Euler(0, 40, 0) * Quaternion::Euler(30, 0, 0) * Quaternion::Euler(0, 0, 50);
    EXPECT_TRUE(Quaternion::Euler(30, 40, 50) == composed);
    EXPECT_TRUE(Quaternion::Euler(Vector3{30, 40, 50}) == composed);
    EXPECT_TRUE(Quaternion::AngleAxis(40, Vector3::Up()) == Quaternion::Euler(0, 40, 0));
}

// Both vectors hold degrees; the expected one has its angles wrapped into [0, 360).
struct EulerCase {
    Vector3 input;
    Vector3 expected;
};

class EulerRoundTripTest : public ::testing::TestWithParam<EulerCase> {};

TEST_P(EulerRoundTripTest, ReadsBackWrappedIntoZeroTo360)
{
    const EulerCase c = GetParam();
    const Vector3 e = Quaternion::Euler(c.input).EulerAngles();
    EXPECT_TRUE(Near(e, c.expected, 1e-3f));
}

// Negative angles come back with 360 added (-10 becomes 350) and full turns are dropped (370
// becomes 10). The x inputs stay between -89 and 80, because past a pole the same rotation can be
// read back as a different triple.
INSTANTIATE_TEST_SUITE_P(Table, EulerRoundTripTest,
                         ::testing::Values(EulerCase{{0, 0, 0}, {0, 0, 0}}, EulerCase{{10, 20, 30}, {10, 20, 30}},
                                           EulerCase{{-10, -20, -30}, {350, 340, 330}},
                                           EulerCase{{45, 370, 0}, {45, 10, 0}},
                                           EulerCase{{80, 200, 300}, {80, 200, 300}},
                                           EulerCase{{-89, 5, 7}, {271, 5, 7}},
                                           EulerCase{{0, 0, -1e-4f}, {0, 0, 359.9999f}}));

TEST(QuaternionTest, EulerAnglesRebuildTheSameRotationEverywhere)
{
    // Includes both poles, where y and z turn about the same axis and only their sum counts.
    Random random(7);
    std::vector<Quaternion> rotations = {Quaternion::Euler(90, 30, 20), Quaternion::Euler(-90, 30, 20),
                                         Quaternion::Euler(89.99f, 10, 10), Quaternion::Euler(180, 0, 0)};
    // The fixed seed makes the same 500 rotations come up on each run, so a failure can be
    // reproduced.
    for (int i = 0; i < 500; ++i) rotations.push_back(random.RotationUniform());
    for (const Quaternion& q : rotations) {
        const Vector3 e = q.EulerAngles();
        for (float a : {e.x, e.y, e.z}) {
            ASSERT_GE(a, 0.0f);
            // The upper bound is strict. Adding 360 to a tiny negative angle such as -1e-6f rounds
            // to 360.0f, which has to come out below 360.
            ASSERT_LT(a, 360.0f);
        }
        // Rotations are compared instead of triples, since (180, 0, 0) and (0, 180, 180) describe
        // the same one. The limit is in degrees.
        ASSERT_LT(Quaternion::Angle(Quaternion::Euler(e), q), 0.05f)
            << q.x << " " << q.y << " " << q.z << " " << q.w << " -> " << e.x << " " << e.y << " " << e.z;
    }
}

TEST(QuaternionTest, InverseUndoesAndProductComposes)
{
    const Quaternion q = Quaternion::Euler(12, -70, 33);
    const Vector3 v{1.5f, -2.0f, 0.25f};
    EXPECT_TRUE(Near(Quaternion::Inverse(q) * (q * v), v));
    EXPECT_TRUE(q * Quaternion::Inverse(q) == Quaternion::Identity());
    const Quaternion p = Quaternion::Euler(45, 10, 0);
    // Grouping must not matter: the product q * p turns a vector by p first and then by q.
    EXPECT_TRUE(Near((q * p) * v, q * (p * v)));
}

TEST(QuaternionTest, AngleAndEqualityTreatTheSameRotationAlike)
{
    // The axis has length sqrt(14), so it must be normalised for the angle to come out as 37.
    const Quaternion q = Quaternion::AngleAxis(37, Vector3{1, 2, 3});
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), q), 37.0f, 1e-3f);
    // Flipping all four signs leaves the rotation unchanged, so the angle between the two is 0.
    const Quaternion negated{-q.x, -q.y, -q.z, -q.w};
    EXPECT_EQ(Quaternion::Angle(q, negated), 0.0f);
    // Like the engine this mirrors, == compares the quaternions, not the rotations.
    EXPECT_FALSE(q == negated);
    // A zero axis gives no direction to turn about, so the result is the identity whatever the
    // angle.
    EXPECT_TRUE(Quaternion::AngleAxis(30, Vector3::Zero()) == Quaternion::Identity());
}

TEST(QuaternionTest, SlerpTakesTheShortArcAndClamps)
{
    const Quaternion a = Quaternion::Identity();
    const Quaternion b = Quaternion::Euler(0, 90, 0);
    // This is the same rotation as b, but its dot product with a is negative. Without flipping a
    // sign, the interpolation would go 270 degrees the other way and be at -135 rather than 45
    // halfway.
    const Quaternion negB{-b.x, -b.y, -b.z, -b.w};
    EXPECT_LT(Quaternion::Angle(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0)), 1e-2f);
    EXPECT_LT(Quaternion::Angle(Quaternion::Slerp(a, negB, 0.5f), Quaternion::Euler(0, 45, 0)), 1e-2f);
    EXPECT_LT(Quaternion::Angle(Quaternion::Slerp(a, b, 2.0f), b), 1e-2f);
    // A factor of 2 without the clamp continues the 90 degree turn to 180.
    EXPECT_LT(Quaternion::Angle(Quaternion::SlerpUnclamped(a, b, 2.0f), Quaternion::Euler(0, 180, 0)), 1e-2f);
    // Halfway between two quaternions the normalised linear blend coincides with the spherical
    // one, so the same 45 degrees can be expected.
    EXPECT_LT(Quaternion::Angle(Quaternion::Lerp(a, negB, 0.5f), Quaternion::Euler(0, 45, 0)), 1e-2f);
}

TEST(QuaternionTest, RotateTowardsStepsByAtMostTheLimit)
{
    const Quaternion from = Quaternion::Identity();
    const Quaternion to = Quaternion::Euler(0, 90, 0);
    const Quaternion step = Quaternion::RotateTowards(from, to, 10.0f);
    // The full turn is 90 degrees, so a 10 degree step leaves 80. A limit of 200 exceeds the whole
    // turn and lands on the target without passing it.
    EXPECT_NEAR(Quaternion::Angle(from, step), 10.0f, 1e-2f);
    EXPECT_NEAR(Quaternion::Angle(step, to), 80.0f, 1e-2f);
    EXPECT_TRUE(Quaternion::RotateTowards(from, to, 200.0f) == to);
}

TEST(QuaternionTest, LookRotationPointsForwardAndKeepsUpUp)
{
    EXPECT_TRUE(Quaternion::LookRotation(Vector3::Right()) == Quaternion::Euler(0, 90, 0));
    EXPECT_TRUE(Quaternion::LookRotation(Vector3::Forward()) == Quaternion::Identity());
    const Vector3 dir = Vector3{1, 2, -3}.Normalized();
    // The direction is passed with its length of sqrt(14) and compared with the unit vector, so
    // LookRotation must not depend on the input length.
    const Quaternion q = Quaternion::LookRotation(Vector3{1, 2, -3}, Vector3::Up());
    EXPECT_TRUE(Near(q * Vector3::Forward(), dir));
    // The rotated right stays horizontal when up is world up.
    EXPECT_NEAR((q * Vector3::Right()).y, 0.0f, 1e-5f);
    // A horizontal right axis is also possible upside down; a positive y in the rotated up rules
    // that out.
    EXPECT_GT((q * Vector3::Up()).y, 0.0f);
    // No direction to look along gives the identity.
    EXPECT_TRUE(Quaternion::LookRotation(Vector3::Zero()) == Quaternion::Identity());
    // Up parallel to forward still yields the requested forward.
    EXPECT_TRUE(Near(Quaternion::LookRotation(Vector3::Up(), Vector3::Up()) * Vector3::Forward(), Vector3::Up()));
    // Opposite vectors have a zero cross product, so the turning axis cannot come from it and
    // another perpendicular axis is needed for the half turn.
    EXPECT_TRUE(Near(Quaternion::FromToRotation(Vector3::Forward(), Vector3::Back()) * Vector3::Forward(),
                     Vector3::Back()));
}

TEST(QuaternionTest, ToAngleAxisInvertsAngleAxis)
{
    float degrees = 0;
    Vector3 axis;
    // The angle and axis come back through the two arguments. The axis went in with length 2 and
    // is expected back with length 1.
    Quaternion::AngleAxis(120, Vector3{0, 0, 2}).ToAngleAxis(degrees, axis);
    EXPECT_NEAR(degrees, 120.0f, 1e-3f);
    EXPECT_TRUE(Near(axis, Vector3::Forward()));
}

} // namespace
