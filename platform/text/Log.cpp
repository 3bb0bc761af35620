/*
 * Routes log calls from any thread to one installed sink. The public severity calls go through the
 * local Write, which holds the state's mutex while the sink runs; SetSink and Sink take the same
 * mutex. The pause flag is separate and atomic, so it needs no lock.
 */
#include "platform/text/Log.h"

#include <atomic>
#include <mutex>
#include <string>

#include "platform/text/TerminalSink.h"

namespace Engine {

namespace {

struct LogState {
    std::recursive_mutex mutex;  // recursive: a sink that logs must not deadlock
    TerminalSink terminal;
    LogSink* sink = &terminal;
    std::atomic<bool> pause{false};
};

LogState& State() {
    // Built on first use, so logging works even from another file's static initialiser.
    static LogState state;
    return state;
}

void Write(LogLevel level, std::string_view message) {
    LogState& state = State();
    // Held through the sink call, so SetSink from another thread waits until a line in progress is
    // done with the old sink.
    const std::lock_guard lock(state.mutex);
    state.sink->Write(level, message);
}

}  // namespace

std::string_view LevelWord(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    // Reached just for a value outside the enum, which is reported as an error.
    return "error";
}

void Log::SetSink(LogSink* sink) {
    LogState& state = State();
    const std::lock_guard lock(state.mutex);
    state.sink = sink != nullptr ? sink : &state.terminal;
}

LogSink* Log::Sink() {
    LogState& state = State();
    const std::lock_guard lock(state.mutex);
    return state.sink;
}

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }

void Log::Exception(const std::exception& error, std::string_view context) {
    if (context.empty()) {
        Write(LogLevel::Error, error.what());
        return;
    }
    // Context "load" and what() "bad file" give "load: bad file".
    std::string message(context);
    message += ": ";
    message += error.what();
    Write(LogLevel::Error, message);
}

void Log::RequestPause() { State().pause = true; }
bool Log::PauseRequested() { return State().pause; }
void Log::ClearPause() { State().pause = false; }

}  // namespace Engine
