#pragma once
// The colour texts shared by the preferences serializer, the JSON colour accessors and the saved
// data assets: two upper-case hex digits per channel, red, green, blue (and alpha where stored),
// no leading "#".
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/math/Color.h"

namespace Hoxmire {

class ColorExtension {
public:
    ColorExtension() = delete;

    // "RRGGBB", or "RRGGBBAA" when includeAlpha.
    static std::string ToHex(Engine::Color32 color, bool includeAlpha = false);
    // The colour as bytes (clamp to [0, 1], x 255, round half to even), then as above.
    static std::string ToHex(Engine::Color color, bool includeAlpha = false);

    // Hex text (holding a "#", or exactly six or eight hex digits): every "0x" and "#" is dropped,
    // pairs 0, 2, 4 are red, green, blue, pair 6 alpha when exactly eight characters remain, else
    // alpha 255. Throws std::invalid_argument when a pair it reads is missing or not hex.
    // Other text: split at single blanks; with four or more pieces the first four are channel
    // fractions in the current culture's number form (a piece that does not parse counts as 1);
    // with fewer pieces (0, 0, 0, 0).
    // Sets the colour's channels. (Taking the colour by value would set a copy and change
    // nothing for the caller, so it is taken by reference.)
    static void Set(Engine::Color32& aColor, std::uint8_t aRed, std::uint8_t aGreen, std::uint8_t aBlue,
                    std::uint8_t aAlpha = 255) {
        aColor = Engine::Color32{aRed, aGreen, aBlue, aAlpha};
    }

    static Engine::Color32 ToColor(std::string_view hex);

    // Through hue, saturation and value: value (or saturation) times the factor, clamped to
    // [0, 1]. Alpha becomes `alpha` when given, else 1.
    static Engine::Color ChangeBrightness(Engine::Color color, float brightnessFactor,
                                          std::optional<float> alpha = std::nullopt);
    static Engine::Color ChangeSaturation(Engine::Color color, float saturationFactor,
                                          std::optional<float> alpha = std::nullopt);
    static Engine::Color SetAlpha(Engine::Color color, float alpha) {
        color.a = alpha;
        return color;
    }

    // Hue, saturation and value in [0, 1], and back.
    static void RgbToHsv(Engine::Color color, float& hue, float& saturation, float& value);
    static Engine::Color HsvToRgb(float hue, float saturation, float value);
};

}  // namespace Hoxmire
