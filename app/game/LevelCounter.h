#pragma once
// Counts the levels a run has played (--levels N): a level is played once its first result (a
// win or a loss) is in and the level after it (the next one, or the same one restarted) has
// been prepared, so the saved progress of the played levels is on disk by then. Follows the game
// manager's events from the frame the hub exists.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Handle.h"

namespace Scorvale {
class GameManager;
}

namespace Scorvale::App {

class LevelCounter {
public:
    struct Level {
        bool won = false;
        double startedAt = 0;  // game time of its prepare step
        double endedAt = 0;    // game time of its result
    };

    LevelCounter() = default;
    LevelCounter(const LevelCounter&) = delete;
    LevelCounter& operator=(const LevelCounter&) = delete;
    ~LevelCounter();

    // Once a frame: takes up the hub when it appears (again after it was replaced).
    void Follow();
    // Levels whose result is in and whose successor has been prepared.
    [[nodiscard]] int Played() const { return _played; }
    // Every result so far, in order.
    [[nodiscard]] const std::vector<Level>& Results() const { return _results; }
    // Game seconds since the current level was prepared without a result; 0 while there is none.
    [[nodiscard]] double SecondsWithoutResult(double now) const;

    // Runs after each played level (its successor prepared), with the level's record.
    std::function<void(const Level&)> onLevelPlayed;

private:
    void Unfollow();

    Engine::Handle<GameManager> _hub;
    Engine::SubscriptionId _complete = 0, _failed = 0, _prepare = 0;
    std::vector<Level> _results;
    bool _inLevel = false;
    bool _resultPending = false;
    double _preparedAt = 0;
    int _played = 0;
};

}  // namespace Scorvale::App
