/*
 * Supplies the 2D value types of the math library, one in float for geometry and one in int for
 * whole coordinates. Operators and static helpers return new values, while the compound operators,
 * Normalize and writes through the non-const index change the object in place. An integer vector
 * turns into a float one implicitly, so it can be passed to the float helpers; the way back is
 * explicit, through a named rounding function. Angles and lengths build on SqrMagnitude and Dot.
 */
#pragma once

// 2D float vector and 2D integer vector. Trivially copyable aggregates: Vector2{1, 2}.
// Converts implicitly to and from Vector3 (z dropped, or z = 0), as game code expects.

#include "platform/math/Mathf.h"

#include <cmath>
#include <stdexcept>

namespace Engine {

// A declaration is enough here, since the conversion operator below only names the type as its
// result; the full type is needed where that operator is defined or called.
struct Vector3;

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    static constexpr Vector2 Zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 One() { return {1.0f, 1.0f}; }
    static constexpr Vector2 Up() { return {0.0f, 1.0f}; }
    static constexpr Vector2 Down() { return {0.0f, -1.0f}; }
    static constexpr Vector2 Left() { return {-1.0f, 0.0f}; }
    static constexpr Vector2 Right() { return {1.0f, 0.0f}; }

    // Needs no square root, so limits are best compared squared, as ClampMagnitude does.
    // Components beyond about 1.8e19 overflow the square to infinity, and Magnitude inherits that.
    constexpr float SqrMagnitude() const { return x * x + y * y; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    // Unit vector in the same direction; zero when the length is 1e-5 or less.
    Vector2 Normalized() const
    {
        const float mag = Magnitude();
        // (3, 4) has length 5 and gives (0.6, 0.8). A NaN length fails the comparison too, so it
        // yields zero.
        return mag > 1e-5f ? Vector2{x / mag, y / mag} : Zero();
    }
    void Normalize() { *this = Normalized(); }

    // 0 is x, 1 is y; anything else throws std::out_of_range.
    float& operator[](int index)
    {
        if (index == 0) return x;
        if (index == 1) return y;
        throw std::out_of_range("Vector2 index must be 0 or 1");
    }
    // Shares the range check of the non-const overload. The cast is harmless because the reference
    // is only read and copied out.
    float operator[](int index) const { return const_cast<Vector2&>(*this)[index]; }

    constexpr Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
    constexpr Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
    constexpr Vector2& operator*=(float s) { x *= s; y *= s; return *this; }
    constexpr Vector2& operator/=(float s) { x /= s; y /= s; return *this; }

    // Defined in Vector3.h, which this header includes at its end.
    constexpr operator Vector3() const;

    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b)
    {
        const float dx = a.x - b.x, dy = a.y - b.y;
        return std::sqrt(dx * dx + dy * dy);
    }
    // t is clamped to [0, 1].
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t)
    {
        t = Mathf::Clamp01(t);
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    // A t outside [0, 1] extrapolates: from (0, 0) to (10, 0), t = 1.5 gives (15, 0).
    static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t)
    {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    // Steps along the straight line without overshooting: from (0, 0) towards (3, 4) with 2, the
    // distance is 5 and the result (1.2, 1.6). A negative maxDistance moves away from the target.
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistance)
    {
        const float dx = target.x - current.x, dy = target.y - current.y;
        const float sq = dx * dx + dy * dy;
        // The zero test prevents a division by zero below. The sign test is needed because
        // squaring drops the sign: with -5 at distance 3, 9 <= 25 would jump to the target instead
        // of backing off.
        if (sq == 0.0f || (maxDistance >= 0.0f && sq <= maxDistance * maxDistance)) return target;
        const float dist = std::sqrt(sq);
        return {current.x + dx / dist * maxDistance, current.y + dy / dist * maxDistance};
    }
    // Unsigned angle in degrees, [0, 180]; 0 when either vector is (almost) zero.
    static float Angle(Vector2 from, Vector2 to)
    {
        // One root of the product replaces two separate lengths. The cutoff below therefore
        // applies to the product of the lengths, not to each vector.
        const float denominator = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
        if (denominator < 1e-15f) return 0.0f;
        // Rounding can push the quotient just past 1 or -1, where acos would return NaN.
        const float dot = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
        return std::acos(dot) * Mathf::Rad2Deg;
    }
    // Angle in degrees, positive when `to` lies counter-clockwise of `from`.
    static float SignedAngle(Vector2 from, Vector2 to)
    {
        // The 2D cross product carries the turn direction: Right to Up gives 1 * 1 - 0 * 0 = 1,
        // hence +90.
        const float sign = Mathf::Sign(from.x * to.y - from.y * to.x);
        return Angle(from, to) * sign;
    }
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    // Works per component, so the result may equal neither input: (1, 5) and (3, 2) give (1, 2).
    static constexpr Vector2 Min(Vector2 a, Vector2 b) { return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)}; }
    static constexpr Vector2 Max(Vector2 a, Vector2 b) { return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)}; }
    static Vector2 ClampMagnitude(Vector2 v, float maxLength)
    {
        const float sq = v.SqrMagnitude();
        if (sq > maxLength * maxLength) {
            const float mag = std::sqrt(sq);
            return {v.x / mag * maxLength, v.y / mag * maxLength};
        }
        return v;
    }
    // Counter-clockwise perpendicular.
    static constexpr Vector2 Perpendicular(Vector2 v) { return {-v.y, v.x}; }
    // The normal must have unit length, or the result is scaled wrongly. Direction (1, -1) on
    // normal (0, 1) has dot -1, so f = 2 and the result is (1, 1).
    static constexpr Vector2 Reflect(Vector2 direction, Vector2 normal)
    {
        const float f = -2.0f * Dot(normal, direction);
        return {f * normal.x + direction.x, f * normal.y + direction.y};
    }
};

constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
constexpr Vector2 operator-(Vector2 a) { return {-a.x, -a.y}; }
constexpr Vector2 operator*(Vector2 a, float s) { return {a.x * s, a.y * s}; }
constexpr Vector2 operator*(float s, Vector2 a) { return {a.x * s, a.y * s}; }
// Component by component, like Scale; use Dot for the scalar product.
constexpr Vector2 operator*(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
constexpr Vector2 operator/(Vector2 a, float s) { return {a.x / s, a.y / s}; }
constexpr Vector2 operator/(Vector2 a, Vector2 b) { return {a.x / b.x, a.y / b.y}; }
// Exact component comparison.
constexpr bool operator==(Vector2 a, Vector2 b) { return a.x == b.x && a.y == b.y; }
constexpr bool operator!=(Vector2 a, Vector2 b) { return !(a == b); }

struct Vector2Int {
    int x = 0;
    int y = 0;

    static constexpr Vector2Int Zero() { return {0, 0}; }
    static constexpr Vector2Int One() { return {1, 1}; }
    static constexpr Vector2Int Up() { return {0, 1}; }
    static constexpr Vector2Int Down() { return {0, -1}; }
    static constexpr Vector2Int Left() { return {-1, 0}; }
    static constexpr Vector2Int Right() { return {1, 0}; }

    // Computed in int, so the sum must fit: with 32-bit int, (32767, 32767) gives 2147352578 and
    // just does.
    constexpr int SqrMagnitude() const { return x * x + y * y; }
    float Magnitude() const { return std::sqrt(static_cast<float>(SqrMagnitude())); }

    // Exact up to 16777216 in size; beyond that float cannot hold every integer, and 16777217
    // becomes 16777216.
    constexpr operator Vector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }

    constexpr Vector2Int& operator+=(Vector2Int o) { x += o.x; y += o.y; return *this; }
    constexpr Vector2Int& operator-=(Vector2Int o) { x -= o.x; y -= o.y; return *this; }

    static constexpr Vector2Int Min(Vector2Int a, Vector2Int b) { return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)}; }
    static constexpr Vector2Int Max(Vector2Int a, Vector2Int b) { return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)}; }
    static Vector2Int RoundToInt(Vector2 v) { return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y)}; }
    static Vector2Int FloorToInt(Vector2 v) { return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y)}; }
    static Vector2Int CeilToInt(Vector2 v) { return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y)}; }
};

constexpr Vector2Int operator+(Vector2Int a, Vector2Int b) { return {a.x + b.x, a.y + b.y}; }
constexpr Vector2Int operator-(Vector2Int a, Vector2Int b) { return {a.x - b.x, a.y - b.y}; }
constexpr Vector2Int operator-(Vector2Int a) { return {-a.x, -a.y}; }
constexpr Vector2Int operator*(Vector2Int a, int s) { return {a.x * s, a.y * s}; }
constexpr Vector2Int operator*(int s, Vector2Int a) { return {a.x * s, a.y * s}; }
constexpr Vector2Int operator*(Vector2Int a, Vector2Int b) { return {a.x * b.x, a.y * b.y}; }
constexpr bool operator==(Vector2Int a, Vector2Int b) { return a.x == b.x && a.y == b.y; }
constexpr bool operator!=(Vector2Int a, Vector2Int b) { return !(a == b); }

} // namespace Engine

#include "platform/math/Vector3.h"
