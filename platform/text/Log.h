#pragma once
// The engine log: one process-wide sink (TerminalSink on stderr by default). Writes are
// serialised, so lines from several threads never interleave; a sink may itself log.
#include <exception>
#include <string_view>

#include "platform/text/LogSink.h"

namespace Engine {

class Log {
public:
    // nullptr restores the default terminal sink. The sink must outlive its installation.
    static void SetSink(LogSink* sink);
    // The installed sink (the default one when none was set); never null.
    static LogSink* Sink();

    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    // Error severity: "<context>: <what>", or just what() when context is empty.
    static void Exception(const std::exception& error, std::string_view context = {});

    // A debugger-break request (what an assertion asks for). The frame loop may honour it by
    // pausing and must ClearPause() once it did; nothing else reacts to it.
    static void RequestPause();
    static bool PauseRequested();
    static void ClearPause();
};

}  // namespace Engine
