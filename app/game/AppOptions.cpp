/*
 * Turns the command line into an AppOptions and holds the help text. ParseOptions walks the
 * arguments once from left to right, writes accepted values into the caller's struct and stops at
 * the first bad one with a message for the user. Options that are not given leave their fields
 * alone, so the defaults are the ones the struct starts with. Numeric values pass through
 * ParseNumber, and the limits come from the header or stand beside the check.
 */
#include "app/game/AppOptions.h"

#include <charconv>
#include <cmath>

namespace Scorvale::App {

namespace {
// Succeeds only if the whole text is one number that fits T: "12" passes, while "12x", "" and "
// 12" fail. On "12x" from_chars has already stored 12 in out, so a false result does not mean that
// out is untouched.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}
}  // namespace

// The limits appear here as plain digits: 5184000 is MAX_RUN_FRAMES (86400 * 60), 86400 is
// MAX_RUN_SECONDS and 30 minutes is MAX_LEVEL_SECONDS. A change to one of those constants needs
// the same change in this text.
std::string UsageText() {
    return "Usage: scorvale [options]\n"
           "  --headless          run without a window on the virtual clock\n"
           "  --frames N          quit after N frames (at most 5184000)\n"
           "  --seconds S         quit after S seconds of game time (at most 86400)\n"
           "  --seed N            seed of the random source (a run is reproducible under a seed)\n"
           "  --data-dir DIR      folder of the saved preferences (default: $XDG_DATA_HOME/scorvale)\n"
           "  --assets DIR        folder of the game content\n"
           "  --size WxH          window size in pixels (default 414x896)\n"
           "  --screenshot FILE   write the last frame to a PNG file (window front end)\n"
           "  --analytics-journal append the analytics events (never sent anywhere) as JSON lines\n"
           "                      to $XDG_STATE_HOME/scorvale/analytics.jsonl; the SDK key, if\n"
           "                      any, comes from the environment variable SCORVALE_ANALYTICS_KEY\n"
           "Test facilities (for reproducible self-playing runs):\n"
           "  --autoplay          the player's side aims and fires by itself and presses through\n"
           "                      the screens, so a headless run plays a whole game; it plays\n"
           "                      to lose the 3rd, 5th, 7th, ... level and skips each lost one\n"
           "  --levels N          quit once N levels are played (won or lost, the next one loaded);\n"
           "                      a level that takes more than 30 minutes of game time fails the run\n"
           "  --show SCREEN       open one screen with sample content (lobby, leveling, matchmaking,\n"
           "                      reward, battle-complete, game-over, settings, rate-us, notice,\n"
           "                      touch-stick), to\n"
           "                      look at it or take a --screenshot of it\n"
           "  --digest            at the end of the run, print one line with a hash of the game's\n"
           "                      state (objects, bodies, saved store): equal runs print equal lines\n"
           "  --help              show this text\n"
           "  --version           show the version\n";
}

// Returns nullopt on success. On an error, out keeps whatever the earlier arguments set. A
// repeated option overwrites its earlier value, so the last one counts.
std::optional<std::string> ParseOptions(const std::vector<std::string>& args, AppOptions& out) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument as the option's value and moves i past it, so the loop does not
        // read it as an option. Whatever follows is taken, even text that starts with dashes. At
        // the end of the list it returns false and leaves v as it was.
        auto value = [&](std::string& v) -> bool {
            if (i + 1 >= args.size()) return false;
            v = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            out.headless = true;
        } else if (a == "--help" || a == "-h") {
            out.help = true;
        } else if (a == "--digest") {
            out.digest = true;
        } else if (a == "--autoplay") {
            out.autoplay = true;
        } else if (a == "--analytics-journal") {
            out.analyticsJournal = true;
        } else if (a == "--version") {
            out.version = true;
        } else if (a == "--frames") {
            int n = 0;
            // The value lands in a local first, so a refused one never reaches out.frames. Zero is
            // valid and means that the headless loop ends before its first frame.
            if (!value(v) || !ParseNumber(v, n) || n < 0 || n > MAX_RUN_FRAMES)
                return "--frames needs a whole number of frames from 0 to " + std::to_string(MAX_RUN_FRAMES);
            out.frames = n;
        } else if (a == "--levels") {
            int n = 0;
            if (!value(v) || !ParseNumber(v, n) || n < 0 || n > MAX_RUN_LEVELS)
                return "--levels needs a whole number of levels from 0 to " + std::to_string(MAX_RUN_LEVELS);
            out.levels = n;
        } else if (a == "--seconds") {
            float s = 0;
            // from_chars takes "inf" and "nan"; a run must end, so only finite, bounded times.
            if (!value(v) || !ParseNumber(v, s) || !std::isfinite(s) || !(s >= 0) || s > MAX_RUN_SECONDS)
                return "--seconds needs a number of seconds from 0 to 86400";
            out.seconds = s;
        } else if (a == "--seed") {
            std::uint64_t s = 0;
            // With an unsigned target from_chars accepts no minus sign, and it reads decimal
            // digits only, so "-1" and "0x10" are both refused.
            if (!value(v) || !ParseNumber(v, s)) return "--seed needs a whole number";
            out.seed = s;
        } else if (a == "--data-dir") {
            // An empty argument is an error because an empty dataDir already means the user's
            // default folder; the same holds for the content folder below.
            if (!value(out.dataDir) || out.dataDir.empty()) return "--data-dir needs a folder";
        } else if (a == "--assets") {
            if (!value(out.assetsDir) || out.assetsDir.empty()) return "--assets needs a folder";
        } else if (a == "--show") {
            if (!value(out.show) || out.show.empty()) return "--show needs a screen name";
        } else if (a == "--screenshot") {
            if (!value(out.screenshot) || out.screenshot.empty()) return "--screenshot needs a file name";
        } else if (a == "--size") {
            // Splits at the first 'x': "414x896" gives "414" and "896", while "414x896x2" fails
            // because "896x2" is not a whole number. A missing value is treated like a missing
            // 'x', so both get the same message. Each side may be 64 to 8192 inclusive.
            const auto x = value(v) ? v.find('x') : std::string::npos;
            if (x == std::string::npos || !ParseNumber(v.substr(0, x), out.width) ||
                !ParseNumber(v.substr(x + 1), out.height) || out.width < 64 || out.height < 64 ||
                out.width > 8192 || out.height > 8192)
                return "--size needs WIDTHxHEIGHT in pixels, such as 414x896";
        } else {
            // Bare words end up here too, as does "--frames=10", since a value has to be an
            // argument of its own.
            return "unknown option '" + a + "'";
        }
    }
    return std::nullopt;
}

}  // namespace Scorvale::App
