#pragma once
// The game-flow module of a prepared and a started level, beside the hub in the start scene. A
// prepared level raises the hub's EventShowLevelingView (the leveling module takes it from
// there). The transition cover, the camera rig and the analytics it also drives belong to
// screens and services this build does not carry yet; their steps are left out.
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"

namespace Scorvale {

class GameManager;

class GameManagerLevel : public Engine::Component {
public:
    void PrepareLevel() {}
    void LevelPrepared();
    void OnStartLevel() {}

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Handle<GameManager> _gameManager;
    Engine::SubscriptionId _onPrepare = 0, _onPrepared = 0, _onStart = 0;
};

}  // namespace Scorvale
