/*
 * Checks how 4x4 matrices are stored, multiplied, inverted and built from transforms and
 * projections. A table of position, rotation and scale cases goes through two parameterised tests,
 * one comparing the inverse with the identity and one comparing the matrix with the same steps
 * done by quaternion and vector. The remaining tests pin conventions with small hand-worked
 * inputs. Results that pass through trigonometry or division go to the Near helpers, which report
 * the differing values on failure.
 */
#include "platform/math/Matrix4x4.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <type_traits>

using namespace Engine;

static_assert(std::is_trivially_copyable_v<Matrix4x4>);

namespace {

::testing::AssertionResult Near(Vector3 actual, Vector3 expected, float tolerance = 1e-4f)
{
    // Measures the distance between the two points rather than each component. A NaN makes the
    // comparison false and so counts as a failure.
    if ((actual - expected).Magnitude() <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z
                                         << ") is not (" << expected.x << ", " << expected.y << ", "
                                         << expected.z << ")";
}

::testing::AssertionResult Near(const Matrix4x4& actual, const Matrix4x4& expected, float tolerance = 1e-4f)
{
    // The reported index follows column-major storage: element 6 is row 2 of column 1.
    for (int i = 0; i < 16; ++i) {
        if (std::fabs(actual.values[i] - expected.values[i]) > tolerance)
            return ::testing::AssertionFailure() << "element " << i << ": " << actual.values[i] << " vs "
                                                 << expected.values[i];
    }
    return ::testing::AssertionSuccess();
}

// The angles are in degrees, given as x, y, z.
struct TrsCase {
    Vector3 position;
    Vector3 euler;
    Vector3 scale;
};

class TrsTest : public ::testing::TestWithParam<TrsCase> {};

TEST_P(TrsTest, InverseUndoesTheTransform)
{
    const TrsCase c = GetParam();
    const Matrix4x4 m = Matrix4x4::TRS(c.position, Quaternion::Euler(c.euler), c.scale);
    // Both orders are checked, with the inverse on the right and on the left. The tolerance is
    // absolute, so much larger positions in the table would need a wider one.
    EXPECT_TRUE(Near(m * m.Inverse(), Matrix4x4::Identity()));
    EXPECT_TRUE(Near(m.Inverse() * m, Matrix4x4::Identity()));
    const Vector3 p{0.5f, -1.0f, 2.0f};
    EXPECT_TRUE(Near(m.Inverse().MultiplyPoint3x4(m.MultiplyPoint3x4(p)), p));
}

TEST_P(TrsTest, ScalesThenRotatesThenTranslates)
{
    const TrsCase c = GetParam();
    const Quaternion q = Quaternion::Euler(c.euler);
    const Matrix4x4 m = Matrix4x4::TRS(c.position, q, c.scale);
    const Vector3 p{0.5f, -1.0f, 2.0f};
    EXPECT_TRUE(Near(m.MultiplyPoint3x4(p), c.position + q * Vector3::Scale(c.scale, p)));
    // A matrix built from translation, rotation and scale has the bottom row (0, 0, 0, 1), so w is
    // 1 and the perspective divide in MultiplyPoint changes nothing.
    EXPECT_TRUE(Near(m.MultiplyPoint(p), m.MultiplyPoint3x4(p)));
    EXPECT_TRUE(Near(m.MultiplyVector(p), q * Vector3::Scale(c.scale, p)));
    // The rightmost factor acts first, so this product scales, rotates and then translates.
    EXPECT_TRUE(Near(Matrix4x4::Translate(c.position) * Matrix4x4::Rotate(q) * Matrix4x4::Scale(c.scale), m));
}

// The rows go from the identity through a rigid move and an uneven scale to a mirror, whose x
// scale of -1 makes the determinant negative.
INSTANTIATE_TEST_SUITE_P(Table, TrsTest,
                         ::testing::Values(TrsCase{{0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
                                           TrsCase{{1, 2, 3}, {30, 45, 60}, {1, 1, 1}},
                                           TrsCase{{-5, 0.5f, 10}, {-80, 190, 5}, {2, 0.5f, 3}},
                                           TrsCase{{0, 0, 0}, {0, 90, 0}, {-1, 1, 1}}));

TEST(Matrix4x4Test, StorageIsColumnMajor)
{
    Matrix4x4 m = Matrix4x4::Translate(Vector3{1, 2, 3});
    EXPECT_EQ(m.m(0, 3), 1.0f);
    // Column 3 holds the translation and starts at 3 * 4 = 12; row-major storage would put x at
    // index 3.
    EXPECT_EQ(m.values[12], 1.0f);
    EXPECT_EQ(m.GetColumn(3), (Vector4{1, 2, 3, 1}));
    EXPECT_EQ(m.GetRow(0), (Vector4{1, 0, 0, 1}));
    EXPECT_EQ(m.GetPosition(), (Vector3{1, 2, 3}));
    m.SetColumn(1, Vector4{5, 6, 7, 8});
    // The arguments are row, then column, so (2, 1) reads the third entry of the column just set.
    EXPECT_EQ(m.m(2, 1), 7.0f);
    EXPECT_EQ(m.Transpose().m(1, 2), 7.0f);
    EXPECT_EQ(m.Transpose().Transpose(), m);
    EXPECT_THROW(m.m(4, 0), std::out_of_range);
    EXPECT_EQ(Matrix4x4{}, Matrix4x4::Zero());
}

TEST(Matrix4x4Test, ProductAppliesTheRightHandSideFirst)
{
    const Matrix4x4 m = Matrix4x4::Translate(Vector3{10, 0, 0}) * Matrix4x4::Scale(Vector3{2, 2, 2});
    // Scaling first gives 1 * 2 + 10 = 12; the opposite order would give (1 + 10) * 2 = 22.
    // MultiplyVector ignores the translation and yields 2.
    EXPECT_EQ(m.MultiplyPoint(Vector3{1, 1, 1}), (Vector3{12, 2, 2}));
    EXPECT_EQ(m.MultiplyVector(Vector3{1, 1, 1}), (Vector3{2, 2, 2}));
}

TEST(Matrix4x4Test, PerspectiveMapsTheFrustumToClipSpace)
{
    // The camera looks down -z, and depth 1 maps to -1 and depth 10 to 1. A 90 degree field of
    // view gives a y scale of 1 / tan(45) = 1, and the aspect of 2 halves x. For (1, 1, -2), w is
    // 2, so x = 0.5 / 2 = 0.25, y = 0.5 and z = (22/9 - 20/9) / 2 = 1/9.
    const Matrix4x4 p = Matrix4x4::Perspective(90.0f, 2.0f, 1.0f, 10.0f);
    EXPECT_TRUE(Near(p.MultiplyPoint(Vector3{0, 0, -1}), Vector3{0, 0, -1}));
    EXPECT_TRUE(Near(p.MultiplyPoint(Vector3{0, 0, -10}), Vector3{0, 0, 1}));
    // x is divided by the aspect and both by the depth; depth maps non-linearly.
    EXPECT_TRUE(Near(p.MultiplyPoint(Vector3{1, 1, -2}), Vector3{0.25f, 0.5f, 1.0f / 9.0f}));
    // The bottom row (0, 0, -1, 0) copies -z into w, which is what the later divide uses: z = -4
    // gives w = 4.
    EXPECT_EQ(p.m(3, 2), -1.0f);
    EXPECT_EQ(p.m(3, 3), 0.0f);
    EXPECT_EQ((p * Vector4{0, 0, -4, 1}).w, 4.0f);
}

TEST(Matrix4x4Test, OrthoMapsTheBoxToTheUnitCube)
{
    // Near and far are distances along -z, so the box spans z from -0.5 to -20 and its centre is
    // at -(0.5 + 20) / 2 = -10.25.
    const Matrix4x4 o = Matrix4x4::Ortho(-4, 2, -1, 3, 0.5f, 20);
    EXPECT_TRUE(Near(o.MultiplyPoint(Vector3{-4, -1, -0.5f}), Vector3{-1, -1, -1}));
    EXPECT_TRUE(Near(o.MultiplyPoint(Vector3{2, 3, -20}), Vector3{1, 1, 1}));
    EXPECT_TRUE(Near(o.MultiplyPoint(Vector3{-1, 1, -10.25f}), Vector3{0, 0, 0}));
}

TEST(Matrix4x4Test, SingularInverseIsZero)
{
    // A zero scale on y flattens space and makes the determinant 0. The inverse is then the zero
    // matrix, which callers can test for.
    EXPECT_EQ(Matrix4x4::Scale(Vector3{1, 0, 1}).Inverse(), Matrix4x4::Zero());
    EXPECT_FLOAT_EQ(Matrix4x4::Scale(Vector3{2, 3, 4}).Determinant(), 24.0f);
}

TEST(Matrix4x4Test, LookAtPlacesAndAimsTheObject)
{
    const Vector3 from{1, 2, 3}, to{4, 2, 3};
    const Matrix4x4 m = Matrix4x4::LookAt(from, to, Vector3::Up());
    // The matrix goes from object to world space: the origin lands on the viewpoint, and Forward
    // turns to (3, 0, 0) normalised, which is Right. A camera view matrix would be the inverse of
    // this kind of transform.
    EXPECT_TRUE(Near(m.MultiplyPoint3x4(Vector3::Zero()), from));
    EXPECT_TRUE(Near(m.MultiplyVector(Vector3::Forward()), Vector3::Right()));
    EXPECT_TRUE(Near(m.MultiplyVector(Vector3::Up()), Vector3::Up()));
}

} // namespace
