#pragma once

// 4D float vector (homogeneous points, matrix columns). Converts implicitly to Vector3 and
// Vector2 (extra components dropped).

#include "platform/math/Mathf.h"
#include "platform/math/Vector3.h"

#include <cmath>
#include <stdexcept>

namespace Engine {

struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    static constexpr Vector4 Zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Vector4 One() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    // A direction (w = 0) or a point (w = 1) as a homogeneous vector.
    static constexpr Vector4 FromVector3(Vector3 v, float w = 0.0f) { return {v.x, v.y, v.z, w}; }

    constexpr float SqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    // Unit vector in the same direction; zero when the length is 1e-5 or less.
    Vector4 Normalized() const
    {
        const float mag = Magnitude();
        return mag > 1e-5f ? Vector4{x / mag, y / mag, z / mag, w / mag} : Zero();
    }

    // 0..3 are x, y, z, w; anything else throws std::out_of_range.
    float& operator[](int index)
    {
        switch (index) {
        case 0: return x;
        case 1: return y;
        case 2: return z;
        case 3: return w;
        default: throw std::out_of_range("Vector4 index must be 0 to 3");
        }
    }
    float operator[](int index) const { return const_cast<Vector4&>(*this)[index]; }

    constexpr operator Vector3() const { return {x, y, z}; }
    constexpr operator Vector2() const { return {x, y}; }

    static constexpr float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static constexpr Vector4 Scale(Vector4 a, Vector4 b) { return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w}; }
    static constexpr Vector4 LerpUnclamped(Vector4 a, Vector4 b, float t)
    {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
    }
    // t is clamped to [0, 1].
    static constexpr Vector4 Lerp(Vector4 a, Vector4 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static float Distance(Vector4 a, Vector4 b)
    {
        const Vector4 d{a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
        return d.Magnitude();
    }
};

constexpr Vector4 operator+(Vector4 a, Vector4 b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }
constexpr Vector4 operator-(Vector4 a, Vector4 b) { return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; }
constexpr Vector4 operator-(Vector4 a) { return {-a.x, -a.y, -a.z, -a.w}; }
constexpr Vector4 operator*(Vector4 a, float s) { return {a.x * s, a.y * s, a.z * s, a.w * s}; }
constexpr Vector4 operator*(float s, Vector4 a) { return {a.x * s, a.y * s, a.z * s, a.w * s}; }
constexpr Vector4 operator/(Vector4 a, float s) { return {a.x / s, a.y / s, a.z / s, a.w / s}; }
// Exact component comparison.
constexpr bool operator==(Vector4 a, Vector4 b) { return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w; }
constexpr bool operator!=(Vector4 a, Vector4 b) { return !(a == b); }

} // namespace Engine
