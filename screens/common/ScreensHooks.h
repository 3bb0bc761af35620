#pragma once
// Where the screens reach the game flow of the layer above them (the game manager, the round
// hub and its statistics). The gameplay layer fills these at start-up; an unset hook reads as
// "nothing there" (not spawned, no statistics) and the screens carry on.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/math/Vector3.h"
#include "template/stats/StatsWrapper.h"

namespace Scorvale::Screens {

struct LevelStatsView {
    int turnsInRound = 0;
    int blocksDestroyed = 0;
};

// The in-game HUD as the lobby and the reward screen use it.
struct HudLink {
    std::function<void(bool visible)> showCashBar;
    std::function<void(bool visible)> showSettingsButton;
    // Makes the HUD view active.
    std::function<void()> show;
    std::function<void(int current, int next)> setLevels;
    // The counter's shown value, raised by each arriving coin.
    std::function<float()> cash;
    std::function<void(float value)> setCash;
    // Where the flying coins land, in the flying-coin layer.
    std::function<Engine::Vector3()> cashBarPosition;
};

struct ScreensHooks {
    static inline HudLink hud;
    // The current level's round hub reports its block field spawned.
    static inline std::function<bool()> isLevelSpawned;
    // The game manager's money event: the wallet gains the amount.
    static inline std::function<void(int amount)> moneyChange;
    // The game manager's level-prepare step (clears the game-over state).
    static inline std::function<void()> levelPrepare;
    // The current level's statistics for the analytics lines.
    static inline std::function<LevelStatsView()> levelStats;
    // Shows the transition cover at once and runs `shown` when it covers the screen; unset, it
    // runs at once.
    static inline std::function<void(std::function<void()> shown)> coverThen;
    // Opens the rate-us popup with its one-shot close callback; false when there is none.
    static inline std::function<bool(std::function<void()> onClose)> openRateUs;
    // Replaces the analytics hub: an event by its track id name ("LevelStart", "LevelCompleted", "LevelFailed")
    // with its (name, value) pairs in order.
    static inline std::function<void(const std::string& event, const std::vector<std::pair<std::string, std::string>>& pairs)>
        track;

    [[nodiscard]] static bool IsLevelSpawned() { return isLevelSpawned && isLevelSpawned(); }
    [[nodiscard]] static LevelStatsView LevelStats() { return levelStats ? levelStats() : LevelStatsView{}; }
    static void Clear() {
        isLevelSpawned = nullptr;
        moneyChange = nullptr;
        levelPrepare = nullptr;
        levelStats = nullptr;
        hud = {};
        openRateUs = nullptr;
        coverThen = nullptr;
        track = nullptr;
    }
    // Through the hook when set (tests), else the analytics hub.
    static void Track(const std::string& event, const std::vector<std::pair<std::string, std::string>>& pairs) {
        if (track)
            track(event, pairs);
        else
            Kestrune::StatsWrapper::Track(std::string_view(event), pairs);
    }
};

}  // namespace Scorvale::Screens
