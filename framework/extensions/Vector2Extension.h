#pragma once
// One-component setters and rounding for 2D vectors. Values in, changed copies out.
#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/math/Mathf.h"
#include "platform/math/Vector2.h"

namespace Hoxmire {

class Vector2Extension {
public:
    Vector2Extension() = delete;

    static Engine::Vector2 SetX(Engine::Vector2 vector, float value) { return {value, vector.y}; }
    static Engine::Vector2 SetY(Engine::Vector2 vector, float value) { return {vector.x, value}; }
    // Halves to even: 2.5 -> 2, 3.5 -> 4, -2.5 -> -2.
    static Engine::Vector2 Round(Engine::Vector2 vector) {
        return {Engine::Mathf::RoundToEven(vector.x), Engine::Mathf::RoundToEven(vector.y)};
    }
    // Through a 32-bit integer, so toward zero: -1.5 -> -1. A component outside the integer range
    // (or NaN) gives the integer minimum, as the original conversion did.
    static Engine::Vector2 Floor(Engine::Vector2 vector) { return {Truncate(vector.x), Truncate(vector.y)}; }

private:
    static float Truncate(float value) {
        if (!(value > -2147483648.0f && value < 2147483648.0f))
            return static_cast<float>(std::numeric_limits<std::int32_t>::min());
        return static_cast<float>(static_cast<std::int32_t>(value));
    }
};

}  // namespace Hoxmire
