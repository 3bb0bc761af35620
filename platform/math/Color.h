/*
 * Holds colours in two forms and converts implicitly between them: Color for arithmetic, Color32
 * for compact storage. Arithmetic on Color never clamps, so intermediate results may leave 0..1;
 * the range is enforced only on the way to bytes, in Detail::ChannelToByte. Blending two Color32
 * values also runs in float and rounds once per channel at the end.
 */
#pragma once

// Linear RGBA colour with float channels (normally 0..1) and its 8-bit counterpart. Both are
// trivially copyable aggregates; a default Color or Color32 is transparent black (all zero).

#include "platform/math/Mathf.h"

#include <cstdint>

namespace Engine {

// Declared early because Color names it in a conversion operator before its definition.
struct Color32;

struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color Red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color Green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
    static constexpr Color Blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
    // The engine's warm yellow, not pure (1, 1, 0).
    static constexpr Color Yellow() { return {1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f}; }
    static constexpr Color Cyan() { return {0.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color Magenta() { return {1.0f, 0.0f, 1.0f, 1.0f}; }
    static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
    static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

    // t is clamped to [0, 1].
    static constexpr Color Lerp(Color x, Color y, float t) { return LerpUnclamped(x, y, Mathf::Clamp01(t)); }
    // A t outside [0, 1] extrapolates: from 0.2 to 0.6 at t = 2 a channel becomes 1.0.
    static constexpr Color LerpUnclamped(Color x, Color y, float t)
    {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }

    // Perceived brightness (Rec. 601 weights).
    constexpr float Grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }

    // Each channel: round-half-even(clamp01(c) * 255).
    constexpr operator Color32() const;

    // Alpha takes part in the arithmetic like the other channels, here and in the free operators
    // below.
    constexpr Color& operator+=(Color o) { r += o.r; g += o.g; b += o.b; a += o.a; return *this; }
    constexpr Color& operator-=(Color o) { r -= o.r; g -= o.g; b -= o.b; a -= o.a; return *this; }
    constexpr Color& operator*=(float s) { r *= s; g *= s; b *= s; a *= s; return *this; }
};

constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
// Channel by channel, as for a tint: white leaves the other colour unchanged, and a factor with
// alpha 0.5 halves the alpha.
constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
constexpr Color operator*(Color x, float s) { return {x.r * s, x.g * s, x.b * s, x.a * s}; }
constexpr Color operator*(float s, Color x) { return {x.r * s, x.g * s, x.b * s, x.a * s}; }
constexpr Color operator/(Color x, float s) { return {x.r / s, x.g / s, x.b / s, x.a / s}; }
// Exact channel comparison.
constexpr bool operator==(Color x, Color y) { return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a; }
constexpr bool operator!=(Color x, Color y) { return !(x == y); }

struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    // Each channel divided by 255.
    constexpr operator Color() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

    // Channels interpolated in float and rounded back; t is clamped to [0, 1].
    static Color32 Lerp(Color32 x, Color32 y, float t)
    {
        t = Mathf::Clamp01(t);
        auto channel = [t](std::uint8_t from, std::uint8_t to) {
            // The bytes promote to int, so to - from may be negative: 200 to 100 at 0.25 gives 200
            // - 25 = 175. With t clamped the result stays between the two bytes, so the cast
            // cannot wrap.
            return static_cast<std::uint8_t>(Mathf::RoundToInt(from + (to - from) * t));
        };
        return {channel(x.r, y.r), channel(x.g, y.g), channel(x.b, y.b), channel(x.a, y.a)};
    }
};

constexpr bool operator==(Color32 x, Color32 y) { return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a; }
constexpr bool operator!=(Color32 x, Color32 y) { return !(x == y); }

namespace Detail {
// Constant-evaluable round-half-even of clamp01(c) * 255 (c may be NaN: treated as 0).
constexpr std::uint8_t ChannelToByte(float c)
{
    // Written as a negated comparison so that NaN, for which every ordering test is false, also
    // ends here.
    if (!(c > 0.0f)) return 0;
    // Returning early keeps large values and infinity away from the int conversion, which is
    // undefined when the value does not fit.
    if (c >= 1.0f) return 255;
    const float v = c * 255.0f;
    // The value is positive here, so truncation equals floor.
    int down = static_cast<int>(v);
    const float frac = v - static_cast<float>(down);
    // A tie moves up only from an odd number: 0.5 gives 127.5, down is 127, and the result is 128.
    if (frac > 0.5f || (frac == 0.5f && down % 2 == 1)) ++down;
    return static_cast<std::uint8_t>(down);
}
} // namespace Detail

// Defined down here because it needs both the complete Color32 and ChannelToByte.
constexpr Color::operator Color32() const
{
    return {Detail::ChannelToByte(r), Detail::ChannelToByte(g), Detail::ChannelToByte(b), Detail::ChannelToByte(a)};
}

} // namespace Engine
