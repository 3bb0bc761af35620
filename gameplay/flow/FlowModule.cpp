#include "gameplay/flow/FlowModule.h"

#include <string>

#include "platform/text/Log.h"

namespace Scorvale {

void FlowModule::Awake() { _gameManager = Engine::Handle<GameManager>(GameManager::Instance()); }

void FlowModule::OnEnable() {
    if (!_gameManager) _gameManager = Engine::Handle<GameManager>(GameManager::Instance());
    GameManager* hub = _gameManager.Get();
    if (!hub) {
        Engine::Log::Error(std::string(ModuleName()) + ": there is no GameManager; this part of the game flow is off");
        return;
    }
    Subscribe(*hub);
}

void FlowModule::OnDisable() {
    // The hub may already be gone (the start scene unloading): its events went with it.
    if (_gameManager) Unfollow();
    _unsubscribe.clear();
}

void FlowModule::Unfollow() {
    for (auto& undo : _unsubscribe) undo();
    _unsubscribe.clear();
}

}  // namespace Scorvale
