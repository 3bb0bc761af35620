#pragma once
// Where the screens reach the game flow of the layer above them (the game manager, the round
// hub and its statistics). The gameplay layer fills these at start-up; an unset hook reads as
// "nothing there" (not spawned, no statistics) and the screens carry on.
#include <functional>

namespace Scorvale::Screens {

struct LevelStatsView {
    int turnsInRound = 0;
    int blocksDestroyed = 0;
};

struct ScreensHooks {
    // The current level's round hub reports its block field spawned.
    static inline std::function<bool()> isLevelSpawned;
    // The game manager's money event: the wallet gains the amount.
    static inline std::function<void(int amount)> moneyChange;
    // The game manager's level-prepare step (clears the game-over state).
    static inline std::function<void()> levelPrepare;
    // The current level's statistics for the analytics lines.
    static inline std::function<LevelStatsView()> levelStats;

    [[nodiscard]] static bool IsLevelSpawned() { return isLevelSpawned && isLevelSpawned(); }
    [[nodiscard]] static LevelStatsView LevelStats() { return levelStats ? levelStats() : LevelStatsView{}; }
    static void Clear() {
        isLevelSpawned = nullptr;
        moneyChange = nullptr;
        levelPrepare = nullptr;
        levelStats = nullptr;
    }
};

}  // namespace Scorvale::Screens
