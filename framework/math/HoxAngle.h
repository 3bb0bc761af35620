#pragma once
// Angle helpers. Degrees unless the name says radians; Rad2Deg is the framework's rounded factor.
#include "platform/math/Vector2.h"

namespace Hoxmire {

class HoxAngle {
public:
    HoxAngle() = delete;

    static constexpr float Rad2Deg = 57.29578f;
    static constexpr float Deg2Rad = 1.0f / 57.29578f;

    // Into (-180, 180] for positive input and [-180, 180) for negative input: the sign of the
    // input survives, so 180 stays 180 and -180 stays -180.
    static float Normalize(float value);
    static float InvertDeg(float value) { return Normalize(value) + 180.0f; }
    // Negative angles moved up by one turn (no other wrapping).
    static float AbsDeg(float value) { return value >= 0.0f ? value : value + 360.0f; }
    static float LimitDeg(float degrees, float limit);
    // Interpolates along the short way round, the result normalised.
    static float LerpDeg(float lower, float upper, float coef);
    // Radians in, radians out: a - b wrapped into (-pi, pi].
    static float Difference(float a, float b);
    // Whether angleDeg lies within area degrees of target, the short way round.
    static bool Area(float angleDeg, float target, float area);
    static float BetweenRad(Engine::Vector2 a, Engine::Vector2 b);
    static float BetweenRad(float x, float y);
    static float BetweenRad(Engine::Vector2 point) { return BetweenRad(point.x, point.y); }
    static float BetweenDeg(Engine::Vector2 a, Engine::Vector2 b) { return BetweenRad(a, b) * Rad2Deg; }
    static float BetweenDeg(float x, float y) { return BetweenRad(x, y) * Rad2Deg; }
    static float BetweenDeg(Engine::Vector2 point) { return BetweenRad(point) * Rad2Deg; }
    // Counter-clockwise about the pivot.
    static Engine::Vector2 RotateAroundDeg(Engine::Vector2 point, Engine::Vector2 pivot, float degrees);
    static Engine::Vector2 RotateAroundRad(Engine::Vector2 point, Engine::Vector2 pivot, float radians);
};

}  // namespace Hoxmire
