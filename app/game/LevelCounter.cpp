/*
 * Turns the game manager's prepare, complete and failed events into a list of level results and a
 * count of played levels. Follow must be called regularly, as it is what subscribes to the current
 * hub and drops the previous one. A result only marks the level as pending; the next prepare event
 * counts it and runs the callback.
 */
#include "app/game/LevelCounter.h"

#include "gameplay/flow/GameManager.h"
#include "platform/core/Time.h"

namespace Scorvale::App {

LevelCounter::~LevelCounter() { Unfollow(); }

void LevelCounter::Unfollow() {
    if (GameManager* hub = _hub.Get()) {
        hub->EventLevelComplete.Unsubscribe(_complete);
        hub->EventLevelFailed.Unsubscribe(_failed);
        hub->EventPrepareLevel.Unsubscribe(_prepare);
    }
    _hub.Reset();
    _complete = _failed = _prepare = 0;
}

void LevelCounter::Follow() {
    GameManager* hub = GameManager::Instance();
    if (hub == _hub.Get()) return;
    Unfollow();
    if (!hub) return;
    _hub = Engine::Handle<GameManager>(hub);
    // Subscribed from the hub's first frame on: a result is raised only after a prepare, so the
    // first result is never missed.
    auto result = [this](bool won) {
        // Only the first result after a prepare is kept: prepare, win, loss, prepare records one
        // won level and counts one.
        if (!_inLevel) return;
        _inLevel = false;
        _resultPending = true;
        _results.push_back({won, _preparedAt, static_cast<double>(Engine::Time::TimeSinceStart())});
    };
    _complete = hub->EventLevelComplete.Subscribe([result](bool) { result(true); });
    _failed = hub->EventLevelFailed.Subscribe([result] { result(false); });
    _prepare = hub->EventPrepareLevel.Subscribe([this] {
        if (_resultPending) {
            _resultPending = false;
            ++_played;
            // Still the finished level's record, since no further result is accepted until
            // _inLevel is set below.
            if (onLevelPlayed) onLevelPlayed(_results.back());
        }
        _inLevel = true;
        _preparedAt = static_cast<double>(Engine::Time::TimeSinceStart());
    });
}

double LevelCounter::SecondsWithoutResult(double now) const { return _inLevel ? now - _preparedAt : 0.0; }

}  // namespace Scorvale::App
