#pragma once
// Counters of the current level, sent with the level results ("turns_count", "blocks_destroyed").
// The level's first round zeroes them, so they count the whole level.
#include <cstdint>

namespace Scorvale {

class GameStats {
public:
    GameStats() = delete;
    // Rounds handed to the duel since the level started.
    static inline std::int32_t turnsInRound = 0;
    // Blocks whose hit points reached 0 since the level started.
    static inline std::int32_t blocksDestroyed = 0;
    static void Reset() {
        turnsInRound = 0;
        blocksDestroyed = 0;
    }
};

}  // namespace Scorvale
