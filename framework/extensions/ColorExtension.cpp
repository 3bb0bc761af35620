/*
 * Converts colours to and from text and scales their brightness or saturation. Writing gives
 * upper-case hex pairs; reading takes hex or four floats separated by spaces and picks the form
 * from the text itself. The two adjusting functions split the colour into hue, saturation and
 * value, scale one part, clamp it to 0..1 and build the result from the three. No state is kept,
 * but reading floats depends on the current culture's decimal separator.
 */
#include "framework/extensions/ColorExtension.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "framework/extensions/StringExtension.h"
#include "platform/text/Culture.h"
#include "platform/math/Mathf.h"
#include "platform/text/TextFormat.h"

namespace Hoxmire {

namespace {

constexpr char HexDigits[] = "0123456789ABCDEF";

// High half first: 128 gives 8 and 0, so "80".
void AppendByte(std::string& text, std::uint8_t value) {
    text += HexDigits[value >> 4];
    text += HexDigits[value & 0x0F];
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool AllHex(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return HexValue(c) >= 0; });
}

// "7F" gives 7 * 16 + 15 = 127. A pair cut short by the end of the text throws just like one with
// a wrong character; whole serves only the message.
std::uint8_t ReadPair(std::string_view text, std::size_t at, std::string_view whole) {
    const int high = at < text.size() ? HexValue(text[at]) : -1;
    const int low = at + 1 < text.size() ? HexValue(text[at + 1]) : -1;
    if (high < 0 || low < 0)
        throw std::invalid_argument("\"" + std::string(whole) + "\" is not a colour text (hex pairs RRGGBB[AA])");
    return static_cast<std::uint8_t>(high * 16 + low);
}

// A float in the current culture's form: its decimal separator, no exponent.
bool TryParseCurrentCulture(std::string_view piece, float& value) {
    const char separator = Engine::Culture::Current().decimalSeparator;
    std::string text(piece);
    if (separator != '.') {
        // With a comma as separator "0,5" becomes "0.5" and parses, while a piece already written
        // "0.5" is refused.
        if (text.find('.') != std::string::npos) return false;
        std::replace(text.begin(), text.end(), separator, '.');
    }
    return Engine::TryParseFloatInvariant(text, value);
}

}  // namespace

std::string ColorExtension::ToHex(Engine::Color32 color, bool includeAlpha) {
    std::string text;
    text.reserve(8);
    AppendByte(text, color.r);
    AppendByte(text, color.g);
    AppendByte(text, color.b);
    if (includeAlpha) AppendByte(text, color.a);
    return text;
}

std::string ColorExtension::ToHex(Engine::Color color, bool includeAlpha) {
    return ToHex(static_cast<Engine::Color32>(color), includeAlpha);
}

Engine::Color32 ColorExtension::ToColor(std::string_view hex) {
    // A '#' anywhere forces the hex form; without one only 6 or 8 hex digits count, so "1 0 0 1"
    // goes on to the floats.
    const bool looksHex = hex.find('#') != std::string_view::npos ||
                          ((hex.size() == 6 || hex.size() == 8) && AllHex(hex));
    if (looksHex) {
        std::string text;
        for (std::size_t i = 0; i < hex.size(); ++i) {
            if (hex[i] == '#') continue;
            if (hex[i] == '0' && i + 1 < hex.size() && hex[i + 1] == 'x') {
                ++i;
                continue;
            }
            text += hex[i];
        }
        // "#FF8000" gives 255, 128, 0 and alpha 255, since alpha is read only from exactly 8
        // digits. "#F80" throws, because its second pair lacks a digit.
        Engine::Color32 color;
        color.r = ReadPair(text, 0, hex);
        color.g = ReadPair(text, 2, hex);
        color.b = ReadPair(text, 4, hex);
        color.a = text.size() == 8 ? ReadPair(text, 6, hex) : std::uint8_t{255};
        return color;
    }

    const std::vector<std::string_view> pieces = StringExtension::Split(hex, ' ');
    // Too few pieces give transparent black; pieces past the fourth are ignored.
    if (pieces.size() < 4) return {0, 0, 0, 0};
    float channels[4];
    for (int i = 0; i < 4; ++i) {
        float value = 0.0f;
        // A piece that does not parse counts as 1, not 0.
        channels[i] = TryParseCurrentCulture(pieces[static_cast<std::size_t>(i)], value) ? value : 1.0f;
    }
    return static_cast<Engine::Color32>(Engine::Color{channels[0], channels[1], channels[2], channels[3]});
}

