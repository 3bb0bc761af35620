/*
 * Wraps, clamps, blends and compares angles, and turns points about a pivot. Normalize wraps with
 * a floating-point remainder in degrees, while Difference and Area go through sine, cosine and
 * atan2, which leaves at most half a turn either way. No state is kept between calls.
 */
#include "framework/math/HoxAngle.h"

#include <cmath>

namespace Hoxmire {

float HoxAngle::Normalize(float value) {
    float m = std::fmod(std::fabs(value), 360.0f);
    // 270 becomes -90 here; for an input of -270 that same -90 is negated below and gives 90.
    if (m > 180.0f) m -= 360.0f;
    return value < 0.0f ? -m : m;
}

float HoxAngle::LimitDeg(float degrees, float limit) {
    if (degrees > limit) return limit;
    if (degrees < -limit) return -limit;
    return degrees;
}

float HoxAngle::LerpDeg(float lower, float upper, float coef) {
    // From 350 to 10 the upper end becomes 370, so a coef of 0.5 gives 360, which normalises to 0.
    // At most one turn is added, so the short way is found only for ends less than 540 degrees
    // apart.
    if (std::fabs(lower - upper) > 180.0f) upper += lower > upper ? 360.0f : -360.0f;
    return Normalize((upper - lower) * coef + lower);
}

float HoxAngle::Difference(float a, float b) { return std::atan2(std::sin(a - b), std::cos(a - b)); }

bool HoxAngle::Area(float angleDeg, float target, float area) {
    // Sine and cosine take radians; feeding them degrees made the test answer at random.
    const float delta = (angleDeg - target) * Deg2Rad;
    return std::fabs(std::atan2(std::sin(delta), std::cos(delta)) * Rad2Deg) <= area;
}

float HoxAngle::BetweenRad(Engine::Vector2 a, Engine::Vector2 b) { return std::atan2(b.y - a.y, b.x - a.x); }

float HoxAngle::BetweenRad(float x, float y) { return std::atan2(y, x); }

Engine::Vector2 HoxAngle::RotateAroundDeg(Engine::Vector2 point, Engine::Vector2 pivot, float degrees) {
    return RotateAroundRad(point, pivot, degrees * Deg2Rad);
}

Engine::Vector2 HoxAngle::RotateAroundRad(Engine::Vector2 point, Engine::Vector2 pivot, float radians) {
    const float dx = point.x - pivot.x;
    const float dy = point.y - pivot.y;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return {pivot.x + dx * c - dy * s, pivot.y + dx * s + dy * c};
}

}  // namespace Hoxmire
