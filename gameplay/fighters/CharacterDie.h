#pragma once
// A fighter's death ends the level: "die" plays, the player's death fails the level and the
// opponent's completes it (with the reward screen).
#include "framework/inject/InjectTable.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"

namespace Scorvale {

class CharacterMaster;
class GameManager;

class CharacterDie : public Engine::Component {
public:
    void Die();
    void LevelComplete();

    static void DescribeInjections(Hoxmire::InjectTable<CharacterDie>& t);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Handle<GameManager> _gameManager;
    Engine::Handle<CharacterMaster> _characterMaster;
    Engine::SubscriptionId _onDie = 0;
};

}  // namespace Scorvale