void ColorExtension::RgbToHsv(Engine::Color color, float& hue, float& saturation, float& value) {
    const float maxC = std::max({color.r, color.g, color.b});
    const float minC = std::min({color.r, color.g, color.b});
    const float delta = maxC - minC;
    value = maxC;
    saturation = maxC > 0.0f ? delta / maxC : 0.0f;
    // Greys and black have no hue, and the divisions below need a delta above 0.
    if (delta <= 0.0f) {
        hue = 0.0f;
        return;
    }
    // Hue is counted in sixths of the circle from the strongest channel: red 0, green 2, blue 4.
    // (1, 0.5, 0) gives 0.5 / 6 = 0.083; (1, 0, 0.5) gives -0.5 / 6, wrapped to 0.917.
    float h;
    if (maxC == color.r)
        h = (color.g - color.b) / delta;
    else if (maxC == color.g)
        h = 2.0f + (color.b - color.r) / delta;
    else
        h = 4.0f + (color.r - color.g) / delta;
    h /= 6.0f;
    if (h < 0.0f) h += 1.0f;
    hue = h;
}

Engine::Color ColorExtension::HsvToRgb(float hue, float saturation, float value) {
    if (saturation <= 0.0f) return {value, value, value, 1.0f};
    // Only the fraction of the hue counts, so -0.25 equals 0.75. For a tiny negative hue it can
    // round up to 1, making h 6; the % 6 turns that into sector 0.
    const float h = (hue - std::floor(hue)) * 6.0f;
    const int sector = static_cast<int>(h) % 6;
    // Along a sector q falls and t rises. Hue 0.083 with saturation and value 1 gives h = 0.5,
    // sector 0, p = 0 and t = 0.5, so (1, 0.5, 0).
    const float f = h - std::floor(h);
    const float p = value * (1.0f - saturation);
    const float q = value * (1.0f - saturation * f);
    const float t = value * (1.0f - saturation * (1.0f - f));
    switch (sector) {
        case 0: return {value, t, p, 1.0f};
        case 1: return {q, value, p, 1.0f};
        case 2: return {p, value, t, 1.0f};
        case 3: return {p, q, value, 1.0f};
        case 4: return {t, p, value, 1.0f};
        default: return {value, p, q, 1.0f};
    }
}

// The colour's own alpha is not carried over: without the argument the result is opaque. The clamp
// makes a factor of 2 turn a value of 0.6 into 1.
Engine::Color ColorExtension::ChangeBrightness(Engine::Color color, float brightnessFactor, std::optional<float> alpha) {
    float h = 0, s = 0, v = 0;
    RgbToHsv(color, h, s, v);
    Engine::Color result = HsvToRgb(h, s, Engine::Mathf::Clamp01(v * brightnessFactor));
    result.a = alpha.value_or(1.0f);
    return result;
}

// Greys stay grey under any factor, as their saturation is 0. (1, 0.5, 0.5) has saturation 0.5; a
// factor of 0.5 makes it 0.25 and the result (1, 0.75, 0.75).
Engine::Color ColorExtension::ChangeSaturation(Engine::Color color, float saturationFactor, std::optional<float> alpha) {
    float h = 0, s = 0, v = 0;
    RgbToHsv(color, h, s, v);
    Engine::Color result = HsvToRgb(h, Engine::Mathf::Clamp01(s * saturationFactor), v);
    result.a = alpha.value_or(1.0f);
    return result;
}

}  // namespace Hoxmire
