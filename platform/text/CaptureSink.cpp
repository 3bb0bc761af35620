/*
 * Records log lines in memory while installed as the engine's sink. Log calls Write, and the query
 * methods read the entries under the same mutex, so a test can inspect them while other threads
 * log.
 */
#include "platform/text/CaptureSink.h"

#include "platform/text/Log.h"

namespace Engine {

// The previous sink is saved before this one replaces it; captures must therefore end in reverse
// order of construction.
CaptureSink::CaptureSink() : _previous(Log::Sink()) { Log::SetSink(this); }

CaptureSink::~CaptureSink() { Log::SetSink(_previous); }

void CaptureSink::Write(LogLevel level, std::string_view message) {
    const std::lock_guard lock(_mutex);
    _entries.push_back({level, std::string(message)});
}

bool CaptureSink::Contains(LogLevel level, std::string_view text) const {
    const std::lock_guard lock(_mutex);
    for (const Entry& entry : _entries) {
        // An empty text matches any line of the level.
        if (entry.level == level && entry.message.find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

std::size_t CaptureSink::Count(LogLevel level) const {
    const std::lock_guard lock(_mutex);
    std::size_t count = 0;
    for (const Entry& entry : _entries) {
        count += entry.level == level ? 1 : 0;
    }
    return count;
}

std::vector<CaptureSink::Entry> CaptureSink::Entries() const {
    const std::lock_guard lock(_mutex);
    return _entries;
}

void CaptureSink::Clear() {
    const std::lock_guard lock(_mutex);
    _entries.clear();
}

}  // namespace Engine
