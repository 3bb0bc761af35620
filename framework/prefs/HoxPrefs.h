#pragma once
// Binds the fields listed in a record's PrefsFields() table (PrefsKey.h) to the preferences store
// (Engine::Prefs, the current store). Serialize writes every listed field, changed or not;
// Deserialize reads each one back with the field's current value, in stored form, as the default,
// so an absent key leaves the field as it was. Neither flushes the store.
//
// Stored forms:
//   std::string                 text entry, the value itself
//   int32                       integer entry
//   float                       float entry
//   int64                       text entry, decimal; text that does not parse reads as 0
//   bool                        integer entry 1 / 0; reads true exactly when the integer is > 0
//   Vector2, Vector3, Quaternion text "x y[ z[ w]]" (see Vec2ToStr and StrToVec2)
//   Color                       text entry, six upper-case hex digits RRGGBB (ColorExtension::ToHex);
//                               reads back opaque; text that is not six hex digits leaves the field
//   enumeration with a table    text entry, its name (EnumNames.h); a name or number that does not
//                               convert leaves the field
//   vector<int32>               text entry, decimal elements joined by one blank ("" when empty);
//                               each piece that does not parse reads as 0
//   vector<float>               the same with FloatToStr / ParseFloat elements
//   vector<string>              text entry, elements joined by "|"; "" reads as an empty array
//                               (so an array holding one empty string reads back empty)
// A key holding an entry of another kind (a text where an integer is expected, say) reads as
// absent: the field keeps its value.
//
// Number texts: written with the current culture's decimal separator; the readers turn every ","
// into "." and parse with the en-US rules without exponent (Engine::TryParseFloatInvariant),
// 0 for text that does not parse. Floats are written so that they read back to the same float:
// the culture's default text when it does, else the shortest fixed-point text that does (never an
// exponent form such as "1E-05", which the reader cannot take). Infinities and NaN have no such
// text and read back as 0.
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "framework/math/EnumNames.h"
#include "framework/prefs/PrefsKey.h"
#include "platform/math/Color.h"
#include "platform/content/Prefs.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace Hoxmire {

class HoxPrefs {
public:
    HoxPrefs() = delete;

    template <HasPrefsFields T>
    static void Serialize(const T& object) {
        std::apply([&](const auto&... field) { (WriteValue(field.key, object.*(field.member)), ...); },
                   T::PrefsFields());
    }
    template <HasPrefsFields T>
    static void Deserialize(T& object) {
        std::apply([&](const auto&... field) { (ReadValue(field.key, object.*(field.member)), ...); },
                   T::PrefsFields());
    }

    // Components x, y[, z[, w]] as FloatToStr texts separated by one blank.
    static std::string Vec2ToStr(Engine::Vector2 value);
    static std::string Vec3ToStr(Engine::Vector3 value);
    static std::string QuatToStr(Engine::Quaternion value);
    // Split at every blank (empty pieces kept); with at least as many pieces as components each
    // component is ParseFloat of its piece (extra pieces ignored), with fewer the zero vector or
    // the identity quaternion.
    static Engine::Vector2 StrToVec2(std::string_view text);
    static Engine::Vector3 StrToVec3(std::string_view text);
    static Engine::Quaternion StrToQuat(std::string_view text);

    // The float's text in the current culture that ParseFloat reads back to the same float.
    static std::string FloatToStr(float value);
    // "," -> ".", then en-US rules without exponent; 0 when the text does not parse.
    static float ParseFloat(std::string_view text);

    // List texts: integers (decimal) and floats (FloatToStr) joined by one blank, strings by "|".
    static std::string IntArrayToStr(const std::vector<std::int32_t>& value);
    static std::string FloatArrayToStr(const std::vector<float>& value);
    static std::string StringArrayToStr(const std::vector<std::string>& value);
    // Back from those texts: "" is the empty list; an integer piece that does not parse reads as
    // 0, a float piece as ParseFloat reads it.
    static std::vector<std::int32_t> StrToIntArray(std::string_view text);
    static std::vector<float> StrToFloatArray(std::string_view text);
    static std::vector<std::string> StrToStringArray(std::string_view text);

    // The per-type stored forms, one pair per field type.
    static void WriteValue(std::string_view key, const std::string& value);
    static void WriteValue(std::string_view key, std::int32_t value);
    static void WriteValue(std::string_view key, float value);
    static void WriteValue(std::string_view key, std::int64_t value);
    static void WriteValue(std::string_view key, bool value);
    static void WriteValue(std::string_view key, Engine::Vector2 value);
    static void WriteValue(std::string_view key, Engine::Vector3 value);
    static void WriteValue(std::string_view key, Engine::Quaternion value);
    static void WriteValue(std::string_view key, Engine::Color value);
    static void WriteValue(std::string_view key, const std::vector<std::int32_t>& value);
    static void WriteValue(std::string_view key, const std::vector<float>& value);
    static void WriteValue(std::string_view key, const std::vector<std::string>& value);
    template <NamedEnum E>
    static void WriteValue(std::string_view key, E value) {
        Engine::Prefs::SetString(key, EnumToText(value));
    }

    static void ReadValue(std::string_view key, std::string& value);
    static void ReadValue(std::string_view key, std::int32_t& value);
    static void ReadValue(std::string_view key, float& value);
    static void ReadValue(std::string_view key, std::int64_t& value);
    static void ReadValue(std::string_view key, bool& value);
    static void ReadValue(std::string_view key, Engine::Vector2& value);
    static void ReadValue(std::string_view key, Engine::Vector3& value);
    static void ReadValue(std::string_view key, Engine::Quaternion& value);
    static void ReadValue(std::string_view key, Engine::Color& value);
    static void ReadValue(std::string_view key, std::vector<std::int32_t>& value);
    static void ReadValue(std::string_view key, std::vector<float>& value);
    static void ReadValue(std::string_view key, std::vector<std::string>& value);
    template <NamedEnum E>
    static void ReadValue(std::string_view key, E& value) {
        const std::string text = Engine::Prefs::GetString(key, EnumToText(value));
        E read{};
        if (TryEnumFromText(text, read)) value = read;
    }
};

}  // namespace Hoxmire
