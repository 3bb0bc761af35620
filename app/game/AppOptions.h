#pragma once
// Command-line options of the scorvale executable.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Scorvale::App {

struct AppOptions {
    bool headless = false;
    bool help = false;
    bool version = false;
    std::optional<int> frames;       // run this many frames, then quit
    std::optional<float> seconds;    // run this much game time, then quit
    // Test facilities: print a state digest at the end of the run; let the game play itself.
    bool digest = false;
    bool autoplay = false;
    std::optional<int> levels;       // quit once this many levels are played (with --autoplay)
    // Append every analytics event as a JSON line to $XDG_STATE_HOME/scorvale/analytics.jsonl.
    bool analyticsJournal = false;
    std::uint64_t seed = 0x5C0E5EED;
    std::string dataDir;             // preferences folder; empty means the user's data folder
    std::string assetsDir;           // content folder; empty means the built-in default
    std::string screenshot;          // PNG written after the last frame (window front end)
    std::string show;                // a screen opened with sample content (ScreenPreview)
    int width = 414, height = 896;   // window size in pixels
};

// The longest run --frames and --seconds accept: a day of game time at 60 frames a second.
inline constexpr float MAX_RUN_SECONDS = 86400.0f;
inline constexpr int MAX_RUN_FRAMES = 86400 * 60;
// The most levels --levels accepts, and the game time one level may take before a run that counts
// levels gives up on it (a level that never ends is a failure, not a long run).
inline constexpr int MAX_RUN_LEVELS = 100000;
inline constexpr double MAX_LEVEL_SECONDS = 1800.0;

// Parses argv (without the program name). Returns an error text on a usage error.
std::optional<std::string> ParseOptions(const std::vector<std::string>& args, AppOptions& out);
std::string UsageText();

}  // namespace Scorvale::App
