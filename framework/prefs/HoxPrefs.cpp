/*
 * Stores typed values in the engine's preferences, which are used here through string, int and
 * float entries. Types without a matching entry are written as text: numbers joined by spaces,
 * strings by '|', colours as hex digits. Each reader takes the caller's current value as the
 * default and overwrites it with the result. The writer and reader of a type have to agree on its
 * text form, so a change to one needs the same change in the other.
 */
#include "framework/prefs/HoxPrefs.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

#include "framework/extensions/ColorExtension.h"
#include "framework/extensions/StringExtension.h"
#include "platform/text/Culture.h"
#include "platform/text/TextFormat.h"

namespace Hoxmire {

namespace {

template <class T, class F>
std::string Join(const std::vector<T>& values, std::string_view separator, F&& toText) {
    std::string text;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) text += separator;
        text += toText(values[i]);
    }
    return text;
}

// NaN compares unequal to itself, so that case needs its own test. Zero and negative zero count as
// the same.
bool SameFloat(float a, float b) { return a == b || (std::isnan(a) && std::isnan(b)); }

// Gives -1 for a character that is no hex digit, which the colour reader uses to reject a text
// before converting it.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::string HoxPrefs::FloatToStr(float value) {
    std::string text = Engine::ToText(value);
    // Infinities and NaN have no fixed digits to write, so their default text is kept.
    if (!std::isfinite(value)) return text;
    // The default text has seven significant digits and switches to an exponent for small and
    // large magnitudes; the reader takes no exponent, and seven digits do not always pin the float.
    if (text.find('E') == std::string::npos && SameFloat(ParseFloat(text), value)) return text;
    // Without a precision, to_chars writes the shortest digits that read back as the same float.
    // One third is "0.3333333" in seven digits, which is a different float, so it becomes
    // "0.33333334"; 16777216 is written out in full without an exponent. The longest fixed form of
    // a float stays well under 128 characters.
    char buffer[128];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    std::string fixed(buffer, result.ptr);
    // to_chars writes '.' in every locale, so the separator is changed to match the default text,
    // which this method may return instead.
    const char separator = Engine::Culture::Current().decimalSeparator;
    std::replace(fixed.begin(), fixed.end(), '.', separator);
    if (fixed == "-0") fixed = "0";
    return fixed;
}

// Accepts both decimal separators: "1,5" and "1.5" give 1.5, so a value saved under one culture
// can be read under another. Text that is not a number gives 0.
float HoxPrefs::ParseFloat(std::string_view text) {
    std::string copy(text);
    std::replace(copy.begin(), copy.end(), ',', '.');
    float value = 0.0f;
    return Engine::TryParseFloatInvariant(copy, value) ? value : 0.0f;
}

// A space can separate the numbers because a decimal comma, which some cultures write, then does
// not clash with it.
std::string HoxPrefs::IntArrayToStr(const std::vector<std::int32_t>& value) {
    return Join(value, " ", [](std::int32_t v) { return Engine::ToText(v); });
}
std::string HoxPrefs::FloatArrayToStr(const std::vector<float>& value) {
    return Join(value, " ", [](float v) { return FloatToStr(v); });
}
// The strings are not escaped, so an element must not contain '|'; "a|b" would be read back as two
// elements.
std::string HoxPrefs::StringArrayToStr(const std::vector<std::string>& value) {
    return Join(value, "|", [](const std::string& v) { return v; });
}

std::vector<std::int32_t> HoxPrefs::StrToIntArray(std::string_view text) {
    std::vector<std::int32_t> read;
    // An empty vector is written as empty text, and this test reads it back as an empty vector
    // whatever Split makes of such text. The other two array readers do the same.
    if (!text.empty())
        for (std::string_view piece : StringExtension::Split(text, ' '))
            read.push_back(Engine::ParseIntInvariant(piece));
    return read;
}
std::vector<float> HoxPrefs::StrToFloatArray(std::string_view text) {
    std::vector<float> read;
    if (!text.empty())
        for (std::string_view piece : StringExtension::Split(text, ' ')) read.push_back(ParseFloat(piece));
    return read;
}
std::vector<std::string> HoxPrefs::StrToStringArray(std::string_view text) {
    std::vector<std::string> read;
    if (!text.empty())
        for (std::string_view piece : StringExtension::Split(text, '|')) read.emplace_back(piece);
    return read;
}

