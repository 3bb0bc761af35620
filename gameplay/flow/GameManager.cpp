/*
 * Keeps the registered hub and raises the flow's events, updating the game-over and level-started
 * flags around them. Preparing a level clears both flags, starting it sets one, and the first win
 * or loss closes it until the next preparation. The order of flag writes and event calls matters,
 * because handlers can read the flags or call back in.
 */
#include "gameplay/flow/GameManager.h"

#include "platform/text/Log.h"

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
    if (!money) Engine::Log::Warning("GameManager: no coin wallet is set; coins are not kept");
}

void GameManager::OnDestroy() {
    // Only the registered hub clears the slot, so destroying a duplicate leaves the first one in
    // place.
    if (InstanceSlot().Get() == this) InstanceSlot().Reset();
}

// Each raiser invokes its event only when it has subscribers; Event::Invoke with none is a no-op.
void GameManager::CallEventGameStart() { EventGameStart.Invoke(); }

void GameManager::CallEventLevelPrepare() {
    // Cleared before the events so that handlers preparing the level do not see the last one's
    // result.
    _gameOver = false;
    _levelStarted = false;
    EventPrepareLevel.Invoke();
    EventLevelPrepared.Invoke();
}

void GameManager::CallEventLevelPrepared() { EventLevelPrepared.Invoke(); }

void GameManager::CallEventStartLevel() {
    EventStartLevel.Invoke();
    // Set after the event, so EventStartLevel handlers run before the flag goes up.
    _levelStarted = true;
}

void GameManager::CallEventLevelComplete(bool showDebriefingWindow) {
    if (_gameOver) return;
    // Set before the event, so a handler that reports another result is turned away by the check
    // above.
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

void GameManager::CallEventShowDebriefingWindow() { EventShowDebriefingWindow.Invoke(); }

void GameManager::CallEventMoneyChange(std::int32_t value) {
    EventMoneyChange.Invoke(value);
    // Comes second so that its listeners run after those that handle the change itself.
    EventMoneyChanged.Invoke();
}

void GameManager::CallEventSetMoney(std::int32_t value) {
    EventSetMoney.Invoke(value);
    EventMoneyChanged.Invoke();
}

}  // namespace Scorvale
