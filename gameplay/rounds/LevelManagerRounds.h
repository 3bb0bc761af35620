#pragma once
// Turn order of the round hub, on the hub's object in the level scene. At the level start (the
// game manager's EventStartLevel) the first round begins: the launcher is switched on and the
// player takes the first turn. The hand-off of a finished round to the duel and the turns after
// it come with the battle.
#include "framework/inject/InjectTable.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"

namespace Scorvale {

class GameManager;
class LevelManagerMaster;
class ShootMaster;

class LevelManagerRounds : public Engine::Component {
public:
    void StartFirstRound();

    static void DescribeInjections(Hoxmire::InjectTable<LevelManagerRounds>& t);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Handle<GameManager> _gameManager;
    Engine::Handle<ShootMaster> _shootMaster;
    Engine::Handle<LevelManagerMaster> _levelManager;
    Engine::SubscriptionId _onStartLevel = 0;
};

}  // namespace Scorvale
