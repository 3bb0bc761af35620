#pragma once

// 4x4 float matrix stored column by column (values[col * 4 + row]). Points are column vectors
// multiplied on the right: (A * B).MultiplyPoint(p) applies B first. Projection matrices follow
// the OpenGL clip convention: view space looks down -z and clip depth runs from -1 (near) to 1
// (far). Default-constructed it is the zero matrix; use Identity().

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"

#include <stdexcept>

namespace Engine {

struct Matrix4x4 {
    float values[16] = {};

    static constexpr Matrix4x4 Zero() { return {}; }
    static constexpr Matrix4x4 Identity()
    {
        Matrix4x4 r;
        r.values[0] = r.values[5] = r.values[10] = r.values[15] = 1.0f;
        return r;
    }
    static Matrix4x4 Translate(Vector3 offset);
    static Matrix4x4 Scale(Vector3 scale);
    static Matrix4x4 Rotate(Quaternion rotation);
    // Scales, then rotates, then translates.
    static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
    // Vertical field of view in degrees; aspect is width / height; 0 < zNear < zFar.
    static Matrix4x4 Perspective(float fovDegrees, float aspect, float zNear, float zFar);
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
    // Object-to-world placement at `from` whose forward (z) points at `to` and whose up is
    // as close to `up` as it can be; the same as TRS(from, LookRotation(to - from, up), One).
    static Matrix4x4 LookAt(Vector3 from, Vector3 to, Vector3 up);

    // Element at row, col (each 0..3); out of range throws std::out_of_range.
    float& m(int row, int col)
    {
        if (row < 0 || row > 3 || col < 0 || col > 3) throw std::out_of_range("Matrix4x4 row and column must be 0 to 3");
        return values[col * 4 + row];
    }
    float m(int row, int col) const { return const_cast<Matrix4x4&>(*this).m(row, col); }
    // Element by column-major index 0..15.
    float& operator[](int index)
    {
        if (index < 0 || index > 15) throw std::out_of_range("Matrix4x4 index must be 0 to 15");
        return values[index];
    }
    float operator[](int index) const { return const_cast<Matrix4x4&>(*this)[index]; }

    Vector4 GetColumn(int col) const;
    void SetColumn(int col, Vector4 column);
    Vector4 GetRow(int row) const;
    void SetRow(int row, Vector4 rowValues);
    // The translation part (last column).
    Vector3 GetPosition() const { return {values[12], values[13], values[14]}; }

    // Full transform with the perspective divide by the resulting w.
    Vector3 MultiplyPoint(Vector3 point) const;
    // Affine transform (the bottom row is taken as 0 0 0 1): cheaper, no divide.
    Vector3 MultiplyPoint3x4(Vector3 point) const;
    // Direction transform: the upper 3x3 only, no translation.
    Vector3 MultiplyVector(Vector3 vector) const;

    float Determinant() const;
    // The inverse; the zero matrix when this one is singular.
    Matrix4x4 Inverse() const;
    Matrix4x4 Transpose() const;
};

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
Vector4 operator*(const Matrix4x4& m, Vector4 v);
// Exact element comparison.
bool operator==(const Matrix4x4& a, const Matrix4x4& b);
inline bool operator!=(const Matrix4x4& a, const Matrix4x4& b) { return !(a == b); }

} // namespace Engine