std::string HoxPrefs::Vec2ToStr(Engine::Vector2 value) { return FloatToStr(value.x) + " " + FloatToStr(value.y); }

std::string HoxPrefs::Vec3ToStr(Engine::Vector3 value) {
    return FloatToStr(value.x) + " " + FloatToStr(value.y) + " " + FloatToStr(value.z);
}

std::string HoxPrefs::QuatToStr(Engine::Quaternion value) {
    return FloatToStr(value.x) + " " + FloatToStr(value.y) + " " + FloatToStr(value.z) + " " + FloatToStr(value.w);
}

Engine::Vector2 HoxPrefs::StrToVec2(std::string_view text) {
    const auto pieces = StringExtension::Split(text, ' ');
    // Too few parts give the zero vector, while parts after the second are ignored: "3 4 5" reads
    // as (3, 4).
    if (pieces.size() < 2) return {0.0f, 0.0f};
    return {ParseFloat(pieces[0]), ParseFloat(pieces[1])};
}

Engine::Vector3 HoxPrefs::StrToVec3(std::string_view text) {
    const auto pieces = StringExtension::Split(text, ' ');
    if (pieces.size() < 3) return {0.0f, 0.0f, 0.0f};
    return {ParseFloat(pieces[0]), ParseFloat(pieces[1]), ParseFloat(pieces[2])};
}

Engine::Quaternion HoxPrefs::StrToQuat(std::string_view text) {
    const auto pieces = StringExtension::Split(text, ' ');
    // An incomplete text gives the identity, since four zeros would not be a valid rotation.
    if (pieces.size() < 4) return Engine::Quaternion::Identity();
    return {ParseFloat(pieces[0]), ParseFloat(pieces[1]), ParseFloat(pieces[2]), ParseFloat(pieces[3])};
}

// --- writers ---

void HoxPrefs::WriteValue(std::string_view key, const std::string& value) { Engine::Prefs::SetString(key, value); }
void HoxPrefs::WriteValue(std::string_view key, std::int32_t value) { Engine::Prefs::SetInt(key, value); }
void HoxPrefs::WriteValue(std::string_view key, float value) { Engine::Prefs::SetFloat(key, value); }
// Written as text because the int entry is used for 32-bit values, and a float entry could not
// hold every 64-bit integer exactly.
void HoxPrefs::WriteValue(std::string_view key, std::int64_t value) {
    Engine::Prefs::SetString(key, Engine::ToText(static_cast<long long>(value)));
}
void HoxPrefs::WriteValue(std::string_view key, bool value) { Engine::Prefs::SetInt(key, value ? 1 : 0); }
void HoxPrefs::WriteValue(std::string_view key, Engine::Vector2 value) { Engine::Prefs::SetString(key, Vec2ToStr(value)); }
void HoxPrefs::WriteValue(std::string_view key, Engine::Vector3 value) { Engine::Prefs::SetString(key, Vec3ToStr(value)); }
void HoxPrefs::WriteValue(std::string_view key, Engine::Quaternion value) {
    Engine::Prefs::SetString(key, QuatToStr(value));
}
// The reader sets alpha to 255 itself, so transparency does not survive a save and load.
void HoxPrefs::WriteValue(std::string_view key, Engine::Color value) {
    Engine::Prefs::SetString(key, ColorExtension::ToHex(value, false));
}
void HoxPrefs::WriteValue(std::string_view key, const std::vector<std::int32_t>& value) {
    Engine::Prefs::SetString(key, IntArrayToStr(value));
}
void HoxPrefs::WriteValue(std::string_view key, const std::vector<float>& value) {
    Engine::Prefs::SetString(key, FloatArrayToStr(value));
}
void HoxPrefs::WriteValue(std::string_view key, const std::vector<std::string>& value) {
    Engine::Prefs::SetString(key, StringArrayToStr(value));
}

