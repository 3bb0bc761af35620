#include "gameplay/flow/GameManagerLeveling.h"

#include "gameplay/flow/GameManager.h"
#include "gameplay/rounds/LevelManagerMaster.h"
#include "platform/text/Log.h"

namespace Scorvale {

void GameManagerLeveling::Awake() { _gameManager = Engine::Handle<GameManager>(GameManager::Instance()); }

void GameManagerLeveling::OnEnable() {
    if (!_gameManager) _gameManager = Engine::Handle<GameManager>(GameManager::Instance());
    if (GameManager* hub = _gameManager.Get())
        _onShow = hub->EventShowLevelingView.Subscribe([this] { ShowLevelingView(); });
    else
        Engine::Log::Error("GameManagerLeveling: there is no GameManager; levels are not started");
}

void GameManagerLeveling::OnDisable() {
    if (GameManager* hub = _gameManager.Get()) hub->EventShowLevelingView.Unsubscribe(_onShow);
    _onShow = 0;
    if (_waiting) StopRoutine(_waiting);
    _waiting = {};
}

void GameManagerLeveling::ShowLevelingView() {
    // Every later level would show the leveling screen first, whose Fight button opens the
    // matchmaking; without that screen every level goes to the matchmaking at once.
    StartMatchMaking();
    _firstStart = false;
}

void GameManagerLeveling::StartMatchMaking() {
    if (!_warned) {
        _warned = true;
        Engine::Log::Warning(
            "GameManagerLeveling: the matchmaking screen is not available in this build; the level starts once its "
            "field has spawned");
    }
    if (_waiting) StopRoutine(_waiting);
    _waiting = StartRoutine(StartWhenFieldSpawned());
}

Engine::Routine GameManagerLeveling::StartWhenFieldSpawned() {
    for (;;) {
        GameManager* hub = _gameManager.Get();
        if (!hub) co_return;
        if (LevelManagerMaster* level = hub->levelManager.Get(); level && level->IsLevelSpawned()) break;
        co_await Engine::NextFrame{};
    }
    _waiting = {};
    StartLevel(true);
}

void GameManagerLeveling::StartLevel(bool success) {
    if (!success) return;
    if (GameManager* hub = _gameManager.Get()) hub->CallEventStartLevel();
}

}  // namespace Scorvale
