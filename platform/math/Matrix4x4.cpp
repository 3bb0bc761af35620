/*
 * Builds and applies 4x4 transforms stored column by column, so element (row, col) lies at
 * values[col * 4 + row] and translation at 12 to 14. Vectors are columns on the right of the
 * matrix, which means a * b applies b first and a second. Placement matrices come from TRS and
 * projections from Perspective and Ortho; the point and vector multiplies differ in how they treat
 * translation and w. Inverse and Determinant share one cofactor routine.
 */
#include "platform/math/Matrix4x4.h"

#include <cmath>

namespace Engine {

Matrix4x4 Matrix4x4::Translate(Vector3 offset)
{
    Matrix4x4 r = Identity();
    r.values[12] = offset.x;
    r.values[13] = offset.y;
    r.values[14] = offset.z;
    return r;
}

Matrix4x4 Matrix4x4::Scale(Vector3 scale)
{
    // Only the diagonal is written, so this counts on a default-constructed matrix being all zero,
    // as do Rotate and Perspective.
    Matrix4x4 r;
    r.values[0] = scale.x;
    r.values[5] = scale.y;
    r.values[10] = scale.z;
    r.values[15] = 1.0f;
    return r;
}

// Expects a unit quaternion; another length would distort the axes. A quarter turn about z has z =
// w = 0.7071, so zz and wz are 1: the first column becomes (0, 1, 0) and x turns into y.
Matrix4x4 Matrix4x4::Rotate(Quaternion q)
{
    const float x2 = q.x * 2.0f, y2 = q.y * 2.0f, z2 = q.z * 2.0f;
    const float xx = q.x * x2, yy = q.y * y2, zz = q.z * z2;
    const float xy = q.x * y2, xz = q.x * z2, yz = q.y * z2;
    const float wx = q.w * x2, wy = q.w * y2, wz = q.w * z2;
    Matrix4x4 r;
    r.m(0, 0) = 1.0f - (yy + zz);
    r.m(1, 0) = xy + wz;
    r.m(2, 0) = xz - wy;
    r.m(0, 1) = xy - wz;
    r.m(1, 1) = 1.0f - (xx + zz);
    r.m(2, 1) = yz + wx;
    r.m(0, 2) = xz + wy;
    r.m(1, 2) = yz - wx;
    r.m(2, 2) = 1.0f - (xx + yy);
    r.m(3, 3) = 1.0f;
    return r;
}

// Equals translate * rotate * scale without the two full products: scaling on the right multiplies
// whole columns, and the translation just fills the last one. A point is scaled first, then
// rotated, then moved.
Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale)
{
    Matrix4x4 r = Rotate(rotation);
    for (int row = 0; row < 3; ++row) {
        r.m(row, 0) *= scale.x;
        r.m(row, 1) *= scale.y;
        r.m(row, 2) *= scale.z;
    }
    r.values[12] = position.x;
    r.values[13] = position.y;
    r.values[14] = position.z;
    return r;
}

Matrix4x4 Matrix4x4::Perspective(float fovDegrees, float aspect, float zNear, float zFar)
{
    // Cotangent of half the vertical field of view: 90 degrees gives 1, and a narrower angle gives
    // more magnification.
    const float f = 1.0f / std::tan(fovDegrees * Mathf::Deg2Rad * 0.5f);
    const float depth = zNear - zFar;
    Matrix4x4 r;
    r.m(0, 0) = f / aspect;
    r.m(1, 1) = f;
    // With the next element, this maps view depth to -1 at the near plane and 1 at the far one.
    // For planes 1 and 3 the two are -2 and -3: z = -1 gives -1 / 1, and z = -3 gives 3 / 3. Equal
    // planes would divide by zero.
    r.m(2, 2) = (zFar + zNear) / depth;
    r.m(2, 3) = 2.0f * zFar * zNear / depth;
    // Puts -z into w, so the later division by w shrinks distant things; the camera looks along
    // negative z.
    r.m(3, 2) = -1.0f;
    return r;
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar)
{
    Matrix4x4 r = Identity();
    r.m(0, 0) = 2.0f / (right - left);
    r.m(1, 1) = 2.0f / (top - bottom);
    r.m(2, 2) = -2.0f / (zFar - zNear);
    r.m(0, 3) = -(right + left) / (right - left);
    r.m(1, 3) = -(top + bottom) / (top - bottom);
    r.m(2, 3) = -(zFar + zNear) / (zFar - zNear);
    return r;
}

