/*
 * Stateless helpers that can each be called alone, in any order. The colour parser tries hex
 * digits first and falls back to a table of names, both through helpers local to this unit. The
 * digest functions turn raw hash bytes into text, and each has its own letter case and separator,
 * so their outputs are not interchangeable.
 */
#include "utilities/helpers/StaticFunctions.h"

#include <array>
#include <cctype>
#include <cmath>
#include <string>

#include "platform/core/Input.h"
#include "platform/core/Transform.h"
#include "platform/text/Sha.h"
#include "platform/ui/UIInput.h"
#include "utilities/saving/PrefsHelper.h"

namespace Scorvale::Utilities {

float StaticFunctions::Linear(float x, float x0, float x1, float y0, float y1) {
    // Only exact equality is caught, which is what would divide by zero. Elsewhere x is not
    // clamped: x = 15 on (0, 0) to (10, 100) gives 150.
    if (x1 == x0) return (y0 + y1) / 2;
    return (x - x0) * (y1 - y0) / (x1 - x0) + y0;
}

std::int32_t StaticFunctions::RoundTo(std::int32_t value, std::int32_t roundValue) {
    if (roundValue == 0) return 0;
    // INT_MIN / -1 overflows; every value is already a multiple of -1.
    if (roundValue == -1) return value;
    // Integer division drops the remainder first, so the product is never further from zero than
    // value and cannot overflow.
    return value / roundValue * roundValue;
}

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

struct NamedColor {
    std::string_view name;
    std::uint8_t r, g, b;
};
// Keys must be lower case, because the lookup lowers the caller's text before comparing.
constexpr std::array<NamedColor, 23> Names{{
    {"red", 255, 0, 0},        {"cyan", 0, 255, 255},     {"blue", 0, 0, 255},       {"darkblue", 0, 0, 160},
    {"lightblue", 173, 216, 230}, {"purple", 128, 0, 128}, {"yellow", 255, 255, 0},  {"lime", 0, 255, 0},
    {"fuchsia", 255, 0, 255},  {"white", 255, 255, 255},  {"silver", 192, 192, 192}, {"grey", 128, 128, 128},
    {"gray", 128, 128, 128},   {"black", 0, 0, 0},        {"orange", 255, 165, 0},   {"brown", 165, 42, 42},
    {"maroon", 128, 0, 0},     {"green", 0, 128, 0},      {"olive", 128, 128, 0},    {"navy", 0, 0, 128},
    {"teal", 0, 128, 128},     {"aqua", 0, 255, 255},     {"magenta", 255, 0, 255},
}};

}  // namespace

Engine::Color StaticFunctions::GetColorFromHex(std::string_view hexColor) {
    std::string_view text = hexColor;
    if (!text.empty() && text.front() == '#') text.remove_prefix(1);
    std::array<int, 8> digits{};
    bool allHex = !text.empty() && text.size() <= digits.size();
    // Stops at the first character that is not a hex digit, leaving allHex false. Five or seven
    // valid digits also fall through to the name lookup.
    for (std::size_t i = 0; allHex && i < text.size(); ++i) allHex = (digits[i] = HexDigit(text[i])) >= 0;
    if (allHex && (text.size() == 3 || text.size() == 4)) {
        // One digit a channel stands for the digit twice ("F" is "FF").
        const float a = text.size() == 4 ? static_cast<float>(digits[3] * 17) / 255 : 1.0f;
        // "F80" gives 15 * 17 = 255, 8 * 17 = 136 and 0, so about (1, 0.53, 0) with alpha 1.
        return {static_cast<float>(digits[0] * 17) / 255, static_cast<float>(digits[1] * 17) / 255,
                static_cast<float>(digits[2] * 17) / 255, a};
    }
    if (allHex && (text.size() == 6 || text.size() == 8)) {
        auto channel = [&](std::size_t i) { return static_cast<float>(digits[i] * 16 + digits[i + 1]) / 255; };
        return {channel(0), channel(2), channel(4), text.size() == 8 ? channel(6) : 1.0f};
    }
    // Names only without the "#" that the caller may have added.
    std::string lower(hexColor.substr(hexColor.starts_with('#') ? 1 : 0));
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // a plain char may hold.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const auto& named : Names)
        if (named.name == lower) return Engine::Color32{named.r, named.g, named.b, 255};
    // A caller cannot tell this result from a valid "#00000000".
    return {0, 0, 0, 0};
}

float StaticFunctions::ClampAngle(float angle, float min, float max) {
    if (angle < 90 || angle > 270) {
        // Moves angles near 0 to signed degrees so that a range across 0 is continuous. With
        // -10..10, 340 becomes -20, is clamped to -10 and returns as 350. Angles from 90 to 270
        // are compared as they stand, so 180 gives 10.
        if (angle > 180) angle -= 360;
        if (max > 180) max -= 360;
        if (min > 180) min -= 360;
    }
    angle = angle < min ? min : (angle > max ? max : angle);
    if (angle < 0) angle += 360;
    return angle;
}

float StaticFunctions::Distance(Engine::Vector3 a, Engine::Vector3 b, bool withoutY) {
    // Equal heights make the y difference 0; a is a copy, so the caller's vector is unchanged.
    if (withoutY) a.y = b.y;
    const Engine::Vector3 d{a.x - b.x, a.y - b.y, a.z - b.z};
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

// The result is a snapshot: a caller may reparent children while walking it without shifting the
// indices.
std::vector<Engine::Transform*> StaticFunctions::GetAllChildObjects(const Engine::Transform& parent) {
    std::vector<Engine::Transform*> children;
    children.reserve(static_cast<std::size_t>(parent.ChildCount()));
    for (int i = 0; i < parent.ChildCount(); ++i) children.push_back(parent.GetChild(i));
    return children;
}

std::string StaticFunctions::Sha1Sum2(std::string_view str) {
    std::string ascii(str);
    // A character outside ASCII comes as its UTF-8 lead byte and continuation bytes; each
    // character counts once as "?".
    std::string bytes;
    for (std::size_t i = 0; i < ascii.size(); ++i) {
        const auto c = static_cast<unsigned char>(ascii[i]);
        if (c < 0x80) {
            bytes += static_cast<char>(c);
        } else if ((c & 0xC0) != 0x80) {
            // "é" is C3 A9: C3 adds the "?" and A9 is skipped. Texts that differ only in such
            // characters therefore share a digest.
            bytes += '?';
        }
    }
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string out;
    for (const std::uint8_t b : Engine::Sha1(bytes)) {
        // Twenty hash bytes give 40 digits and 19 separators, 59 characters in all.
        if (!out.empty()) out += '-';
        out += Hex[b >> 4];
        out += Hex[b & 15];
    }
    return out;
}

std::string StaticFunctions::sha256(std::string_view str) {
    static constexpr char Hex[] = "0123456789abcdef";
    std::string out;
    for (const std::uint8_t b : Engine::Sha256(str)) {
        out += Hex[b >> 4];
        out += Hex[b & 15];
    }
    return out;
}

std::string StaticFunctions::md5(std::string_view str) { return PrefsHelper::Md5Text(str); }

bool StaticFunctions::IsPointerOverButton() {
    // The UI is asked only while button 0 is held, so a hovering pointer alone gives false.
    return Engine::Input::GetMouseButton(0) && Engine::UIInput::IsPointerOverEngineUI();
}

}  // namespace Scorvale::Utilities
