#pragma once
// The game-flow module between a prepared level and its start, beside the hub in the start
// scene. On the hub's EventShowLevelingView it goes to the matchmaking (at once on the first
// level of a run); a successful matchmaking starts the level (GameManager::CallEventStartLevel).
//
// This build has neither the leveling nor the matchmaking screen: the leveling screen's step is
// skipped, and in place of the staged opponent search the level starts as soon as its field has
// spawned (the search's own last wait), with one warning per run naming the missing screen. The
// HUD, the lobby overlay, the upgrades and the analytics are left out with their screens.
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"

namespace Scorvale {

class GameManager;

class GameManagerLeveling : public Engine::Component {
public:
    void ShowLevelingView();
    void StartMatchMaking();
    void StartLevel(bool success);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // Waits for the current level's field, then starts the level.
    Engine::Routine StartWhenFieldSpawned();

    Engine::Handle<GameManager> _gameManager;
    Engine::SubscriptionId _onShow = 0;
    Engine::RoutineHandle _waiting{};
    bool _firstStart = true;
    bool _warned = false;
};

}  // namespace Scorvale
