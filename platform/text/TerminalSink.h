#pragma once
// The default log sink: "<level word>: <message>\n" on stderr. Rich-text markup is rendered as
// ANSI colours and bold when stderr is a terminal and NO_COLOR is unset or empty, and stripped
// otherwise.
#include <string>
#include <string_view>

#include "platform/text/LogSink.h"

namespace Engine {

class TerminalSink : public LogSink {
public:
    // Decides colour once, from the environment at construction.
    TerminalSink();
    explicit TerminalSink(bool useColour) : _useColour(useColour) {}

    void Write(LogLevel level, std::string_view message) override;

    [[nodiscard]] bool UseColour() const { return _useColour; }
    // Colour only on a terminal, and not when NO_COLOR holds a non-empty value.
    static bool WantsColour(bool stderrIsTerminal, const char* noColor);
    // The exact line Write emits. The message's bytes are escaped first (EscapeBytes).
    static std::string FormatLine(LogLevel level, std::string_view message, bool useColour);
    // Messages quote outside data (a file's bad bytes, say): every byte that is not part of
    // well-formed UTF-8, and every control character but tab and line feed (NUL, ESC, CR...),
    // becomes "\xNN", and a backslash before an "x" becomes "\\x", so that the line shows them
    // and nothing in it can drive the terminal.
    static std::string EscapeBytes(std::string_view message);

private:
    bool _useColour;
};

}  // namespace Engine
