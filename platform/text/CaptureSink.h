#pragma once
// A sink that records lines, for tests: installs itself on construction and puts the previous
// sink back on destruction, so captures nest.
#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/LogSink.h"

namespace Engine {

class CaptureSink : public LogSink {
public:
    struct Entry {
        LogLevel level;
        std::string message;
    };

    CaptureSink();
    ~CaptureSink() override;
    CaptureSink(const CaptureSink&) = delete;
    CaptureSink& operator=(const CaptureSink&) = delete;

    void Write(LogLevel level, std::string_view message) override;

    // Whether any line of that level contains the text (the raw message, markup included).
    [[nodiscard]] bool Contains(LogLevel level, std::string_view text) const;
    [[nodiscard]] std::size_t Count(LogLevel level) const;
    [[nodiscard]] std::vector<Entry> Entries() const;
    void Clear();

private:
    LogSink* _previous;
    mutable std::mutex _mutex;
    std::vector<Entry> _entries;
};

}  // namespace Engine
