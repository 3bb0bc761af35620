/*
 * Reads typed commands from a file descriptor without waiting, cuts them into lines, hands each to
 * the debug console and prints the answers. Bytes of an unfinished line stay in _pending between
 * calls to Poll. Once the input ends, _open turns false for good, and later calls read nothing
 * more.
 */
#include "app/game/ConsoleInput.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

#include "gameplay/console/MoneyCheat.h"
#include "platform/core/DebugConsole.h"
#include "platform/render/DebugDraw.h"
#include "utilities/console/Cheats.h"

namespace Scorvale::App {

namespace {
// A line longer than this is no command: it is dropped rather than kept growing.
constexpr std::size_t MaxLine = 4096;
}  // namespace

namespace {

// "Debug/Lines on" shows the development lines, "Debug/Fps on" the frame-rate counter.
struct DebugLinesCommand : Engine::ConsoleCommand {
    void DescribeVariables(Engine::ConsoleVariables& v) override { v.Bool("on", &on); }
    // Starting from the current state means that executing without a new value changes nothing.
    void SetDefaultValues() override { on = Engine::DebugDraw::Enabled(); }
    void Execute() override { Engine::DebugDraw::SetEnabled(on); }
    bool on = false;
};
struct DebugFpsCommand : Engine::ConsoleCommand {
    void DescribeVariables(Engine::ConsoleVariables& v) override { v.Bool("on", &on); }
    void SetDefaultValues() override { on = Engine::DebugDraw::ShowFps(); }
    void Execute() override { Engine::DebugDraw::SetShowFps(on); }
    bool on = false;
};

}  // namespace

void RegisterConsoleCommands() {
    Engine::DebugConsole::Register<DebugLinesCommand>("Debug/Lines", "shows the development lines in the window (off by default)");
    Engine::DebugConsole::Register<DebugFpsCommand>("Debug/Fps", "shows the frame-rate counter in the window (off by default)");
#ifdef SCORVALE_CHEATS
    // Cheats change saved progress: testers' builds only.
    Utilities::RegisterConsoleCheats();
    RegisterGameplayConsoleCheats();
#endif
}

std::string ConsoleHelpText() {
    // Registers first so that the commands are listed even when the help is asked for before the
    // game has started.
    RegisterConsoleCommands();
    return "Debug console: while the game runs, type a command on standard input.\n" + Engine::DebugConsole::HelpText() + "\n";
}

void ConsoleInput::Poll() {
    while (_open) {
        // A timeout of zero makes poll return at once; a result of 0 means nothing has arrived,
        // and the frame goes on.
        pollfd p{_fd, POLLIN, 0};
        const int ready = ::poll(&p, 1, 0);
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) return;
        // A hang-up counts as readable because a closed pipe may still hold data; reading goes on
        // until read returns 0.
        if ((p.revents & (POLLIN | POLLHUP)) == 0) {
            _open = false;
            return;
        }
        char buffer[512];
        const ssize_t n = ::read(_fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            _open = false;
            // Leaves the loop rather than the method, so that an unfinished last line still runs
            // below.
            break;
        }
        _pending.append(buffer, static_cast<std::size_t>(n));
        // With "a\nb\nc" pending, this runs a and b and keeps c for a later read.
        for (std::size_t end; (end = _pending.find('\n')) != std::string::npos;) {
            const std::string line = _pending.substr(0, end);
            _pending.erase(0, end + 1);
            if (line.size() > MaxLine) continue;
            const std::string answer = Engine::DebugConsole::RunLine(line);
            if (!answer.empty()) std::fprintf(_out, "%s\n", answer.c_str());
        }
        if (_pending.size() > MaxLine) _pending.clear();
        // Without the flush, answers could sit in the buffer when the output is a pipe or a file.
        std::fflush(_out);
    }
    // The last line may come without its line end.
    if (!_pending.empty() && _pending.size() <= MaxLine) {
        const std::string answer = Engine::DebugConsole::RunLine(_pending);
        if (!answer.empty()) std::fprintf(_out, "%s\n", answer.c_str());
        std::fflush(_out);
    }
    // Emptied so that the next call does not run the last line again.
    _pending.clear();
}

}  // namespace Scorvale::App
