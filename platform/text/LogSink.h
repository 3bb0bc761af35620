#pragma once
// Where log lines go. The engine log has three severities; a sink receives each line whole,
// still carrying any rich-text markup (a sink decides whether to render or strip it).
#include <string_view>

namespace Engine {

enum class LogLevel { Info, Warning, Error };

// "info", "warning", "error".
std::string_view LevelWord(LogLevel level);

class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void Write(LogLevel level, std::string_view message) = 0;
};

}  // namespace Engine
