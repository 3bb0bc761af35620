#pragma once

// 3D float vector: left-handed, y up, z forward. Trivially copyable aggregate: Vector3{1, 2, 3}.
// Converts implicitly to Vector2 (z dropped) and from Vector2 (z = 0). Mixing the two in one
// binary operator is ambiguous on purpose: convert one side explicitly.

#include "platform/math/Mathf.h"
#include "platform/math/Vector2.h"

#include <cmath>
#include <stdexcept>

namespace Engine {

struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    static constexpr Vector3 Zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 One() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Vector3 Up() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Vector3 Down() { return {0.0f, -1.0f, 0.0f}; }
    static constexpr Vector3 Left() { return {-1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 Right() { return {1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 Forward() { return {0.0f, 0.0f, 1.0f}; }
    static constexpr Vector3 Back() { return {0.0f, 0.0f, -1.0f}; }

    constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    // Unit vector in the same direction; zero when the length is 1e-5 or less.
    Vector3 Normalized() const
    {
        const float mag = Magnitude();
        return mag > 1e-5f ? Vector3{x / mag, y / mag, z / mag} : Zero();
    }
    void Normalize() { *this = Normalized(); }

    // 0 is x, 1 is y, 2 is z; anything else throws std::out_of_range.
    float& operator[](int index)
    {
        switch (index) {
        case 0: return x;
        case 1: return y;
        case 2: return z;
        default: throw std::out_of_range("Vector3 index must be 0, 1 or 2");
        }
    }
    float operator[](int index) const { return const_cast<Vector3&>(*this)[index]; }

    constexpr Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    constexpr Vector3& operator-=(Vector3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    constexpr Vector3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    constexpr Vector3& operator/=(float s) { x /= s; y /= s; z /= s; return *this; }

    constexpr operator Vector2() const { return {x, y}; }

    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static constexpr Vector3 Cross(Vector3 a, Vector3 b)
    {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vector3 a, Vector3 b)
    {
        const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
        return std::sqrt(dx * dx + dy * dy + dz * dz);
    }
    // t is clamped to [0, 1].
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t)
    {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    // Steps from current towards target by at most maxDistance, never overshooting.
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistance)
    {
        const float dx = target.x - current.x, dy = target.y - current.y, dz = target.z - current.z;
        const float sq = dx * dx + dy * dy + dz * dz;
        if (sq == 0.0f || (maxDistance >= 0.0f && sq <= maxDistance * maxDistance)) return target;
        const float dist = std::sqrt(sq);
        return {current.x + dx / dist * maxDistance, current.y + dy / dist * maxDistance,
                current.z + dz / dist * maxDistance};
    }
    // Unsigned angle in degrees, [0, 180]; 0 when either vector is (almost) zero.
    static float Angle(Vector3 from, Vector3 to)
    {
        const float denominator = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
        if (denominator < 1e-15f) return 0.0f;
        const float dot = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
        return std::acos(dot) * Mathf::Rad2Deg;
    }
    // Angle in degrees, signed by the side of `axis` the cross product of from and to lies on.
    static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis)
    {
        const Vector3 c = Cross(from, to);
        return Angle(from, to) * Mathf::Sign(Dot(axis, c));
    }
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    // The part of v along onNormal; zero when onNormal is zero.
    static constexpr Vector3 Project(Vector3 v, Vector3 onNormal)
    {
        const float sq = Dot(onNormal, onNormal);
        if (sq < Mathf::Epsilon) return Zero();
        const float f = Dot(v, onNormal) / sq;
        return {onNormal.x * f, onNormal.y * f, onNormal.z * f};
    }
    static constexpr Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal)
    {
        const Vector3 p = Project(v, planeNormal);
        return {v.x - p.x, v.y - p.y, v.z - p.z};
    }
    static constexpr Vector3 Reflect(Vector3 direction, Vector3 normal)
    {
        const float f = -2.0f * Dot(normal, direction);
        return {f * normal.x + direction.x, f * normal.y + direction.y, f * normal.z + direction.z};
    }
    // v shortened to maxLength when longer, otherwise unchanged.
    static Vector3 ClampMagnitude(Vector3 v, float maxLength)
    {
        const float sq = v.SqrMagnitude();
        if (sq > maxLength * maxLength) {
            const float f = maxLength / std::sqrt(sq);
            return {v.x * f, v.y * f, v.z * f};
        }
        return v;
    }
    static constexpr Vector3 Max(Vector3 a, Vector3 b)
    {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
    }
    static constexpr Vector3 Min(Vector3 a, Vector3 b)
    {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
    }
};

constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
constexpr Vector3 operator-(Vector3 a) { return {-a.x, -a.y, -a.z}; }
constexpr Vector3 operator*(Vector3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
constexpr Vector3 operator*(float s, Vector3 a) { return {a.x * s, a.y * s, a.z * s}; }
constexpr Vector3 operator*(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
constexpr Vector3 operator/(Vector3 a, float s) { return {a.x / s, a.y / s, a.z / s}; }
constexpr Vector3 operator/(Vector3 a, Vector3 b) { return {a.x / b.x, a.y / b.y, a.z / b.z}; }
// Exact component comparison.
constexpr bool operator==(Vector3 a, Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
constexpr bool operator!=(Vector3 a, Vector3 b) { return !(a == b); }

constexpr Vector2::operator Vector3() const { return {x, y, 0.0f}; }

} // namespace Engine

#include "platform/math/Vector4.h"
