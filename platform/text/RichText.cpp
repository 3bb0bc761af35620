/*
 * Finds markup tags in log text and either drops them or turns them into ANSI escapes.
 * StripRichText and RichTextToAnsi walk the text the same way and share ParseTag, so they agree on
 * what counts as a tag; a '<' that starts none is copied as text. For ANSI output, AnsiWriter
 * tracks the open styles and writes the escapes as tags arrive.
 */
#include "platform/text/RichText.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace Engine {

namespace {

struct Rgb {
    std::uint8_t r, g, b;
};

struct NamedColour {
    std::string_view name;
    Rgb rgb;
};

constexpr std::array<NamedColour, 22> kNamedColours{{
    {"aqua", {0x00, 0xff, 0xff}},      {"black", {0x00, 0x00, 0x00}},  {"blue", {0x00, 0x00, 0xff}},
    {"brown", {0xa5, 0x2a, 0x2a}},     {"cyan", {0x00, 0xff, 0xff}},   {"darkblue", {0x00, 0x00, 0xa0}},
    {"fuchsia", {0xff, 0x00, 0xff}},   {"green", {0x00, 0x80, 0x00}},  {"grey", {0x80, 0x80, 0x80}},
    {"lightblue", {0xad, 0xd8, 0xe6}}, {"lime", {0x00, 0xff, 0x00}},   {"magenta", {0xff, 0x00, 0xff}},
    {"maroon", {0x80, 0x00, 0x00}},    {"navy", {0x00, 0x00, 0x80}},   {"olive", {0x80, 0x80, 0x00}},
    {"orange", {0xff, 0xa5, 0x00}},    {"purple", {0x80, 0x00, 0x80}}, {"red", {0xff, 0x00, 0x00}},
    {"silver", {0xc0, 0xc0, 0xc0}},    {"teal", {0x00, 0x80, 0x80}},   {"white", {0xff, 0xff, 0xff}},
    {"yellow", {0xff, 0xff, 0x00}},
}};

enum class TagKind { Colour, Bold, Italic, Size };

struct Tag {
    TagKind kind;
    bool closing;
    // Meaningful just for an opening colour tag; the other kinds leave it zero.
    Rgb colour{};
    std::size_t length;  // characters of the tag, '<' to '>'
};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// Accepts '#' with six or eight hex digits, or a name from the table in exact lower case. Anything
// else gives nullopt, which makes ParseTag treat the whole tag as text.
std::optional<Rgb> ParseColour(std::string_view value) {
    if (!value.empty() && value[0] == '#') {
        const std::string_view hex = value.substr(1);
        if (hex.size() != 6 && hex.size() != 8) {
            return std::nullopt;
        }
        std::array<int, 8> digits{};
        for (std::size_t i = 0; i < hex.size(); ++i) {
            // All digits are checked, including the two alpha digits that the result then leaves
            // out, so "#ff8000zz" is refused.
            digits[i] = HexDigit(hex[i]);
            if (digits[i] < 0) {
                return std::nullopt;
            }
        }
        // Two digits make one byte: "#ff8000" gives 15 * 16 + 15 = 255, then 8 * 16 + 0 = 128,
        // then 0.
        return Rgb{static_cast<std::uint8_t>(digits[0] * 16 + digits[1]),
                   static_cast<std::uint8_t>(digits[2] * 16 + digits[3]),
                   static_cast<std::uint8_t>(digits[4] * 16 + digits[5])};
    }
    for (const NamedColour& named : kNamedColours) {
        if (named.name == value) {
            return named.rgb;
        }
    }
    return std::nullopt;
}

// Digits only, so "12px", "-3" and an empty size keep their tag as text. The number itself is not
// stored, since sizes have no effect on the output.
bool IsSize(std::string_view value) {
    if (value.empty()) {
        return false;
    }
    for (char c : value) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return true;
}

// The markup tag starting at text[0] ('<'), if it is one.
std::optional<Tag> ParseTag(std::string_view text) {
    // No tag is longer than this; bounding the search keeps long texts full of '<' linear.
    constexpr std::size_t kLongestTag = 32;
    // The window counts both brackets, so a '>' at index 32 or later is not found. For "<b>" it is
    // found at 2, giving body "b" and length 3.
    const auto end = text.substr(0, kLongestTag).find('>');
    if (end == std::string_view::npos) {
        return std::nullopt;
    }
    // The caller guarantees text[0] is '<', so end is at least 1 and end - 1 cannot wrap; "<>"
    // gives an empty body that matches nothing below.
    const std::string_view body = text.substr(1, end - 1);
    const std::size_t length = end + 1;
    if (body == "b" || body == "/b") {
        return Tag{TagKind::Bold, body[0] == '/', {}, length};
    }
    if (body == "i" || body == "/i") {
        return Tag{TagKind::Italic, body[0] == '/', {}, length};
    }
    if (body == "/color") {
        return Tag{TagKind::Colour, true, {}, length};
    }
    if (body == "/size") {
        return Tag{TagKind::Size, true, {}, length};
    }
    constexpr std::string_view colourPrefix = "color=";
    // substr clips to the body's length, so a body shorter than the prefix simply compares
    // unequal.
    if (body.substr(0, colourPrefix.size()) == colourPrefix) {
        if (const auto rgb = ParseColour(body.substr(colourPrefix.size()))) {
            return Tag{TagKind::Colour, false, *rgb, length};
        }
        return std::nullopt;
    }
    constexpr std::string_view sizePrefix = "size=";
    if (body.substr(0, sizePrefix.size()) == sizePrefix && IsSize(body.substr(sizePrefix.size()))) {
        return Tag{TagKind::Size, false, {}, length};
    }
    return std::nullopt;
}

// Bold and italic are depth counters and colours a stack, each kept apart, so closers of different
// kinds may come in any order: in "<b><i>x</b>y</i>" the y is still italic.
class AnsiWriter {
public:
    void Apply(const Tag& tag) {
        switch (tag.kind) {
            case TagKind::Bold:
                Adjust(_bold, tag.closing);
                break;
            case TagKind::Italic:
                Adjust(_italic, tag.closing);
                break;
            case TagKind::Colour:
                if (tag.closing) {
                    // A closer with nothing open is tolerated here, as in Adjust, and leaves the
                    // style as it was.
                    if (!_colours.empty()) {
                        _colours.pop_back();
                    }
                } else {
                    _colours.push_back(tag.colour);
                }
                break;
            case TagKind::Size:
                // Returns before Emit, since a size tag changes no style and needs no escape.
                return;
        }
        Emit();
    }

