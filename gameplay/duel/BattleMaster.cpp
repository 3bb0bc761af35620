/*
 * Makes the hub reachable for the game flow as soon as it wakes and collects the fighters among
 * which attackers look up their target.
 */
#include "gameplay/duel/BattleMaster.h"

#include "gameplay/LevelInject.h"
#include "gameplay/fighters/CharacterMaster.h"
#include "gameplay/flow/GameManager.h"

namespace Scorvale {

void BattleMaster::DescribeInjections(Hoxmire::InjectTable<BattleMaster>& t) {
    t.Field<GameManager>(&BattleMaster::_gameManager);
}

void BattleMaster::Awake() {
    InjectLevel(this, "BattleMaster");
    // The singleton steps in when injection left the handle empty.
    GameManager* flow = _gameManager ? _gameManager.Get() : GameManager::Instance();
    if (flow) flow->battleMaster = Engine::Handle<BattleMaster>(this);
}

void BattleMaster::AddCharacter(CharacterMaster* character) {
    if (character) _characters.emplace_back(character);
}

}  // namespace Scorvale