// This is a placement at from, mapping local space to world space; a view matrix would need the
// inverse direction.
Matrix4x4 Matrix4x4::LookAt(Vector3 from, Vector3 to, Vector3 up)
{
    return TRS(from, Quaternion::LookRotation(to - from, up), Vector3::One());
}

Vector4 Matrix4x4::GetColumn(int col) const
{
    return {m(0, col), m(1, col), m(2, col), m(3, col)};
}

void Matrix4x4::SetColumn(int col, Vector4 column)
{
    m(0, col) = column.x;
    m(1, col) = column.y;
    m(2, col) = column.z;
    m(3, col) = column.w;
}

Vector4 Matrix4x4::GetRow(int row) const
{
    return {m(row, 0), m(row, 1), m(row, 2), m(row, 3)};
}

void Matrix4x4::SetRow(int row, Vector4 rowValues)
{
    m(row, 0) = rowValues.x;
    m(row, 1) = rowValues.y;
    m(row, 2) = rowValues.z;
    m(row, 3) = rowValues.w;
}

// Divides by w, which projection matrices need; a point whose w comes out as 0 gives infinite or
// NaN coordinates.
Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const
{
    const Vector4 r = *this * Vector4{p.x, p.y, p.z, 1.0f};
    const float inv = 1.0f / r.w;
    return {r.x * inv, r.y * inv, r.z * inv};
}

// Leaves out the bottom row and the division, so it is right only where that row is (0, 0, 0, 1),
// as in TRS results. Transform uses it for its points.
Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const
{
    const float* v = values;
    return {v[0] * p.x + v[4] * p.y + v[8] * p.z + v[12],
            v[1] * p.x + v[5] * p.y + v[9] * p.z + v[13],
            v[2] * p.x + v[6] * p.y + v[10] * p.z + v[14]};
}

// Ignores translation, as a direction has no place, but rotation and scale still apply, so the
// length may change.
Vector3 Matrix4x4::MultiplyVector(Vector3 d) const
{
    const float* v = values;
    return {v[0] * d.x + v[4] * d.y + v[8] * d.z,
            v[1] * d.x + v[5] * d.y + v[9] * d.z,
            v[2] * d.x + v[6] * d.y + v[10] * d.z};
}

namespace {

// Cofactors of the column-major matrix m, laid out so that inv[i] / det is the inverse.
void Adjugate(const float* m, float* inv)
{
    // m is still read after inv has been partly written, so the two arrays must not overlap.
    inv[0] = m[5] * m[10] * m[15] - m[5] * m[11] * m[14] - m[9] * m[6] * m[15] + m[9] * m[7] * m[14] +
             m[13] * m[6] * m[11] - m[13] * m[7] * m[10];
    inv[4] = -m[4] * m[10] * m[15] + m[4] * m[11] * m[14] + m[8] * m[6] * m[15] - m[8] * m[7] * m[14] -
             m[12] * m[6] * m[11] + m[12] * m[7] * m[10];
    inv[8] = m[4] * m[9] * m[15] - m[4] * m[11] * m[13] - m[8] * m[5] * m[15] + m[8] * m[7] * m[13] +
             m[12] * m[5] * m[11] - m[12] * m[7] * m[9];
    inv[12] = -m[4] * m[9] * m[14] + m[4] * m[10] * m[13] + m[8] * m[5] * m[14] - m[8] * m[6] * m[13] -
              m[12] * m[5] * m[10] + m[12] * m[6] * m[9];
    inv[1] = -m[1] * m[10] * m[15] + m[1] * m[11] * m[14] + m[9] * m[2] * m[15] - m[9] * m[3] * m[14] -
             m[13] * m[2] * m[11] + m[13] * m[3] * m[10];
    inv[5] = m[0] * m[10] * m[15] - m[0] * m[11] * m[14] - m[8] * m[2] * m[15] + m[8] * m[3] * m[14] +
             m[12] * m[2] * m[11] - m[12] * m[3] * m[10];
    inv[9] = -m[0] * m[9] * m[15] + m[0] * m[11] * m[13] + m[8] * m[1] * m[15] - m[8] * m[3] * m[13] -
             m[12] * m[1] * m[11] + m[12] * m[3] * m[9];
    inv[13] = m[0] * m[9] * m[14] - m[0] * m[10] * m[13] - m[8] * m[1] * m[14] + m[8] * m[2] * m[13] +
              m[12] * m[1] * m[10] - m[12] * m[2] * m[9];
    inv[2] = m[1] * m[6] * m[15] - m[1] * m[7] * m[14] - m[5] * m[2] * m[15] + m[5] * m[3] * m[14] +
             m[13] * m[2] * m[7] - m[13] * m[3] * m[6];
    inv[6] = -m[0] * m[6] * m[15] + m[0] * m[7] * m[14] + m[4] * m[2] * m[15] - m[4] * m[3] * m[14] -
             m[12] * m[2] * m[7] + m[12] * m[3] * m[6];
    inv[10] = m[0] * m[5] * m[15] - m[0] * m[7] * m[13] - m[4] * m[1] * m[15] + m[4] * m[3] * m[13] +
              m[12] * m[1] * m[7] - m[12] * m[3] * m[5];
    inv[14] = -m[0] * m[5] * m[14] + m[0] * m[6] * m[13] + m[4] * m[1] * m[14] - m[4] * m[2] * m[13] -
              m[12] * m[1] * m[6] + m[12] * m[2] * m[5];
    inv[3] = -m[1] * m[6] * m[11] + m[1] * m[7] * m[10] + m[5] * m[2] * m[11] - m[5] * m[3] * m[10] -
             m[9] * m[2] * m[7] + m[9] * m[3] * m[6];
    inv[7] = m[0] * m[6] * m[11] - m[0] * m[7] * m[10] - m[4] * m[2] * m[11] + m[4] * m[3] * m[10] +
             m[8] * m[2] * m[7] - m[8] * m[3] * m[6];
    inv[11] = -m[0] * m[5] * m[11] + m[0] * m[7] * m[9] + m[4] * m[1] * m[11] - m[4] * m[3] * m[9] -
              m[8] * m[1] * m[7] + m[8] * m[3] * m[5];
    inv[15] = m[0] * m[5] * m[10] - m[0] * m[6] * m[9] - m[4] * m[1] * m[10] + m[4] * m[2] * m[9] +
              m[8] * m[1] * m[6] - m[8] * m[2] * m[5];
}

} // namespace

