/*
 * Text helpers for splitting, blank tests, hex colours, readable labels, numbers and path cutting.
 * HexToColor builds its channels through Channel, which leans on HexToInt to reject bad digits, so
 * faulty colour text surfaces as std::invalid_argument, whereas ToFloat answers unreadable text
 * with 0. FileOrDirectoryName finds its slashes with LastIndexOfAnySlash, while Parent picks one
 * separator for itself.
 */
#include "framework/extensions/StringExtension.h"

#include <cctype>
#include <stdexcept>

#include "platform/text/TextFormat.h"

namespace Hoxmire {

namespace {

bool IsWhite(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// Passing the same index twice doubles a digit, as short colour forms need: "8" gives 8 * 16 + 8 =
// 136. Only low is checked against the length, so high must not exceed it.
float Channel(std::string_view text, std::size_t high, std::size_t low) {
    if (low >= text.size())
        throw std::invalid_argument("\"" + std::string(text) + "\" is too short for a colour text");
    return static_cast<float>(StringExtension::HexToInt(text[high]) * 16 + StringExtension::HexToInt(text[low])) /
           255.0f;
}

}  // namespace

// Empty pieces are kept: "a,,b" gives three and an empty text gives one. The pieces are views into
// text, so its characters must outlive them.
std::vector<std::string_view> StringExtension::Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

bool StringExtension::IsNullOrEmpty(std::string_view str, bool trimSpaces) {
    if (!trimSpaces) return str.empty();
    for (char c : str)
        if (!IsWhite(c)) return false;
    return true;
}

int StringExtension::HexToInt(char hexValue) {
    if (hexValue >= '0' && hexValue <= '9') return hexValue - '0';
    if (hexValue >= 'a' && hexValue <= 'f') return hexValue - 'a' + 10;
    if (hexValue >= 'A' && hexValue <= 'F') return hexValue - 'A' + 10;
    throw std::invalid_argument(std::string("'") + hexValue + "' is not a hex digit");
}

Engine::Color StringExtension::HexToColor(std::string_view hex) {
    if (!hex.empty() && hex.front() == '#') hex.remove_prefix(1);
    Engine::Color color{0, 0, 0, 1};
    // Six or more characters are read as digit pairs, with alpha taken only at exactly eight.
    // Shorter text uses one digit per channel, so "#f80" becomes (1, 136/255, 0) with alpha 1.
    if (hex.size() > 5) {
        color.r = Channel(hex, 0, 1);
        color.g = Channel(hex, 2, 3);
        color.b = Channel(hex, 4, 5);
        if (hex.size() == 8) color.a = Channel(hex, 6, 7);
    } else {
        color.r = Channel(hex, 0, 0);
        color.g = Channel(hex, 1, 1);
        color.b = Channel(hex, 2, 2);
        if (hex.size() == 4) color.a = Channel(hex, 3, 3);
    }
    return color;
}

std::string StringExtension::Nicify(std::string_view str) {
    // The buffer is shared by all calls and returned as a copy, so calls must not overlap on
    // different threads.
    static std::string builder;
    builder.clear();
    if (str.empty()) return builder;
    builder += static_cast<char>(std::toupper(static_cast<unsigned char>(str[0])));
    for (std::size_t i = 1; i < str.size(); ++i) {
        const char c = str[i];
        const char p = str[i - 1];
        const bool pBlankOrUnderscore = p == ' ' || p == '_';
        if (c == '_') {
            builder += ' ';
            continue;
        }
        if (c != ' ') {
            const bool upper = std::isupper(static_cast<unsigned char>(c)) != 0;
            const bool digit = std::isdigit(static_cast<unsigned char>(c)) != 0;
            // A blank goes before each capital and before the first digit of a run, unless one is
            // already there: "maxHealth12" becomes "Max Health 12", but "HTTPServer" becomes "H T
            // T P Server".
            if ((upper && !pBlankOrUnderscore) ||
                (digit && !pBlankOrUnderscore && std::isdigit(static_cast<unsigned char>(p)) == 0))
                builder += ' ';
        }
        builder += c;
    }
    return builder;
}

// The default is for empty text only. Anything but digits and a single point gives 0, so "-1",
// "1.2.3" and "." all do.
float StringExtension::ToFloat(std::string_view str, float defaultValue) {
    if (str.empty()) return defaultValue;
    bool point = false;
    bool digit = false;
    for (char c : str) {
        if (c == '.') {
            if (point) return 0.0f;
            point = true;
        } else if (c >= '0' && c <= '9') {
            digit = true;
        } else {
            return 0.0f;
        }
    }
    float value = 0.0f;
    if (!digit || !Engine::TryParseFloatInvariant(str, value)) return 0.0f;
    return value;
}

std::string StringExtension::Parent(std::string_view dir) {
    if (dir.size() <= 1) return std::string(dir);
    const char separator = dir.find('/') != std::string_view::npos ? '/' : '\\';
    std::size_t i = dir.rfind(separator);
    if (i == std::string_view::npos) return std::string(dir);
    // With a trailing separator the last named part is dropped but the separator before it stays:
    // "a/b/" gives "a/", while "a/b" gives "a". Text with no earlier separator, such as "a/",
    // comes back unchanged.
    if (i == dir.size() - 1) {
        if (i == 0) return std::string(dir);
        const std::size_t before = dir.rfind(separator, i - 1);
        if (before == std::string_view::npos) return std::string(dir);
        i = before + 1;
    }
    return std::string(dir.substr(0, i));
}

// A backslash counts only when the text has no forward slash at all; -1 means neither was found.
int StringExtension::LastIndexOfAnySlash(std::string_view str) {
    std::size_t at = str.rfind('/');
    if (at == std::string_view::npos) at = str.rfind('\\');
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

std::string StringExtension::FileOrDirectoryName(std::string_view path) {
    if (path.size() < 2) return std::string(path);
    int slash = LastIndexOfAnySlash(path);
    const std::size_t dot = path.rfind('.');
    // A dot before the last slash belongs to a directory and is no extension, so "a.b/c" keeps its
    // text and gives "c".
    if (dot != std::string_view::npos && static_cast<int>(dot) > slash) path = path.substr(0, dot);
    if (slash >= 0 && static_cast<std::size_t>(slash) == path.size() - 1) {
        path = path.substr(0, static_cast<std::size_t>(slash));
        slash = LastIndexOfAnySlash(path);
    }
    return std::string(slash < 0 ? path : path.substr(static_cast<std::size_t>(slash) + 1));
}

}  // namespace Hoxmire