    void Text(char c) { _out.push_back(c); }

    std::string Finish() {
        // With no style open, the last closer's Emit has already written the reset, so plain text
        // gains no escapes.
        if (_bold > 0 || _italic > 0 || !_colours.empty()) {
            _out += "\x1b[0m";
        }
        // Moves the buffer out, so a writer serves for one text.
        return std::move(_out);
    }

private:
    static void Adjust(int& depth, bool closing) { depth = closing ? (depth > 0 ? depth - 1 : 0) : depth + 1; }

    // Resets and re-applies the whole current style: simplest way to undo one nested level.
    void Emit() {
        _out += "\x1b[0m";
        if (_bold > 0) {
            _out += "\x1b[1m";
        }
        if (_italic > 0) {
            _out += "\x1b[3m";
        }
        if (!_colours.empty()) {
            // The innermost colour is the one shown; closing it brings back the one beneath. The
            // bytes promote to int in to_string, so 255 is written as "255".
            const Rgb& c = _colours.back();
            _out += "\x1b[38;2;" + std::to_string(c.r) + ';' + std::to_string(c.g) + ';' + std::to_string(c.b) + 'm';
        }
    }

    std::string _out;
    int _bold = 0;
    int _italic = 0;
    std::vector<Rgb> _colours;
};

}  // namespace

std::string StripRichText(std::string_view text) {
    std::string out;
    // Removing tags can only shorten the text, so one allocation is enough.
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == '<') {
            if (const auto tag = ParseTag(text.substr(i))) {
                // Skips the tag whole; a rejected '<' advances by one character instead, so in "a
                // <b <i>" the "<i>" is still found.
                i += tag->length;
                continue;
            }
        }
        out.push_back(text[i++]);
    }
    return out;
}

std::string RichTextToAnsi(std::string_view text) {
    AnsiWriter writer;
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == '<') {
            if (const auto tag = ParseTag(text.substr(i))) {
                writer.Apply(*tag);
                i += tag->length;
                continue;
            }
        }
        writer.Text(text[i++]);
    }
    return writer.Finish();
}

}  // namespace Engine
