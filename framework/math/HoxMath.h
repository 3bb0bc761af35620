#pragma once
// Scalar and 2D arithmetic in single precision. Nothing clamps unless its name says so.
#include <cmath>
#include <cstdint>

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace Hoxmire {

class HoxMath {
public:
    HoxMath() = delete;

    // Both bounds excluded.
    static bool InRange(float value, float lower, float upper) { return lower < value && value < upper; }
    // out2 on a tie.
    static float Closest(float value, float out1, float out2) {
        return std::fabs(value - out1) >= std::fabs(value - out2) ? out2 : out1;
    }
    // value clamped to [-limit, limit].
    static float Limit(float value, float limit) {
        if (value > limit) return limit;
        if (value < -limit) return -limit;
        return value;
    }
    static bool Equal(float a, float b, float diff = 0.00001f) { return std::fabs(a - b) <= diff; }
    static bool Equal(Engine::Vector2 a, Engine::Vector2 b, float diff = 0.00001f) {
        return Equal(a.x, b.x, diff) && Equal(a.y, b.y, diff);
    }
    static bool Equal(Engine::Vector3 a, Engine::Vector3 b, float diff = 0.00001f) {
        return Equal(a.x, b.x, diff) && Equal(a.y, b.y, diff) && Equal(a.z, b.z, diff);
    }
    // Maps value from [lower1, upper1] onto [lower2, upper2], unclamped.
    static float Remap(float value, float lower1, float upper1, float lower2, float upper2) {
        const float t = (value - lower1) / (upper1 - lower1);
        return (1.0f - t) * lower2 + t * upper2;
    }
    static float TrimToRange(float value, float lower, float upper) {
        if (value > upper) return upper;
        if (value < lower) return lower;
        return value;
    }
    static float Lerp(float lower, float upper, float value) { return (1.0f - value) * lower + value * upper; }
    static Engine::Vector2 Lerp(Engine::Vector2 lower, Engine::Vector2 upper, float value) {
        return {Lerp(lower.x, upper.x, value), Lerp(lower.y, upper.y, value)};
    }
    static float LerpClamped(float lower, float upper, float value) {
        return Lerp(lower, upper, value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value));
    }
    static float LerpInv(float lower, float upper, float value) { return (value - lower) / (upper - lower); }
    static float Distance(float x, float y) { return std::sqrt(x * x + y * y); }
    static float Distance(Engine::Vector2 a) { return Distance(a.x, a.y); }
    static float Distance(Engine::Vector2 a, Engine::Vector2 b) { return Distance(b.x - a.x, b.y - a.y); }
    static float Max(float a, float b) { return a > b ? a : b; }
    static float Min(float a, float b) { return a < b ? a : b; }
    static std::int32_t Max(std::int32_t a, std::int32_t b) { return a > b ? a : b; }
    static std::int32_t Min(std::int32_t a, std::int32_t b) { return a < b ? a : b; }
    // The size scaled to fit the box. When only the width fits the height sets the scale;
    // otherwise the width does, and the height comes out as it comes (it may still exceed).
    static Engine::Vector2 Resize(float width, float height, float maxWidth, float maxHeight) {
        if (width <= maxWidth && height <= maxHeight) return {width, height};
        if (width < maxWidth) {
            const float scale = maxHeight / height;
            return {width * scale, maxHeight};
        }
        const float scale = maxWidth / width;
        return {maxWidth, height * scale};
    }
};

}  // namespace Hoxmire
