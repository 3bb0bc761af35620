#pragma once
// Text tidying and small parsers. Nicify shares one buffer: main thread only, not re-entrant.
#include <string>
#include <string_view>
#include <vector>

#include "framework/extensions/PropertyPath.h"
#include "platform/math/Color.h"

namespace Hoxmire {

class StringExtension {
public:
    StringExtension() = delete;

    // The pieces between every separator, empty ones kept: "a||b" gives "a", "", "b" and ""
    // gives one empty piece. The pieces view the given text.
    static std::vector<std::string_view> Split(std::string_view text, char separator);

    // Whether the text (trimmed of white space at both ends when trimSpaces) is empty.
    static bool IsNullOrEmpty(std::string_view str, bool trimSpaces = true);

    // "#" optional. More than five characters: RRGGBB[AA] (alpha from pair 6 only when exactly
    // eight); five or fewer: the short form RGB[A], each digit doubled ("F80" is (1, 0.533, 0)),
    // alpha only when exactly four. Missing alpha is 1. Throws std::invalid_argument when a digit
    // it reads is missing or not hex.
    static Engine::Color HexToColor(std::string_view hex);
    // 0..15 for one hex digit of either case; throws std::invalid_argument for anything else.
    static int HexToInt(char hexValue);

    // "myFieldName" -> "My Field Name", "level2Boss" -> "Level 2 Boss", "max_hp" -> "Max hp",
    // "HP" -> "H P"; a leading "_" stays ("_id" -> "_id").
    static std::string Nicify(std::string_view str);

    // defaultValue for empty text; otherwise digits with at most one "." (no sign, blank, group
    // separator or exponent), and 0 (not defaultValue) for text that is not of that form.
    static float ToFloat(std::string_view str, float defaultValue = 0.0f);

    // The parent folder: "a/b/c" -> "a/b", "a/b/c/" -> "a/b/" (trailing separator kept), "abc"
    // unchanged. The separator is "/" when the text holds one, else "\".
    static std::string Parent(std::string_view dir);
    // The last part of a path without its extension: "dir/file.txt" -> "file", "dir/sub/" -> "sub".
    static std::string FileOrDirectoryName(std::string_view path);
    // Position of the last "/" or, when there is none, of the last "\"; -1 when neither.
    static int LastIndexOfAnySlash(std::string_view str);

    // The value at a dotted member path from the object (see PropertyPath for the steps), as T.
    // Any failure gives T's default, logged as an error only when logErrors; nothing is thrown.
    template <class T>
    static T EvalAsProperty(std::string_view str, const Engine::EngineObject* obj = nullptr, bool logErrors = false) {
        PropertyPath::Value value;
        std::string error;
        T result{};
        if (PropertyPath::Resolve(str, obj, value, error) && PropertyPath::As(value, result, error)) return result;
        if (logErrors) PropertyPath::LogError(str, error);
        return T{};
    }
};

}  // namespace Hoxmire
