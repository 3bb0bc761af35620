#include "gameplay/flow/GameManagerLevel.h"

#include "gameplay/flow/GameManager.h"
#include "platform/text/Log.h"

namespace Scorvale {

void GameManagerLevel::Awake() { _gameManager = Engine::Handle<GameManager>(GameManager::Instance()); }

void GameManagerLevel::OnEnable() {
    if (!_gameManager) _gameManager = Engine::Handle<GameManager>(GameManager::Instance());
    GameManager* hub = _gameManager.Get();
    if (!hub) {
        Engine::Log::Error("GameManagerLevel: there is no GameManager; levels are not prepared");
        return;
    }
    _onPrepare = hub->EventPrepareLevel.Subscribe([this] { PrepareLevel(); });
    _onPrepared = hub->EventLevelPrepared.Subscribe([this] { LevelPrepared(); });
    _onStart = hub->EventStartLevel.Subscribe([this] { OnStartLevel(); });
}

void GameManagerLevel::OnDisable() {
    if (GameManager* hub = _gameManager.Get()) {
        hub->EventPrepareLevel.Unsubscribe(_onPrepare);
        hub->EventLevelPrepared.Unsubscribe(_onPrepared);
        hub->EventStartLevel.Unsubscribe(_onStart);
    }
    _onPrepare = _onPrepared = _onStart = 0;
}

void GameManagerLevel::LevelPrepared() {
    if (GameManager* hub = _gameManager.Get()) hub->CallEventShowLevelingView();
}

}  // namespace Scorvale
