#include "gameplay/flow/GameManager.h"

namespace Scorvale {

namespace {
Engine::Handle<GameManager>& InstanceSlot() {
    static Engine::Handle<GameManager> instance;
    return instance;
}
}  // namespace

GameManager* GameManager::Instance() { return InstanceSlot().Get(); }

void GameManager::Awake() {
    if (!InstanceSlot()) InstanceSlot() = Engine::Handle<GameManager>(this);
}

void GameManager::OnDestroy() {
    if (InstanceSlot().Get() == this) InstanceSlot().Reset();
}

void GameManager::CallEventGameStart() { EventGameStart.Invoke(); }

void GameManager::CallEventLevelPrepare() {
    _gameOver = false;
    _levelStarted = false;
    EventPrepareLevel.Invoke();
    EventLevelPrepared.Invoke();
}

void GameManager::CallEventStartLevel() {
    EventStartLevel.Invoke();
    _levelStarted = true;
}

void GameManager::CallEventLevelComplete(bool showDebriefingWindow) {
    if (_gameOver) return;
    _gameOver = true;
    _levelStarted = false;
    EventLevelComplete.Invoke(showDebriefingWindow);
}

void GameManager::CallEventLevelFailed() {
    if (_gameOver) return;
    _gameOver = true;
    _levelStarted = false;
    EventLevelFailed.Invoke();
}

void GameManager::CallEventShowLevelingView() { EventShowLevelingView.Invoke(); }

}  // namespace Scorvale
