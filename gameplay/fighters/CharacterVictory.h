#pragma once
// When the level ends, the fighter still standing turns its model towards the camera over a
// second and celebrates ("victory" at 0.3 of its speed).
#include "framework/inject/InjectTable.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"

namespace Scorvale {

class CharacterMaster;
class GameManager;

class CharacterVictory : public Engine::Component {
public:
    static constexpr float TURN_DURATION = 1;
    static constexpr float VICTORY_SPEED = 0.3f;

    void OnLevelComplete(bool showDebriefingWindow);
    void OntLevelFailed();
    void Victory();

    static void DescribeInjections(Hoxmire::InjectTable<CharacterVictory>& t);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Handle<GameManager> _gameManager;
    Engine::Handle<CharacterMaster> _characterMaster;
    Engine::SubscriptionId _onComplete = 0, _onFailed = 0;
};

}  // namespace Scorvale
