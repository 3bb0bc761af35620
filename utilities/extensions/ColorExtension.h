#pragma once
// Colour shortcuts of the application and the colour text: two upper-case hex digits per channel,
// red, green, blue (and alpha when asked), without a leading "#". ToColor reads back every text
// ToHex writes.
#include <optional>
#include <string>
#include <string_view>

#include "platform/math/Color.h"

namespace Scorvale::Utilities {

class ColorExtension {
public:
    ColorExtension() = delete;

    // A copy of the colour with the alpha replaced.
    static Engine::Color SetAlpha(Engine::Color color, float alpha) {
        color.a = alpha;
        return color;
    }
    static Engine::Color GetChangedAlpha(Engine::Color color, float alpha) { return SetAlpha(color, alpha); }
    // Any component with GetColor / SetColor (images, labels, renderers): alpha replaced, red,
    // green and blue kept.
    template <class C>
        requires requires(C& c) { c.SetColor(c.GetColor()); }
    static void SetAlpha(C& component, float alpha) {
        component.SetColor(SetAlpha(component.GetColor(), alpha));
    }

    // Sets the caller's colour.
    static void Set(Engine::Color& color, float r, float g, float b, float a) { color = {r, g, b, a}; }

    // "RRGGBB", or "RRGGBBAA" when includeAlpha.
    static std::string ToHex(Engine::Color32 color, bool includeAlpha = false);
    // Channels clamped to [0, 1], x 255, nearest integer with halves to even, then as above.
    static std::string ToHex(Engine::Color color, bool includeAlpha = false);

    // Text holding a "#", or six or eight bare hex digits (what ToHex writes): every "0x" and
    // "#" dropped, pairs red, green, blue, and alpha when exactly eight digits remain (else 255).
    // Throws std::invalid_argument for a pair that is missing or not hex.
    // Other text: four blank-separated channel fractions in [0, 1] (a piece that does not parse
    // counts as 1; fewer than four pieces give (0, 0, 0, 0)), each clamped, x 255 and rounded
    // half to even.
    static Engine::Color32 ToColor(std::string_view text);

    // Through hue, saturation and value: value (or saturation) x factor, clamped to [0, 1].
    // Alpha becomes the given alpha, or 1.
    static Engine::Color ChangeBrightness(Engine::Color color, float factor, std::optional<float> alpha = std::nullopt);
    static Engine::Color ChangeSaturation(Engine::Color color, float factor, std::optional<float> alpha = std::nullopt);
};

}  // namespace Scorvale::Utilities
