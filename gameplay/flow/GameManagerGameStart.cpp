#include "gameplay/flow/GameManagerGameStart.h"

#include "gameplay/flow/GameManager.h"
#include "gameplay/LevelInject.h"
#include "platform/text/Log.h"
#include "template/LevelManager.h"
#include "template/SaveBoxLoader.h"

namespace Scorvale {

void GameManagerGameStart::DescribeInjections(Hoxmire::InjectTable<GameManagerGameStart>& t) {
    t.Field<Kestrune::LevelManager>(&GameManagerGameStart::_levelManager);
}

void GameManagerGameStart::Awake() {
    _gameManager = Engine::Handle<GameManager>(GameManager::Instance());
    InjectLevel(this, "GameManagerGameStart");
}

void GameManagerGameStart::OnEnable() {
    // The hub may have been created after this module (scene order); take it now at the latest.
    if (!_gameManager) _gameManager = Engine::Handle<GameManager>(GameManager::Instance());
    if (!_gameManager) {
        Engine::Log::Error("GameManagerGameStart: there is no GameManager; the game cannot start");
        return;
    }
    _subscription = _gameManager->EventGameStart.Subscribe([this] { GameStart(); });
}

void GameManagerGameStart::OnDisable() {
    if (_gameManager && _subscription != 0) _gameManager->EventGameStart.Unsubscribe(_subscription);
    _subscription = 0;
}

void GameManagerGameStart::GameStart() {
    Kestrune::LevelManager* levelManager = _levelManager.Get();
    if (!levelManager) {
        Engine::Log::Error("GameManagerGameStart: there is no LevelManager; no level is loaded");
        return;
    }
    // Every level load ends in the level-prepare step on the hub's registered instance.
    levelManager->OnLoaded([] {
        if (GameManager* hub = GameManager::Instance()) hub->CallEventLevelPrepare();
    });
    const Kestrune::SaveBox saveBox = Kestrune::SaveBoxLoader::Load();
    if (saveBox.levelIndex < levelManager->TotalLevels() - 1)
        levelManager->LoadLevel(saveBox.levelIndex);
    else
        levelManager->LoadRandom();
}

}  // namespace Scorvale
