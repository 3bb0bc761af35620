#pragma once
// The attacker's side of a battle: for each hit of the round, in ball order, the damage from the
// fighter's formula (the player's upgrades or the opponent's level stats), a technique for its
// kind and damage, a walk to the technique's distance, the strike, and the damage spread over
// the strike's impact events. When every hit is played the battle completes after the game
// settings' battleFinishDelay.
//
// Once the opponent is dead the attack stops: impacts change nothing and no further hit starts
// (the level ends through the death). The hit that killed still reports completion when it was
// the round's last.
#include <memory>
#include <vector>

#include "framework/inject/InjectTable.h"
#include "gameplay/difficulty/LevelStats.h"
#include "gameplay/fighters/AttackBodyPart.h"
#include "gameplay/rounds/BattleData.h"
#include "platform/content/FieldTable.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"
#include "platform/math/Vector3.h"

namespace Scorvale {

class BattleMaster;
class CharacterMaster;
class FightData;
class GameManager;
class GameSettings;
struct FightTechnique;

struct AttackBodyPartRef {
    AttackBodyPart attackBodyPart = AttackBodyPart::RightHand;
    Engine::Handle<Engine::SceneObject> transform;

    static void DescribeFields(Engine::FieldTable<AttackBodyPartRef>& t) {
        t.Field("attackBodyPart", &AttackBodyPartRef::attackBodyPart).Field("transform", &AttackBodyPartRef::transform);
    }
};

class CharacterAttack : public Engine::Component {
public:
    static constexpr float STANCE_DELAY = 1;

    std::vector<AttackBodyPartRef> attackBodyPartRefs;

    void Attack(const BattleData& battleData);
    void Hit(AttackBodyPart attackBodyPart);
    void StartNextHit();
    [[nodiscard]] int GetDamage() const;
    [[nodiscard]] Engine::Vector3 GetHitPosition(AttackBodyPart attackBodyPart) const;
    [[nodiscard]] CharacterMaster* Opponent();
    // The hit being played (-1 before the first).
    [[nodiscard]] int HitIndex() const { return _hitIndex; }

    static void DescribeFields(Engine::FieldTable<CharacterAttack>& t) {
        t.Field("attackBodyPartRefs", &CharacterAttack::attackBodyPartRefs);
    }
    static void DescribeInjections(Hoxmire::InjectTable<CharacterAttack>& t);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    Engine::Routine ChangeAnimation();
    void Strike();
    [[nodiscard]] float BattleFinishDelay() const;

    Engine::Handle<BattleMaster> _battleMaster;
    Engine::Handle<GameManager> _gameManager;
    Engine::Handle<CharacterMaster> _characterMaster;
    Engine::Handle<CharacterMaster> _opponent;
    std::shared_ptr<GameSettings> _gameSettings;
    std::shared_ptr<FightData> _fightData;
    LevelStats _levelStats;
    BattleData _battleData;
    int _hitIndex = -1;
    std::shared_ptr<HitData> _lastHitData;
    const FightTechnique* _fightTechnique = nullptr;
    int _hitDamage = 0;
    int _hitsCompleted = 0;
    Engine::SubscriptionId _onAttack = 0, _onHit = 0, _onStartLevel = 0;
};

}  // namespace Scorvale
