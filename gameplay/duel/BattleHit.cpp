/*
 * Relays a started battle to one attacker: the hub's start event, heard only while enabled, goes
 * to the first listed fighter whose isPlayer flag fits the round's turn.
 */
#include "gameplay/duel/BattleHit.h"

#include "gameplay/duel/BattleMaster.h"
#include "gameplay/fighters/CharacterMaster.h"
#include "gameplay/progression/CharacterData.h"

namespace Scorvale {

void BattleHit::Awake() { _battleMaster = Engine::Handle<BattleMaster>(GetComponent<BattleMaster>()); }

void BattleHit::OnEnable() {
    if (BattleMaster* hub = _battleMaster.Get())
        _onStart = hub->EventStartBattle.Subscribe([this](const BattleData& d) { StartBattle(d); });
}

void BattleHit::OnDisable() {
    if (BattleMaster* hub = _battleMaster.Get()) hub->EventStartBattle.Unsubscribe(_onStart);
    _onStart = 0;
}

void BattleHit::StartBattle(const BattleData& data) {
    BattleMaster* hub = _battleMaster.Get();
    if (!hub) return;
    // Every turn other than Player selects the non-player fighter. The return after the first
    // match keeps a second fighter from answering.
    const bool playerTurn = data.roundTurn == RoundTurn::Player;
    for (const auto& character : hub->Characters())
        if (character && character->data && character->data->isPlayer == playerTurn) {
            character->CallEventAttack(data);
            return;
        }
}

}  // namespace Scorvale
