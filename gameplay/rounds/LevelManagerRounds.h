#pragma once
// Turn order and the hand-off to the duel, on the round hub's object. At the level start the
// launcher is switched on and the player takes the first turn. A finished round goes to the duel
// as one BattleData, with the camera on the battle, after the game settings' battleStartDelay;
// when the battle completes (and the level goes on) the turn passes to the other side, the
// camera returns to the game and the HUD names the new turn.
#include <string>

#include "framework/inject/InjectTable.h"
#include "gameplay/rounds/RoundTurn.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"

namespace Scorvale {

class BattleMaster;
class GameManager;
class GameSettings;
class LevelManagerMaster;
class ShootMaster;

class LevelManagerRounds : public Engine::Component {
public:
    static constexpr float ROUND_TEXT_SECONDS = 2;

    void StartFirstRound();
    Engine::Routine RoundFinished();
    void OnBattleComplete();
    // The HUD's banner for a turn: "{0} Turn" with the turn's value name.
    [[nodiscard]] static std::string TurnText(RoundTurn turn);

    static void DescribeInjections(Hoxmire::InjectTable<LevelManagerRounds>& t);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Handle<GameManager> _gameManager;
    Engine::Handle<ShootMaster> _shootMaster;
    Engine::Handle<BattleMaster> _battleMaster;
    Engine::Handle<LevelManagerMaster> _levelManager;
    std::shared_ptr<GameSettings> _gameSettings;
    Engine::SubscriptionId _onStartLevel = 0, _onRoundFinished = 0, _onBattleComplete = 0;
};

}  // namespace Scorvale
