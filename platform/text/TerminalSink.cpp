/*
 * Prints log messages to stderr, one line each. FormatLine puts the level word in front, escapes
 * the message's raw bytes and then renders or strips its markup, according to a colour choice that
 * is fixed when the sink is built. Escaping leans on Utf8Length, which decides which bytes may
 * pass unchanged.
 */
#include "platform/text/TerminalSink.h"

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "platform/text/RichText.h"

namespace Engine {

TerminalSink::TerminalSink() : _useColour(WantsColour(::isatty(STDERR_FILENO) == 1, std::getenv("NO_COLOR"))) {}

bool TerminalSink::WantsColour(bool stderrIsTerminal, const char* noColor) {
    // NO_COLOR counts when it is set to anything but the empty text.
    return stderrIsTerminal && (noColor == nullptr || *noColor == '\0');
}

namespace {

// The length of the well-formed UTF-8 sequence at text[i] (0 when there is none).
std::size_t Utf8Length(std::string_view text, std::size_t i) {
    const auto c = static_cast<unsigned char>(text[i]);
    std::size_t length = 0;
    std::uint32_t code = 0;
    if (c < 0x80) return 1;
    if (c >= 0xC2 && c <= 0xDF) {
        length = 2;
        code = c & 0x1Fu;
    } else if (c >= 0xE0 && c <= 0xEF) {
        length = 3;
        code = c & 0x0Fu;
    } else if (c >= 0xF0 && c <= 0xF4) {
        length = 4;
        code = c & 0x07u;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text counts as malformed, and this test also keeps the
    // loop below inside the view.
    if (i + length > text.size()) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[i + k]);
        if ((next & 0xC0u) != 0x80u) return 0;
        code = (code << 6) | (next & 0x3Fu);
    }
    // Refuses longer encodings of small code points, UTF-16 surrogates and values past the Unicode
    // range.
    if ((length == 3 && code < 0x800) || (length == 4 && code < 0x10000) || (code >= 0xD800 && code <= 0xDFFF) ||
        code > 0x10FFFF)
        return 0;
    // C1 control characters drive terminals as ESC does.
    if (code >= 0x80 && code <= 0x9F) return 0;
    return length;
}

}  // namespace

std::string TerminalSink::EscapeBytes(std::string_view message) {
    std::string out;
    out.reserve(message.size());
    static const char* hex = "0123456789abcdef";
    std::size_t i = 0;
    while (i < message.size()) {
        const auto c = static_cast<unsigned char>(message[i]);
        const std::size_t length = Utf8Length(message, i);
        const bool control = (c < 0x20 && c != '\t' && c != '\n') || c == 0x7F;
        if (length == 0 || control) {
            // A malformed start costs one byte only, so what follows is examined afresh: E2 41
            // gives "\xe2A". U+0085 (C2 85) takes two rounds and gives "\xc2\x85".
            const std::size_t bytes = length == 0 ? 1 : length;
            for (std::size_t k = 0; k < bytes; ++k) {
                const auto b = static_cast<unsigned char>(message[i + k]);
                out += "\\x";
                out += hex[b >> 4];
                out += hex[b & 0xF];
            }
            i += bytes;
            continue;
        }
        // Only the backslash is consumed here; the x is copied in the next round, so a message's
        // own \x41 comes out as \\x41.
        if (c == '\\' && i + 1 < message.size() && message[i + 1] == 'x') {
            out += "\\\\";
            ++i;
            continue;
        }
        out.append(message, i, length);
        i += length;
    }
    return out;
}

std::string TerminalSink::FormatLine(LogLevel level, std::string_view message, bool useColour) {
    std::string line(LevelWord(level));
    line += ": ";
    // Escaping must come before rendering, since afterwards it would also escape the ESC bytes of
    // the colour codes.
    const std::string escaped = EscapeBytes(message);
    line += useColour ? RichTextToAnsi(escaped) : StripRichText(escaped);
    line += '\n';
    return line;
}

void TerminalSink::Write(LogLevel level, std::string_view message) {
    const std::string line = FormatLine(level, message, _useColour);
    // One call per line, so lines of concurrent writers stay whole.
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
}

}  // namespace Engine
