#pragma once
// Counters of the current round, sent with the level results.
#include <cstdint>

namespace Scorvale {

class GameStats {
public:
    GameStats() = delete;
    // Rounds handed to the duel since the round started.
    static inline std::int32_t turnsInRound = 0;
    // Blocks whose hit points reached 0 since the round started.
    static inline std::int32_t blocksDestroyed = 0;
    static void Reset() {
        turnsInRound = 0;
        blocksDestroyed = 0;
    }
};

}  // namespace Scorvale
