/*
 * Keeps a process-wide table of command factories and runs text lines against it. RunLine splits a
 * line into words, finds the command, gets an instance from its factory, lets it list its
 * variables, sets the starting values, writes the parsed words through the listed pointers and
 * then executes it. HelpText gets instances the same way, but only to list their variables. The
 * Parse functions give a reason when they refuse a word, and RunLine puts it into its answer.
 */
#include "platform/core/DebugConsole.h"

#include <charconv>
#include <cmath>
#include <exception>
#include <map>
#include <sstream>

namespace Engine {

namespace {

struct Entry {
    std::string help;
    std::function<std::unique_ptr<ConsoleCommand>()> factory;
};

// The function-local static is built on first use, so a command can be registered even from
// another file's static initializer. std::less<> allows lookup by string_view without making a
// string, and the map's order makes the listings sorted by path.
std::map<std::string, Entry, std::less<>>& Commands() {
    static std::map<std::string, Entry, std::less<>> commands;
    return commands;
}

// A run of blanks counts as one separator: " a  b " gives "a" and "b". Quotes have no special
// meaning, so a Text value given on a line cannot contain a space.
std::vector<std::string> Split(std::string_view line) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r' || line[i] == '\n')) ++i;
        if (i >= line.size()) break;
        std::size_t j = i;
        while (j < line.size() && line[j] != ' ' && line[j] != '\t' && line[j] != '\r' && line[j] != '\n') ++j;
        words.emplace_back(line.substr(i, j - i));
        i = j;
    }
    return words;
}

const char* KindName(ConsoleVariables::Kind kind) {
    switch (kind) {
        case ConsoleVariables::Kind::Int: return "whole number";
        case ConsoleVariables::Kind::Float: return "number";
        case ConsoleVariables::Kind::Bool: return "on/off";
        case ConsoleVariables::Kind::Text: return "text";
    }
    return "";
}

// The casts rely on kind matching the pointer's real type; the typed adders of ConsoleVariables
// set the two together.
std::string ValueText(const ConsoleVariables::Variable& v) {
    switch (v.kind) {
        case ConsoleVariables::Kind::Int: return std::to_string(*static_cast<std::int32_t*>(v.value));
        case ConsoleVariables::Kind::Float: {
            std::ostringstream out;
            out << *static_cast<float*>(v.value);
            return out.str();
        }
        case ConsoleVariables::Kind::Bool: return *static_cast<bool*>(v.value) ? "true" : "false";
        case ConsoleVariables::Kind::Text: return *static_cast<std::string*>(v.value);
    }
    return {};
}

// The parsers write the variable only on success, so a refused word leaves it as it was. Text
// accepts any word.
bool Assign(const ConsoleVariables::Variable& v, std::string_view text, std::string& reason) {
    switch (v.kind) {
        case ConsoleVariables::Kind::Int: return DebugConsole::ParseInt(text, *static_cast<std::int32_t*>(v.value), reason);
        case ConsoleVariables::Kind::Float: return DebugConsole::ParseFloat(text, *static_cast<float*>(v.value), reason);
        case ConsoleVariables::Kind::Bool: return DebugConsole::ParseBool(text, *static_cast<bool*>(v.value), reason);
        case ConsoleVariables::Kind::Text: *static_cast<std::string*>(v.value) = std::string(text); return true;
    }
    return false;
}

std::string Shown(std::string_view path, const ConsoleVariables& variables) {
    std::string out(path);
    for (const auto& v : variables.All()) out += " " + v.name + "=" + ValueText(v);
    return out;
}

}  // namespace

// Stores the pointer without owning it, so the target must outlive the list. The order of the
// adder calls is the order of the values on a line, and returning *this lets the calls be chained.
ConsoleVariables& ConsoleVariables::Int(std::string name, std::int32_t* value) {
    _variables.push_back({std::move(name), Kind::Int, value});
    return *this;
}
ConsoleVariables& ConsoleVariables::Float(std::string name, float* value) {
    _variables.push_back({std::move(name), Kind::Float, value});
    return *this;
}
ConsoleVariables& ConsoleVariables::Bool(std::string name, bool* value) {
    _variables.push_back({std::move(name), Kind::Bool, value});
    return *this;
}
ConsoleVariables& ConsoleVariables::Text(std::string name, std::string* value) {
    _variables.push_back({std::move(name), Kind::Text, value});
    return *this;
}

