/*
 * Joins a fighter to the level's battle hub and passes each call on to the matching event, so
 * callers and the fighter's components need not know each other. The raisers forward their
 * arguments unchecked and keep no state, except the death one, which also sets the flag behind
 * IsDead().
 */
#include "gameplay/fighters/CharacterMaster.h"

#include "gameplay/LevelInject.h"
#include "gameplay/duel/BattleMaster.h"
#include "gameplay/progression/CharacterData.h"

namespace Scorvale {

void CharacterMaster::DescribeInjections(Hoxmire::InjectTable<CharacterMaster>& t) {
    t.Field<BattleMaster>(&CharacterMaster::_battleMaster);
}

void CharacterMaster::Awake() {
    // A preview fighter leaves before the injection, so its battle hub handle is not filled and it
    // does not join a duel here.
    if (previewCharacter) return;
    InjectLevel(this, "CharacterMaster");
    if (BattleMaster* hub = _battleMaster.Get()) hub->AddCharacter(this);
}

void CharacterMaster::CallEventPlayAnimation(const std::string& animationName, float speed) {
    EventPlayAnimation.Invoke(animationName, speed);
}
void CharacterMaster::CallEventPlayAnimationSequence(const std::string& animation1Name,
                                                     const std::string& animation2Name, float speed) {
    EventPlayAnimationSequence.Invoke(animation1Name, animation2Name, speed);
}
void CharacterMaster::CallEventUpdateAnimationSpeed(float speed) { EventUpdateAnimationSpeed.Invoke(speed); }
void CharacterMaster::CallEventDie() {
    // Set before the event so that handlers of EventDie already read IsDead() as true.
    _isDead = true;
    EventDie.Invoke();
}
void CharacterMaster::CallEventDamage(int value) { EventDamage.Invoke(value); }
void CharacterMaster::CallEventHeal(int value) { EventHeal.Invoke(value); }
void CharacterMaster::CallEventAttack(const BattleData& battleData) { EventAttack.Invoke(battleData); }
void CharacterMaster::CallEventHit(AttackBodyPart attackBodyPart) { EventHit.Invoke(attackBodyPart); }
void CharacterMaster::CallEventUpdateSkin() { EventUpdateSkin.Invoke(); }

}  // namespace Scorvale
