#pragma once
// The game's analytics events with their parameters, one typed call per event, so every place
// that reports one sends the same names in the same order (values as decimal texts).
#include <string>
#include <string_view>

#include "template/stats/StatsWrapper.h"

namespace Kestrune {

class GameEvents {
public:
    GameEvents() = delete;

    // The game starts, after the first level load was asked for.
    static void GameStarted() { StatsWrapper::Track(TrackId::GameStarted); }
    // A level is prepared, started from the leveling screen, or started by the lobby's tap.
    static void LevelStart(int level) { StatsWrapper::Track(TrackId::LevelStart, "level", level); }
    // The reward screen opens after a win.
    static void LevelCompleted(int level, int turnsCount, int blocksDestroyed) {
        StatsWrapper::Track(TrackId::LevelCompleted, Result(level, turnsCount, blocksDestroyed));
    }
    // The restart-or-skip screen opens after a loss.
    static void LevelFailed(int level, int turnsCount, int blocksDestroyed) {
        StatsWrapper::Track(TrackId::LevelFailed, Result(level, turnsCount, blocksDestroyed));
    }
    // An upgrade was bought: "health", "kick" or "punch" = the track's new level.
    static void Upgrade(std::string_view track, int newLevel) { StatsWrapper::Track(TrackId::Upgrade, track, newLevel); }

private:
    static TrackProperties Result(int level, int turnsCount, int blocksDestroyed) {
        return {{"level", std::to_string(level)},
                {"turns_count", std::to_string(turnsCount)},
                {"blocks_destroyed", std::to_string(blocksDestroyed)}};
    }
};

}  // namespace Kestrune