bool DebugConsole::ParseInt(std::string_view text, std::int32_t& out, std::string& reason) {
    if (text.empty()) {
        reason = "a whole number is needed";
        return false;
    }
    // std::from_chars accepts a minus sign but no plus, so a plus is removed first.
    if (text.front() == '+') text.remove_prefix(1);
    // Parsing into 64 bits lets "3000000000" be read and then refused by the 32-bit limits. A
    // number too long even for 64 bits comes back as result_out_of_range.
    std::int64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec == std::errc::result_out_of_range ||
        (ec == std::errc() && end == text.data() + text.size() && (value < INT32_MIN || value > INT32_MAX))) {
        reason = "'" + std::string(text) + "' is out of range (" + std::to_string(INT32_MIN) + " to " +
                 std::to_string(INT32_MAX) + ")";
        return false;
    }
    // Parsing stops at the first unusable character: "12x" yields 12 with end at the 'x', and is
    // refused here.
    if (ec != std::errc() || end != text.data() + text.size()) {
        reason = "'" + std::string(text) + "' is not a whole number";
        return false;
    }
    out = static_cast<std::int32_t>(value);
    return true;
}

bool DebugConsole::ParseFloat(std::string_view text, float& out, std::string& reason) {
    if (text.empty()) {
        reason = "a number is needed";
        return false;
    }
    if (text.front() == '+') text.remove_prefix(1);
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A range error passes this test so that trailing text is checked first: "1e999x" is not a
    // number, while "1e999" is too large.
    if (ec != std::errc() && ec != std::errc::result_out_of_range) {
        reason = "'" + std::string(text) + "' is not a number";
        return false;
    }
    if (end != text.data() + text.size()) {
        reason = "'" + std::string(text) + "' is not a number";
        return false;
    }
    if (std::isnan(value)) {
        reason = "'" + std::string(text) + "' is not a number";
        return false;
    }
    // "1e99" fits a double and is caught by the limit, which lies just under the largest float, so
    // the cast below cannot overflow. "inf" parses too and is caught as not finite.
    if (ec == std::errc::result_out_of_range || !std::isfinite(value) || std::fabs(value) > 3.4e38) {
        reason = "'" + std::string(text) + "' is too large";
        return false;
    }
    out = static_cast<float>(value);
    return true;
}

bool DebugConsole::ParseBool(std::string_view text, bool& out, std::string& reason) {
    if (text == "true" || text == "on" || text == "1") {
        out = true;
        return true;
    }
    if (text == "false" || text == "off" || text == "0") {
        out = false;
        return true;
    }
    reason = "'" + std::string(text) + "' is not on/off (true, false, on, off, 1, 0)";
    return false;
}

void DebugConsole::Register(std::string path, std::string help, std::function<std::unique_ptr<ConsoleCommand>()> factory) {
    Commands()[std::move(path)] = Entry{std::move(help), std::move(factory)};
}

bool DebugConsole::Has(std::string_view path) { return Commands().find(path) != Commands().end(); }

std::vector<std::string> DebugConsole::Paths() {
    std::vector<std::string> paths;
    for (const auto& [path, entry] : Commands()) paths.push_back(path);
    return paths;
}

std::string DebugConsole::HelpText() {
    std::string out = "Commands (give the values after the name, in this order):\n";
    for (const auto& [path, entry] : Commands()) {
        out += "  " + path;
        if (auto command = entry.factory()) {
            ConsoleVariables variables;
            command->DescribeVariables(variables);
            for (const auto& v : variables.All()) out += std::string(" <") + v.name + ": " + KindName(v.kind) + ">";
        }
        out += "\n      " + entry.help + "\n";
    }
    out += "  help\n      this list";
    return out;
}

std::string DebugConsole::RunLine(std::string_view line) {
    const std::vector<std::string> words = Split(line);
    if (words.empty()) return {};
    if (words.front() == "help") return HelpText();
    const auto it = Commands().find(words.front());
    if (it == Commands().end()) return "error: unknown command '" + words.front() + "' (type help)";
    std::unique_ptr<ConsoleCommand> command = it->second.factory();
    ConsoleVariables variables;
    command->DescribeVariables(variables);
    const auto& all = variables.All();
    // words is not empty here, so the subtraction cannot wrap. With one variable, "Cheats/Level 1
    // 2" has two values and is refused before anything is set.
    if (words.size() - 1 > all.size())
        return "error: " + it->first + " takes " + std::to_string(all.size()) + " value(s)";
    try {
        command->SetDefaultValues();
        // A bare name only shows the starting values if there are variables to show; a command
        // without variables goes on and runs.
        if (words.size() == 1 && !all.empty()) return Shown(it->first, variables);
        for (std::size_t i = 1; i < words.size(); ++i) {
            std::string reason;
            // Word 0 is the path, so word i belongs to variable i - 1. Variables without a word
            // keep their starting values, and a refusal returns before Execute.
            if (!Assign(all[i - 1], words[i], reason)) return "error: " + all[i - 1].name + ": " + reason;
        }
        command->Execute();
    } catch (const std::exception& e) {
        return "error: " + it->first + " failed: " + e.what();
    }
    // The values are read after Execute, so the answer includes changes the command made to its
    // own variables.
    return "ok: " + Shown(it->first, variables);
}

void DebugConsole::Reset() { Commands().clear(); }

}  // namespace Engine
