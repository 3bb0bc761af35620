/*
 * Reacts to the hub's death event by requesting the death animation and reporting the level's
 * result to the game manager in the same call, without waiting for the clip to end.
 */
#include "gameplay/fighters/CharacterDie.h"

#include "gameplay/LevelInject.h"
#include "gameplay/fighters/CharacterMaster.h"
#include "gameplay/flow/GameManager.h"
#include "gameplay/progression/CharacterData.h"

namespace Scorvale {

void CharacterDie::DescribeInjections(Hoxmire::InjectTable<CharacterDie>& t) {
    t.Field<GameManager>(&CharacterDie::_gameManager);
}

void CharacterDie::Awake() {
    InjectLevel(this, "CharacterDie");
    // Injection comes first; the global instance is used only when it supplied nothing.
    if (!_gameManager) _gameManager = Engine::Handle<GameManager>(GameManager::Instance());
    _characterMaster = Engine::Handle<CharacterMaster>(GetComponent<CharacterMaster>());
}

void CharacterDie::OnEnable() {
    if (CharacterMaster* hub = _characterMaster.Get()) _onDie = hub->EventDie.Subscribe([this] { Die(); });
}

void CharacterDie::OnDisable() {
    if (CharacterMaster* hub = _characterMaster.Get()) hub->EventDie.Unsubscribe(_onDie);
    _onDie = 0;
}

void CharacterDie::Die() {
    // The -1 asks for the clip's own speed. If the clips table has no "die" entry nothing plays,
    // but the level still ends.
    if (CharacterMaster* hub = _characterMaster.Get()) hub->CallEventPlayAnimation("die", -1);
    LevelComplete();
}

void CharacterDie::LevelComplete() {
    CharacterMaster* hub = _characterMaster.Get();
    GameManager* flow = _gameManager.Get();
    // Without character data the side is unknown, so no result is reported.
    if (!hub || !hub->data || !flow) return;
    if (hub->data->isPlayer)
        flow->CallEventLevelFailed();
    else
        flow->CallEventLevelComplete(true);
}

}  // namespace Scorvale
