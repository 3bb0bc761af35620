#include "platform/text/TerminalSink.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "platform/text/RichText.h"

namespace Engine {

TerminalSink::TerminalSink() : _useColour(WantsColour(::isatty(STDERR_FILENO) == 1, std::getenv("NO_COLOR"))) {}

bool TerminalSink::WantsColour(bool stderrIsTerminal, const char* noColor) {
    // NO_COLOR counts when it is set to anything but the empty text.
    return stderrIsTerminal && (noColor == nullptr || *noColor == '\0');
}

std::string TerminalSink::FormatLine(LogLevel level, std::string_view message, bool useColour) {
    std::string line(LevelWord(level));
    line += ": ";
    line += useColour ? RichTextToAnsi(message) : StripRichText(message);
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
