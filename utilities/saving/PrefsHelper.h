#pragma once
// Preferences with an integrity hash: beside each value it writes, the helper keeps the hash of
// the value's text under the key + "_hs", and every read checks it. A value whose hash does not
// match (edited outside the game, or written without the helper) is reset to zero or to an
// empty text, and the reset is stored.
//
// The value's text: an integer in decimal, a boolean as "1" or "0", a float in the current
// culture's default text, a string unchanged. Hash text: the MD5 digest of that text (non-ASCII
// characters as "?") followed by HASH_CODE, as 16 upper-case hex pairs joined by "-". The hash
// only catches casual edits of the saved file; it is not a protection against a determined user.
// Main thread only.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace Scorvale::Utilities {

class PrefsHelper {
public:
    PrefsHelper() = delete;

    // Values written under another salt fail the check under this one.
    static constexpr std::string_view HASH_CODE = "Kv3Rm8Qz2Lt6";
    static constexpr std::string_view HASH_SUFFIX = "_hs";

    // Writes the value (a 32-bit integer, a boolean as 1 or 0, a float, a string) and its hash,
    // then flushes the store. Any other type stores nothing and writes the error line "Unknown
    // type of prefName <name>". A null value writes the hash of the salt alone.
    template <class T>
    static void Save(std::string_view prefName, const T& value) {
        Store(prefName, Classify(value), true, false);
    }
    static void Save(std::string_view prefName, std::nullptr_t);
    // Flushes the store.
    static void Save();
    // Like Save, but also takes an enumeration (stored as its underlying integer), refuses a
    // null value with the error line, and does not flush.
    template <class T>
    static void Set(std::string_view prefName, const T& value) {
        Store(prefName, Classify(value), false, true);
    }

    // When the key is absent: the default, and nothing is checked. Otherwise the checked value;
    // a failed check stores 0 (or "") with its hash and returns 0 (GetInt), the default
    // (GetFloat, which stores the float 0), or "" (GetString).
    static std::int32_t GetInt(std::string_view prefName, std::int32_t defaultValue);
    static bool GetBool(std::string_view prefName, bool defaultValue);
    static float GetFloat(std::string_view prefName, float defaultValue);
    static std::string GetString(std::string_view prefName, std::string_view defaultValue);

    // The hash text of a value's text (the salt appended here).
    static std::string HashOf(std::string_view valueText);
    // The 47-character upper-case, dash-separated MD5 text of a text's ASCII bytes.
    static std::string Md5Text(std::string_view text);

private:
    enum class Kind { Int, Float, String, Unsupported };
    struct Value {
        Kind kind = Kind::Unsupported;
        std::int32_t i = 0;
        float f = 0;
        std::string s;
        bool isEnum = false;
    };

    template <class T>
    static Value Classify(const T& value) {
        Value v;
        if constexpr (std::is_same_v<T, std::nullptr_t>) {
            // Unsupported for Set; Save has its own overload.
        } else if constexpr (std::is_same_v<T, bool>) {
            v.kind = Kind::Int;
            v.i = value ? 1 : 0;
        } else if constexpr (std::is_same_v<T, std::int32_t>) {
            v.kind = Kind::Int;
            v.i = value;
        } else if constexpr (std::is_same_v<T, float>) {
            v.kind = Kind::Float;
            v.f = value;
        } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            v.kind = Kind::String;
            v.s = std::string(std::string_view(value));
        } else if constexpr (std::is_enum_v<T>) {
            if constexpr (sizeof(T) <= sizeof(std::int32_t)) {
                v.kind = Kind::Int;
                v.i = static_cast<std::int32_t>(value);
                v.isEnum = true;
            }
        }
        return v;
    }

    static void Store(std::string_view prefName, const Value& value, bool flush, bool enumsAllowed);
    static std::string TextOf(const Value& value);
};

}  // namespace Scorvale::Utilities
