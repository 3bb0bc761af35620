/*
 * Turns floats, vectors and quaternions into text for saving and back again. Writing joins the
 * components with single blanks, using the current culture's decimal separator; reading splits at
 * blanks and accepts a comma or a point, so text saved under one of these separators can be read
 * under the other. Input that can't be read gives a default value instead of an error.
 */
#include "utilities/SaverUtils.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

#include "platform/Culture.h"
#include "platform/TextFormat.h"

namespace Scorvale::Utilities {

namespace {

// Each single blank separates, so "1  2" gives "1", "" and "2", and an empty text gives one empty
// piece. The pieces are views into the caller's text and are valid only as long as that text is.
std::vector<std::string_view> SplitAtBlanks(std::string_view text) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (true) {
        const std::size_t blank = text.find(' ', start);
        if (blank == std::string_view::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, blank - start));
        start = blank + 1;
    }
}

}  // namespace

float SaverUtils::ParseFloat(std::string_view text) {
    std::string s(text);
    // Both "1,5" and "1.5" are read as 1.5. The comma counts as a decimal separator, not as a
    // thousands mark.
    std::replace(s.begin(), s.end(), ',', '.');
    float value = 0;
    return Engine::TryParseFloatInvariant(s, value) ? value : 0.0f;
}

std::string SaverUtils::FloatToString(float value) {
    // The reader takes no exponent, and the default number text uses one for very small and very
    // large values (1E-05): such a value would come back as 0. Fixed notation with the shortest
    // digits that round-trip always reads back to the same float.
    if (!std::isfinite(value)) return Engine::ToText(value);
    // Fixed notation can be long: the largest float takes 39 digits. 64 characters hold that with
    // room for a sign.
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    std::string text = error == std::errc() ? std::string(buffer, end) : Engine::ToText(value);
    // Negative zero is written as "-0"; it is stored as plain "0".
    if (text == "-0") text = "0";
    const char separator = Engine::Culture::Current().decimalSeparator;
    if (separator != '.') std::replace(text.begin(), text.end(), '.', separator);
    return text;
}

std::string SaverUtils::Vec2ToStr(Engine::Vector2 v) { return FloatToString(v.x) + " " + FloatToString(v.y); }

std::string SaverUtils::Vec3ToStr(Engine::Vector3 v) {
    return FloatToString(v.x) + " " + FloatToString(v.y) + " " + FloatToString(v.z);
}

std::string SaverUtils::QuaternionToStr(Engine::Quaternion q) {
    return FloatToString(q.x) + " " + FloatToString(q.y) + " " + FloatToString(q.z) + " " + FloatToString(q.w);
}

Engine::Vector2 SaverUtils::StrToVec2(std::string_view text) {
    const auto p = SplitAtBlanks(text);
    // Too few pieces give the zero vector; surplus pieces are ignored, so "1 2 3" is read as (1,
    // 2). A piece that doesn't parse makes just its own axis 0.
    if (p.size() < 2) return {0, 0};
    return {ParseFloat(p[0]), ParseFloat(p[1])};
}

Engine::Vector3 SaverUtils::StrToVec3(std::string_view text) {
    const auto p = SplitAtBlanks(text);
    if (p.size() < 3) return {0, 0, 0};
    return {ParseFloat(p[0]), ParseFloat(p[1]), ParseFloat(p[2])};
}

Engine::Quaternion SaverUtils::StrToQuaternion(std::string_view text) {
    const auto p = SplitAtBlanks(text);
    // The fallback is the identity, since four zeros would not describe a rotation.
    if (p.size() < 4) return Engine::Quaternion::Identity();
    return {ParseFloat(p[0]), ParseFloat(p[1]), ParseFloat(p[2]), ParseFloat(p[3])};
}

}  // namespace Scorvale::Utilities
