// scorvale: the game in a window, or headless on the virtual clock.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/game/AppOptions.h"
#include "app/game/ConsoleInput.h"
#include "app/game/GameApp.h"
#include "platform/text/Log.h"

#ifdef SCORVALE_HAS_WINDOW
#include "app/window/WindowFrontEnd.h"
#endif

namespace {
bool HasDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    // A variable that is set but empty counts as no display.
    return (x && *x) || (w && *w);
}
}  // namespace

// Exit codes: 2 for bad options, 1 when the game cannot start, 0 after the help or version text;
// otherwise the code comes from the run itself.
int main(int argc, char** argv) {
    using namespace Scorvale::App;
    AppOptions options;
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (auto error = ParseOptions(args, options)) {
        std::fprintf(stderr, "scorvale: %s\n%s", error->c_str(), UsageText().c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(UsageText().c_str(), stdout);
        std::fputs(("\n" + ConsoleHelpText()).c_str(), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("scorvale %s\n", SCORVALE_VERSION);
        return 0;
    }
    // The headless choice must be final before the signal handlers, the window preparation and
    // GameApp below, because GameApp keeps its own copy of the options and a later change would
    // not reach it.
    if (!options.headless && !HasDisplay()) {
        Engine::Log::Info("No display found: running headless.");
        options.headless = true;
    }
#ifndef SCORVALE_HAS_WINDOW
    if (!options.headless) {
        Engine::Log::Info("This build has no window front end: running headless.");
        options.headless = true;
    }
#endif
    if (options.headless) GameApp::InstallStopSignals();
#ifdef SCORVALE_HAS_WINDOW
    if (!options.headless) PrepareWindow();
#endif
    GameApp app(options);
    if (!app.Start()) return 1;
#ifdef SCORVALE_HAS_WINDOW
    if (!options.headless) return RunWindow(app);
    // A headless screenshot is drawn offscreen, on the virtual clock.
    if (!options.screenshot.empty()) return RunOffscreen(app);
#endif
    // The code is held back so that Shutdown still saves the preferences when the run ends with 1.
    const int code = app.RunHeadless();
    app.Shutdown();
    return code;
}
