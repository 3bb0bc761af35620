#pragma once
// Small single-precision arithmetic offered to the game's components (distinct from the
// framework's HoxMath). Bounds are tested upper first where a value is clamped, so a range given
// the wrong way round yields its upper bound.
#include <cmath>
#include <cstdint>

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace Scorvale::Utilities {

class MathHelper {
public:
    MathHelper() = delete;

    // Both ends excluded.
    static bool InRange(float aValue, float aLower, float aUpper) { return aLower < aValue && aValue < aUpper; }
    // aOut1 when it is strictly nearer to aValue, else aOut2.
    static float Closest(float aValue, float aOut1, float aOut2) {
        return std::fabs(aValue - aOut1) < std::fabs(aValue - aOut2) ? aOut1 : aOut2;
    }
    static float Limit(float aValue, float aLimit) { return TrimToRange(aValue, -aLimit, aLimit); }
    static bool Equal(float aA, float aB, float aDiff) { return std::fabs(aA - aB) <= aDiff; }
    static bool Equal(Engine::Vector2 aA, Engine::Vector2 aB, float aDiff) {
        return Equal(aA.x, aB.x, aDiff) && Equal(aA.y, aB.y, aDiff);
    }
    static bool Equal(Engine::Vector3 aA, Engine::Vector3 aB, float aDiff) {
        return Equal(aA.x, aB.x, aDiff) && Equal(aA.y, aB.y, aDiff) && Equal(aA.z, aB.z, aDiff);
    }
    // Not clamped: values outside the first range map outside the second.
    static float Remap(float aValue, float aLower1, float aUpper1, float aLower2, float aUpper2) {
        const float t = (aValue - aLower1) / (aUpper1 - aLower1);
        return t * aUpper2 + (1 - t) * aLower2;
    }
    static float LerpInv(float aLower, float aUpper, float aValue) { return (aValue - aLower) / (aUpper - aLower); }
    static float Lerp(float aLower, float aUpper, float aValue) { return aUpper * aValue + (1 - aValue) * aLower; }
    static Engine::Vector2 Lerp(Engine::Vector2 aLower, Engine::Vector2 aUpper, float aCoef) {
        return {Lerp(aLower.x, aUpper.x, aCoef), Lerp(aLower.y, aUpper.y, aCoef)};
    }
    static float LerpClamped(float aLower, float aUpper, float aValue) {
        return Lerp(aLower, aUpper, TrimToRange(aValue, 0, 1));
    }
    static float TrimToRange(float aValue, float aLower, float aUpper) {
        if (aValue > aUpper) return aUpper;
        if (aValue < aLower) return aLower;
        return aValue;
    }
    static float Distance(float aX, float aY) { return std::sqrt(aX * aX + aY * aY); }
    static float Distance(Engine::Vector2 aVector) { return Distance(aVector.x, aVector.y); }
    static float Distance(Engine::Vector2 aA, Engine::Vector2 aB) { return Distance(aA.x - aB.x, aA.y - aB.y); }
    static float Max(float aA, float aB) { return aA > aB ? aA : aB; }
    static float Min(float aA, float aB) { return aA < aB ? aA : aB; }
    static std::int32_t Max(std::int32_t aA, std::int32_t aB) { return aA > aB ? aA : aB; }
    static std::int32_t Min(std::int32_t aA, std::int32_t aB) { return aA < aB ? aA : aB; }
    // Keeps the aspect ratio; when the width is over its limit only the width is fitted, so the
    // height may still exceed its own.
    static Engine::Vector2 Resize(float aWidth, float aHeight, float aMaxWidth, float aMaxHeight) {
        if (aWidth <= aMaxWidth && aHeight <= aMaxHeight) return {aWidth, aHeight};
        if (aWidth >= aMaxWidth) return {aMaxWidth, aMaxWidth / aWidth * aHeight};
        return {aMaxHeight / aHeight * aWidth, aMaxHeight};
    }
};

}  // namespace Scorvale::Utilities
