#pragma once
// The framework's logger: composes a rich-text line from a message and an optional sender tag
// ("[LevelManager]"), filters it by a global verbosity, optionally strips the markup, and writes
// it to the engine log at normal, warning or error severity. The terminal sink renders or strips
// the markup itself.
//
// Filter (unless forced; `Enabled() == false` silences everything, forced lines too):
//   None: nothing; Normal: all but verbose lines (verbose lines are dropped even when forced);
//   ErrorsAndWarnings: warnings and errors; Errors: errors; Verbose: everything. Editor lines
//   use the editor verbosity, all others the ordinary one.
//
// Main thread only. The context object is accepted for callers' convenience; the engine log has
// no object highlighting, so it is not used.
#include <string>
#include <string_view>

#include "framework/debug/Verbosity.h"

namespace Engine {
class EngineObject;
}

namespace Hoxmire {

class HoxDebug {
public:
    HoxDebug() = delete;

    enum class LogKind { Normal = 0, Warning = 1, Error = 2 };

    struct LogResult {
        bool success = false;
        std::string message;
    };

    using Context = const Engine::EngineObject*;

    static void Log(std::string_view message, std::string_view sender = {}, Context context = nullptr,
                    std::string_view hexColor = {});
    static void LogForce(std::string_view message, std::string_view sender = {}, Context context = nullptr,
                         std::string_view hexColor = {});
    static void Verbose(std::string_view message, std::string_view sender = {}, Context context = nullptr);
    static void Warning(std::string_view message, std::string_view sender = {}, Context context = nullptr);
    static void Error(std::string_view message, std::string_view sender = {}, Context context = nullptr);

    // Lines with a star in front: Log and LogForce bold, High and HighForce bold and larger.
    class Important {
    public:
        static void Log(std::string_view message, std::string_view sender = {}, Context context = nullptr,
                        std::string_view hexColor = {});
        static void LogForce(std::string_view message, std::string_view sender = {}, Context context = nullptr,
                             std::string_view hexColor = {});
        static void High(std::string_view message, std::string_view sender = {}, Context context = nullptr,
                         std::string_view hexColor = {});
        static void HighForce(std::string_view message, std::string_view sender = {}, Context context = nullptr,
                              std::string_view hexColor = {});
    };

    // Lines prefixed "[Editor] ", filtered by the editor verbosity.
    class Editor {
    public:
        static void Log(std::string_view message, std::string_view sender = {}, Context context = nullptr,
                        std::string_view hexColor = {});
        static void LogForce(std::string_view message, std::string_view sender = {}, Context context = nullptr,
                             std::string_view hexColor = {});
        static void Verbose(std::string_view message, std::string_view sender = {}, Context context = nullptr,
                            std::string_view hexColor = {});
        static void Warning(std::string_view message, std::string_view sender = {}, Context context = nullptr);
        static void Error(std::string_view message, std::string_view sender = {}, Context context = nullptr);
    };

    // Acts only when `condition` is true (callers pass the failure condition): writes
    // "<b>sender</b> ► message" (markup stripped when stripping is on) at error severity, and asks
    // the engine to pause when `breakIntoPause` is set. The caller always goes on.
    static void Assert(bool condition, std::string_view message, std::string_view sender = {},
                       Context context = nullptr, bool breakIntoPause = true);

    // importance: -1 none, 1 important, 0 high. An empty sender or colour means none.
    static LogResult CompileMessage(int importance, bool isEditor, LogKind kind, std::string_view sender,
                                    std::string_view message, bool isVerbose, std::string_view hexColor, bool force);

    // Removes every "<...>" tag.
    static std::string StripTags(std::string_view text);

    [[nodiscard]] static Hoxmire::Verbosity LogVerbosity() { return _verbosity; }
    static void SetLogVerbosity(Hoxmire::Verbosity value) { _verbosity = value; }
    [[nodiscard]] static Hoxmire::Verbosity EditorVerbosity() { return _editorVerbosity; }
    static void SetEditorVerbosity(Hoxmire::Verbosity value) { _editorVerbosity = value; }
    [[nodiscard]] static bool Enabled() { return _enabled; }
    static void SetEnabled(bool value) { _enabled = value; }
    [[nodiscard]] static bool StripHtmlTags() { return _stripHtmlTags; }
    static void SetStripHtmlTags(bool value) { _stripHtmlTags = value; }

    static constexpr std::string_view EDITOR_PREFIX = "[Editor] ";
    static constexpr std::string_view VERBOSE_COLOR = "<color=#666666>";
    static constexpr std::string_view SENDER_COLOR = "<color=#6b854a>";
    static constexpr std::string_view IMPORTANT_SENDER_COLOR = "<color=#785814>";
    static constexpr std::string_view STAR = "<b><color=#f4c560><size=14>\xE2\x98\x85 </size></color></b>";

private:
    static inline Hoxmire::Verbosity _verbosity = Hoxmire::Verbosity::Normal;
    static inline Hoxmire::Verbosity _editorVerbosity = Hoxmire::Verbosity::Normal;
    static inline bool _enabled = true;
    static inline bool _stripHtmlTags = false;
};

}  // namespace Hoxmire
