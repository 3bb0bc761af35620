#pragma once

// Unit quaternion rotation in a left-handed, y-up, z-forward space. Positive angles about an
// axis turn clockwise when looking along the axis (Euler(0, 0, 90) takes Right to Up,
// Euler(0, 90, 0) takes Forward to Right). Euler angles are degrees applied z first, then x,
// then y: Euler(x, y, z) == Euler(0, y, 0) * Euler(x, 0, 0) * Euler(0, 0, z).

#include "platform/math/Mathf.h"
#include "platform/math/Vector3.h"

namespace Engine {

struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    static constexpr Quaternion Identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    static Quaternion Euler(float xDegrees, float yDegrees, float zDegrees);
    static Quaternion Euler(Vector3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
    // Rotation of `degrees` about `axis` (need not be unit length); identity for a zero axis.
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    // Shortest rotation taking direction `from` to direction `to`.
    static Quaternion FromToRotation(Vector3 from, Vector3 to);
    // Rotation whose forward (z) is `forward` and whose up (y) is as close to `up` as it can be.
    // Identity for a zero forward; when up is parallel to forward, the shortest turn from
    // Forward to forward.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up());

    static constexpr float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    // Angle in degrees between the two rotations, [0, 180].
    static float Angle(Quaternion a, Quaternion b);
    // The reverse rotation (conjugate over squared norm); identity for a zero quaternion.
    static Quaternion Inverse(Quaternion q);
    static Quaternion Normalize(Quaternion q);
    // Spherical interpolation along the shorter arc; t is clamped to [0, 1].
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    // Normalised component interpolation along the shorter arc; t is clamped to [0, 1].
    static Quaternion Lerp(Quaternion a, Quaternion b, float t);
    static Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t);
    // Turns `from` towards `to` by at most maxDegrees (negative values turn away).
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);

    // Unit length copy; identity when the length is (almost) zero.
    Quaternion Normalized() const { return Normalize(*this); }
    // Euler angles in degrees, each in [0, 360), such that Euler(result) is this rotation.
    Vector3 EulerAngles() const;
    // The rotation as an angle in degrees and a unit axis.
    void ToAngleAxis(float& degrees, Vector3& axis) const;
};

// Hamilton product: (a * b) * v rotates v by b first, then by a.
constexpr Quaternion operator*(Quaternion a, Quaternion b)
{
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
            a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x,
            a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

// Rotates v by q (q must be unit length).
constexpr Vector3 operator*(Quaternion q, Vector3 v)
{
    // v + 2w(u x v) + 2u x (u x v), with u the vector part.
    const Vector3 u{q.x, q.y, q.z};
    const Vector3 t = Vector3::Cross(u, v) * 2.0f;
    return v + t * q.w + Vector3::Cross(u, t);
}

// Same rotation within float noise (dot above 1 - 1e-6). As in the engine this mirrors, q and -q
// compare unequal although they rotate alike; use Angle to compare rotations.
constexpr bool operator==(Quaternion a, Quaternion b) { return Quaternion::Dot(a, b) > 1.0f - 1e-6f; }
constexpr bool operator!=(Quaternion a, Quaternion b) { return !(a == b); }

} // namespace Engine