float Matrix4x4::Determinant() const
{
    float inv[16];
    Adjugate(values, inv);
    // Expansion along the first column: its four elements times their cofactors, which the
    // transposed layout puts at 0, 4, 8 and 12.
    return values[0] * inv[0] + values[1] * inv[4] + values[2] * inv[8] + values[3] * inv[12];
}

Matrix4x4 Matrix4x4::Inverse() const
{
    float inv[16];
    Adjugate(values, inv);
    const float det = values[0] * inv[0] + values[1] * inv[4] + values[2] * inv[8] + values[3] * inv[12];
    // A matrix that flattens space, such as a scale with a 0 on one axis, has no inverse. The zero
    // matrix returned instead keeps NaN out of later results and sends every point to the origin
    // in MultiplyPoint3x4.
    if (det == 0.0f || !std::isfinite(det)) return Zero();
    Matrix4x4 r;
    const float invDet = 1.0f / det;
    for (int i = 0; i < 16; ++i) r.values[i] = inv[i] * invDet;
    return r;
}

Matrix4x4 Matrix4x4::Transpose() const
{
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) r.values[row * 4 + col] = values[col * 4 + row];
    return r;
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b)
{
    Matrix4x4 r;
    for (int col = 0; col < 4; ++col) {
        for (int row = 0; row < 4; ++row) {
            float sum = 0.0f;
            // Row of a times column of b; k steps across a's columns, hence the stride of 4 there
            // and of 1 in b.
            for (int k = 0; k < 4; ++k) sum += a.values[k * 4 + row] * b.values[col * 4 + k];
            r.values[col * 4 + row] = sum;
        }
    }
    return r;
}

// Keeps all four components: w = 1 takes in the translation, w = 0 leaves it out.
Vector4 operator*(const Matrix4x4& m, Vector4 v)
{
    const float* a = m.values;
    return {a[0] * v.x + a[4] * v.y + a[8] * v.z + a[12] * v.w,
            a[1] * v.x + a[5] * v.y + a[9] * v.z + a[13] * v.w,
            a[2] * v.x + a[6] * v.y + a[10] * v.z + a[14] * v.w,
            a[3] * v.x + a[7] * v.y + a[11] * v.z + a[15] * v.w};
}

// Compares exactly, without tolerance, so matrices reached by different calculations may differ by
// rounding; one holding NaN does not even equal itself.
bool operator==(const Matrix4x4& a, const Matrix4x4& b)
{
    for (int i = 0; i < 16; ++i)
        if (a.values[i] != b.values[i]) return false;
    return true;
}

} // namespace Engine
