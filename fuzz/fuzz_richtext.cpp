// Arbitrary text with rich-text markup (log lines, labels) must never crash the markup readers:
// stripping, the terminal rendering, the log line escaping.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/text/Log.h"
#include "platform/text/RichText.h"
#include "platform/text/TerminalSink.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string plain = Engine::StripRichText(text);
    (void)Engine::RichTextToAnsi(text);
    // A log line shows no raw control byte but its own line end.
    const std::string line = Engine::TerminalSink::FormatLine(Engine::LogLevel::Error, text, false);
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        const auto c = static_cast<unsigned char>(line[i]);
        if ((c < 0x20 && c != '\t' && c != '\n') || c == 0x7F) std::abort();
    }
    (void)Engine::TerminalSink::FormatLine(Engine::LogLevel::Info, text, true);
    (void)plain;
    return 0;
}
