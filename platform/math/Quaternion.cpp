#include "platform/math/Quaternion.h"

#include <cmath>

namespace Engine {

namespace {

// Rotations closer than this (by dot) are treated as the same, which keeps acos away from
// its noisy end.
constexpr float kSameRotationDot = 1.0f - 1e-6f;

float WrapDegrees360(double degrees)
{
    double r = std::fmod(degrees, 360.0);
    if (r < 0.0) r += 360.0;
    float f = static_cast<float>(r);
    // A tiny negative angle wraps to just under 360, which may round up to 360 in float.
    if (f >= 360.0f) f = 0.0f;
    return f;
}

// Quaternion of the orthonormal basis with the given columns (right, up, forward).
Quaternion FromBasis(Vector3 r, Vector3 u, Vector3 f)
{
    const float m00 = r.x, m01 = u.x, m02 = f.x;
    const float m10 = r.y, m11 = u.y, m12 = f.y;
    const float m20 = r.z, m21 = u.z, m22 = f.z;
    const float trace = m00 + m11 + m22;
    Quaternion q;
    if (trace > 0.0f) {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return Quaternion::Normalize(q);
}

} // namespace

Quaternion Quaternion::Euler(float xDegrees, float yDegrees, float zDegrees)
{
    const Quaternion qx = AngleAxis(xDegrees, Vector3::Right());
    const Quaternion qy = AngleAxis(yDegrees, Vector3::Up());
    const Quaternion qz = AngleAxis(zDegrees, Vector3::Forward());
    return qy * qx * qz;
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis)
{
    const float mag = axis.Magnitude();
    if (mag < 1e-6f) return Identity();
    const float half = degrees * Mathf::Deg2Rad * 0.5f;
    const float s = std::sin(half) / mag;
    return {axis.x * s, axis.y * s, axis.z * s, std::cos(half)};
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to)
{
    const Vector3 a = from.Normalized();
    const Vector3 b = to.Normalized();
    if (a == Vector3::Zero() || b == Vector3::Zero()) return Identity();
    const float d = Vector3::Dot(a, b);
    if (d < -1.0f + 1e-6f) {
        // Opposite directions: half a turn about any axis perpendicular to from.
        Vector3 axis = Vector3::Cross(Vector3::Right(), a);
        if (axis.SqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::Up(), a);
        return AngleAxis(180.0f, axis);
    }
    const Vector3 c = Vector3::Cross(a, b);
    return Normalize({c.x, c.y, c.z, 1.0f + d});
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up)
{
    const Vector3 f = forward.Normalized();
    if (f == Vector3::Zero()) return Identity();
    const Vector3 r = Vector3::Cross(up, f).Normalized();
    if (r == Vector3::Zero()) return FromToRotation(Vector3::Forward(), f);
    const Vector3 u = Vector3::Cross(f, r);
    return FromBasis(r, u, f);
}

float Quaternion::Angle(Quaternion a, Quaternion b)
{
    const float dot = Mathf::Min(std::fabs(Dot(a, b)), 1.0f);
    return dot > kSameRotationDot ? 0.0f : std::acos(dot) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::Inverse(Quaternion q)
{
    const float n = Dot(q, q);
    if (n <= 0.0f) return Identity();
    return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
}

Quaternion Quaternion::Normalize(Quaternion q)
{
    const float mag = std::sqrt(Dot(q, q));
    if (mag < 1e-6f) return Identity();
    return {q.x / mag, q.y / mag, q.z / mag, q.w / mag};
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t)
{
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t)
{
    float d = Dot(a, b);
    if (d < 0.0f) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    if (d > 0.9995f) {
        // Nearly the same rotation: the sine below would lose all precision.
        return Normalize({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                          a.w + (b.w - a.w) * t});
    }
    const float theta = std::acos(d);
    const float sinTheta = std::sin(theta);
    const float wa = std::sin((1.0f - t) * theta) / sinTheta;
    const float wb = std::sin(t * theta) / sinTheta;
    return Normalize({a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb});
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t)
{
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t)
{
    if (Dot(a, b) < 0.0f) b = {-b.x, -b.y, -b.z, -b.w};
    return Normalize({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t});
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegrees)
{
    const float angle = Angle(from, to);
    if (angle == 0.0f) return to;
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegrees / angle));
}

Vector3 Quaternion::EulerAngles() const
{
    // Rotation matrix of q = qy * qx * qz, in double so that angles near the poles stay sharp.
    // The float quaternion stands for one exact rotation; decomposing that one in double keeps
    // the angles consistent even a hair away from the poles.
    const double n = std::sqrt(static_cast<double>(x) * x + static_cast<double>(y) * y +
                         static_cast<double>(z) * z + static_cast<double>(w) * w);
    if (n < 1e-12) return Vector3::Zero();
    const double qx = x / n, qy = y / n, qz = z / n, qw = w / n;
    const double m00 = 1.0 - 2.0 * (qy * qy + qz * qz);
    const double m02 = 2.0 * (qx * qz + qw * qy);
    const double m10 = 2.0 * (qx * qy + qw * qz);
    const double m11 = 1.0 - 2.0 * (qx * qx + qz * qz);
    const double m12 = 2.0 * (qy * qz - qw * qx);
    const double m20 = 2.0 * (qx * qz - qw * qy);
    const double m22 = 1.0 - 2.0 * (qx * qx + qy * qy);

    // R = Ry(b) Rx(a) Rz(c) gives m12 = -sin a, m02 = sin b cos a, m22 = cos b cos a,
    // m10 = cos a sin c, m11 = cos a cos c.
    const double cosX = std::sqrt(m02 * m02 + m22 * m22);
    const double ax = std::atan2(-m12, cosX);
    double ay, az;
    if (cosX > 1e-9) {
        ay = std::atan2(m02, m22);
        az = std::atan2(m10, m11);
    } else {
        // Looking straight up or down: y and z turn about the same axis, so put it all in y.
        ay = std::atan2(-m20, m00);
        az = 0.0;
    }
    constexpr double toDeg = 180.0 / 3.14159265358979323846;
    return {WrapDegrees360(ax * toDeg), WrapDegrees360(ay * toDeg), WrapDegrees360(az * toDeg)};
}

void Quaternion::ToAngleAxis(float& degrees, Vector3& axis) const
{
    Quaternion q = Normalize(*this);
    if (q.w < 0.0f) q = {-q.x, -q.y, -q.z, -q.w};
    const float s = std::sqrt(Mathf::Max(0.0f, 1.0f - q.w * q.w));
    degrees = 2.0f * std::acos(Mathf::Clamp(q.w, -1.0f, 1.0f)) * Mathf::Rad2Deg;
    axis = s < 1e-6f ? Vector3::Right() : Vector3{q.x / s, q.y / s, q.z / s};
}

} // namespace Engine
