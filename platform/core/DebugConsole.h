#pragma once
// The in-game debug console: command objects registered under a path ("Cheats/Level"), each with
// a help text and a table of variables. A line names a command and optionally gives its variables
// in table order:
//
//   help                 lists every command with its help text and variables
//   Cheats/Level         gives the command's variables their starting values and shows them
//   Cheats/Level 12      starting values, then 12 for the first variable, then runs the command
//
// Arguments are read strictly: a whole number must be all digits (with a sign) and fit 32 bits,
// a number must be finite ("1e99" is refused as too large), a switch is true/false, on/off or 1/0.
// A refused argument runs nothing and says why. The front ends feed it lines from standard input.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// How a command's variables are listed: by name, in the order they are given on a line.
class ConsoleVariables {
public:
    ConsoleVariables& Int(std::string name, std::int32_t* value);
    ConsoleVariables& Float(std::string name, float* value);
    ConsoleVariables& Bool(std::string name, bool* value);
    ConsoleVariables& Text(std::string name, std::string* value);

    enum class Kind { Int, Float, Bool, Text };
    struct Variable {
        std::string name;
        Kind kind;
        void* value;
    };
    [[nodiscard]] const std::vector<Variable>& All() const { return _variables; }

private:
    std::vector<Variable> _variables;
};

class ConsoleCommand {
public:
    virtual ~ConsoleCommand() = default;
    // Lists the variables shown and set from a line; none by default.
    virtual void DescribeVariables(ConsoleVariables& v) {}
    // Gives the variables their starting values before they are shown or set.
    virtual void SetDefaultValues() {}
    virtual void Execute() = 0;
};

class DebugConsole {
public:
    DebugConsole() = delete;

    // Registers a command under `path`; a second registration of a path replaces the first.
    static void Register(std::string path, std::string help, std::function<std::unique_ptr<ConsoleCommand>()> factory);
    template <class T>
    static void Register(std::string path, std::string help) {
        Register(std::move(path), std::move(help), [] { return std::make_unique<T>(); });
    }
    [[nodiscard]] static bool Has(std::string_view path);
    [[nodiscard]] static std::vector<std::string> Paths();
    // The "help" listing.
    [[nodiscard]] static std::string HelpText();
    // Runs one line; returns what the console answers (an error starts with "error: "). An
    // exception from a command is answered as an error; the console goes on.
    static std::string RunLine(std::string_view line);
    // Forgets every command (tests).
    static void Reset();

    // Strict readers shared with other text input; false with a reason.
    static bool ParseInt(std::string_view text, std::int32_t& out, std::string& reason);
    static bool ParseFloat(std::string_view text, float& out, std::string& reason);
    static bool ParseBool(std::string_view text, bool& out, std::string& reason);
};

}  // namespace Engine
