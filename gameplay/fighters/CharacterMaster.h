#pragma once
// The fighter hub: its data asset, its model and the events through which the duel and the
// fighter's own components talk (animation, damage, death, attack, impacts, skins). A duel
// fighter joins the level's battle hub when it is created; a preview fighter does not.
#include <memory>
#include <string>

#include "framework/inject/InjectTable.h"
#include "gameplay/fighters/AttackBodyPart.h"
#include "gameplay/progression/CharacterData.h"
#include "gameplay/rounds/BattleData.h"
#include "platform/content/FieldTable.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"

namespace Scorvale {

class BattleMaster;

class CharacterMaster : public Engine::Component {
public:
    bool previewCharacter = false;
    std::shared_ptr<CharacterData> data;
    Engine::Handle<Engine::SceneObject> model;

    [[nodiscard]] bool IsAttacking() const { return _isAttacking; }
    [[nodiscard]] bool IsDead() const { return _isDead; }
    void SetIsDead(bool value) { _isDead = value; }
    [[nodiscard]] CharacterMaster* Target() const { return _target.Get(); }
    void SetTarget(CharacterMaster* aTarget) { _target = Engine::Handle<CharacterMaster>(aTarget); }

    Engine::Event<const std::string&, float> EventPlayAnimation;
    Engine::Event<const std::string&, const std::string&, float> EventPlayAnimationSequence;
    Engine::Event<float> EventUpdateAnimationSpeed;
    Engine::Event<> EventDie;
    Engine::Event<int> EventDamage;
    Engine::Event<int> EventHeal;
    Engine::Event<const BattleData&> EventAttack;
    Engine::Event<AttackBodyPart> EventHit;
    Engine::Event<> EventUpdateSkin;

    // A speed of -1 (or anything not above 0) is the clip's own speed.
    void CallEventPlayAnimation(const std::string& animationName, float speed);
    void CallEventPlayAnimationSequence(const std::string& animation1Name, const std::string& animation2Name, float speed);
    void CallEventUpdateAnimationSpeed(float speed);
    // isDead on, then EventDie.
    void CallEventDie();
    void CallEventDamage(int value);
    void CallEventHeal(int value);
    void CallEventAttack(const BattleData& battleData);
    void CallEventHit(AttackBodyPart attackBodyPart);
    void CallEventUpdateSkin();

    static void DescribeFields(Engine::FieldTable<CharacterMaster>& t) {
        t.Field("previewCharacter", &CharacterMaster::previewCharacter)
            .Field("data", &CharacterMaster::data)
            .Field("model", &CharacterMaster::model);
    }
    static void DescribeInjections(Hoxmire::InjectTable<CharacterMaster>& t);

protected:
    void Awake() override;

private:
    Engine::Handle<BattleMaster> _battleMaster;
    Engine::Handle<CharacterMaster> _target;
    bool _isAttacking = false;
    bool _isDead = false;
};

}  // namespace Scorvale
