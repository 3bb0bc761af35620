#pragma once

// Scalar math in single precision with the rounding and edge behaviour game code written for a
// Unity-like engine expects (halves round to even, Sign(0) is 1, angles in degrees).

#include <cmath>
#include <cstdint>
#include <limits>

namespace Engine::Mathf {

inline constexpr float PI = 3.14159265358979323846f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
// The smallest positive float (a denormal), as in the engine this stands in for.
inline constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
inline constexpr float Infinity = std::numeric_limits<float>::infinity();
inline constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

constexpr float Abs(float value) { return value < 0.0f ? -value : value; }
constexpr int Abs(int value) { return value < 0 ? -value : value; }
constexpr float Min(float a, float b) { return a < b ? a : b; }
constexpr float Max(float a, float b) { return a > b ? a : b; }
constexpr int Min(int a, int b) { return a < b ? a : b; }
constexpr int Max(int a, int b) { return a > b ? a : b; }

// 1 for zero and positive values (also for -0), -1 for negative ones.
constexpr float Sign(float value) { return value >= 0.0f ? 1.0f : -1.0f; }

constexpr float Clamp(float value, float min, float max)
{
    if (value < min) return min;
    if (value > max) return max;
    return value;
}
constexpr int Clamp(int value, int min, int max)
{
    if (value < min) return min;
    if (value > max) return max;
    return value;
}
constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

// t is clamped to [0, 1].
constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// Where value lies between a and b, clamped to [0, 1]; 0 when a == b.
constexpr float InverseLerp(float a, float b, float value)
{
    return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
}

// Steps from current towards target by at most maxDelta, never overshooting.
constexpr float MoveTowards(float current, float target, float maxDelta)
{
    if (Abs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

// Equal within a relative tolerance of 1e-6 (or a tiny absolute one near zero).
inline bool Approximately(float a, float b)
{
    return std::fabs(b - a) < Max(1e-6f * Max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
}

inline float Sqrt(float v) { return std::sqrt(v); }
inline float Sin(float radians) { return std::sin(radians); }
inline float Cos(float radians) { return std::cos(radians); }
inline float Tan(float radians) { return std::tan(radians); }
inline float Asin(float v) { return std::asin(v); }
inline float Acos(float v) { return std::acos(v); }
inline float Atan(float v) { return std::atan(v); }
inline float Atan2(float y, float x) { return std::atan2(y, x); }
inline float Pow(float v, float p) { return std::pow(v, p); }
inline float Exp(float v) { return std::exp(v); }
inline float Log(float v) { return std::log(v); }
inline float Log10(float v) { return std::log10(v); }
inline float Floor(float v) { return std::floor(v); }
inline float Ceil(float v) { return std::ceil(v); }

inline int FloorToInt(float v) { return static_cast<int>(std::floor(v)); }
inline int CeilToInt(float v) { return static_cast<int>(std::ceil(v)); }

// Nearest integer, halves to the even neighbour (0.5 -> 0, 1.5 -> 2, -2.5 -> -2). Written out
// rather than relying on the floating-point environment's current rounding mode.
inline double RoundToEven(double v)
{
    const double down = std::floor(v);
    const double frac = v - down;
    if (frac > 0.5) return down + 1.0;
    if (frac < 0.5) return down;
    return std::fmod(down, 2.0) == 0.0 ? down : down + 1.0;
}
inline float RoundToEven(float v)
{
    // The fraction of a float is exact in float, so the tie test is exact too.
    const float down = std::floor(v);
    const float frac = v - down;
    if (frac > 0.5f) return down + 1.0f;
    if (frac < 0.5f) return down;
    return std::fmod(down, 2.0f) == 0.0f ? down : down + 1.0f;
}
inline float Round(float v) { return RoundToEven(v); }
inline int RoundToInt(float v) { return static_cast<int>(RoundToEven(v)); }

// t wrapped into [0, length].
inline float Repeat(float t, float length)
{
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}
// t bounced back and forth between 0 and length.
inline float PingPong(float t, float length)
{
    t = Repeat(t, length * 2.0f);
    return length - std::fabs(t - length);
}

// Shortest signed difference target - current in degrees, in (-180, 180].
inline float DeltaAngle(float current, float target)
{
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}
// Lerp in degrees along the shortest way round; t is clamped to [0, 1].
inline float LerpAngle(float a, float b, float t)
{
    return a + DeltaAngle(a, b) * Clamp01(t);
}
inline float MoveTowardsAngle(float current, float target, float maxDelta)
{
    const float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) return target;
    return MoveTowards(current, current + delta, maxDelta);
}

// Hermite interpolation from `from` to `to`, with t clamped to [0, 1].
constexpr float SmoothStep(float from, float to, float t)
{
    t = Clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

// Critically damped spring towards target. velocity is carried between calls by the caller;
// deltaTime (seconds) is explicit because the engine's clock is virtual.
inline float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                        float deltaTime)
{
    smoothTime = Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float originalTarget = target;
    const float maxChange = maxSpeed * smoothTime;
    const float change = Clamp(current - target, -maxChange, maxChange);
    target = current - change;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // Never overshoot the original target.
    if ((originalTarget - current > 0.0f) == (result > originalTarget)) {
        result = originalTarget;
        velocity = 0.0f;
    }
    return result;
}

} // namespace Engine::Mathf