// --- readers ---

void HoxPrefs::ReadValue(std::string_view key, std::string& value) { value = Engine::Prefs::GetString(key, value); }
void HoxPrefs::ReadValue(std::string_view key, std::int32_t& value) { value = Engine::Prefs::GetInt(key, value); }
void HoxPrefs::ReadValue(std::string_view key, float& value) { value = Engine::Prefs::GetFloat(key, value); }

// The default is turned into text and parsed like a stored value. Stored text that does not parse
// gives 0, not the value passed in.
void HoxPrefs::ReadValue(std::string_view key, std::int64_t& value) {
    const std::string text = Engine::Prefs::GetString(key, Engine::ToText(static_cast<long long>(value)));
    std::int64_t read = 0;
    value = Engine::TryParseIntInvariant(text, read) ? read : 0;
}

// Any positive number reads as true; zero and negative numbers read as false.
void HoxPrefs::ReadValue(std::string_view key, bool& value) { value = Engine::Prefs::GetInt(key, value ? 1 : 0) > 0; }

// The default makes the trip through text as well, which FloatToStr keeps exact for finite
// components. Stored text with too few parts gives the fallback of StrToVec2 and not the caller's
// value; the Vector3 and Quaternion readers work the same way.
void HoxPrefs::ReadValue(std::string_view key, Engine::Vector2& value) {
    value = StrToVec2(Engine::Prefs::GetString(key, Vec2ToStr(value)));
}
void HoxPrefs::ReadValue(std::string_view key, Engine::Vector3& value) {
    value = StrToVec3(Engine::Prefs::GetString(key, Vec3ToStr(value)));
}
void HoxPrefs::ReadValue(std::string_view key, Engine::Quaternion& value) {
    value = StrToQuat(Engine::Prefs::GetString(key, QuatToStr(value)));
}

void HoxPrefs::ReadValue(std::string_view key, Engine::Color& value) {
    const std::string text = Engine::Prefs::GetString(key, ColorExtension::ToHex(value, false));
    // Anything but exactly six hex digits leaves the caller's colour as it was, unlike the vector
    // readers. The check also has to come before the conversion below, which would otherwise
    // compute with -1 and read past a short text.
    if (text.size() != 6 || !std::all_of(text.begin(), text.end(), [](char c) { return HexDigit(c) >= 0; })) return;
    // Two digits make one channel: "FF8000" gives 15 * 16 + 15 = 255, 8 * 16 + 0 = 128 and 0.
    auto byte = [&](std::size_t at) { return static_cast<std::uint8_t>(HexDigit(text[at]) * 16 + HexDigit(text[at + 1])); };
    value = static_cast<Engine::Color>(Engine::Color32{byte(0), byte(2), byte(4), 255});
}

// The stored list replaces the caller's vector as a whole; the elements are not merged, and the
// length may change.
void HoxPrefs::ReadValue(std::string_view key, std::vector<std::int32_t>& value) {
    value = StrToIntArray(Engine::Prefs::GetString(key, IntArrayToStr(value)));
}

void HoxPrefs::ReadValue(std::string_view key, std::vector<float>& value) {
    value = StrToFloatArray(Engine::Prefs::GetString(key, FloatArrayToStr(value)));
}

void HoxPrefs::ReadValue(std::string_view key, std::vector<std::string>& value) {
    value = StrToStringArray(Engine::Prefs::GetString(key, StringArrayToStr(value)));
}

}  // namespace Hoxmire
