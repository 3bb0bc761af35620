#pragma once
// Feeds the debug console from standard input, in the window and headless: each frame it reads
// what has arrived without waiting, runs every complete line and prints the console's answer. At
// the end of the input (a closed or empty standard input) it stops looking.
#include <cstdio>
#include <string>

namespace Scorvale::App {

// Registers the console's commands (the cheats only in debug builds); safe to call again.
void RegisterConsoleCommands();
// The console's part of --help: how to use it and its commands.
std::string ConsoleHelpText();

class ConsoleInput {
public:
    explicit ConsoleInput(int fd = 0, std::FILE* out = stdout) : _fd(fd), _out(out) {}
    // Runs the lines that are complete; never blocks.
    void Poll();
    [[nodiscard]] bool Open() const { return _open; }

private:
    int _fd;
    std::FILE* _out;
    bool _open = true;
    std::string _pending;
};

}  // namespace Scorvale::App
