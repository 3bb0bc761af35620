#pragma once
// A catch zone at the bottom of the field: a ball that touches it is caught with the basket's hit
// kind (it must be Punch, Kick or PunchAndKick, or the round never finishes).
#include "framework/inject/InjectTable.h"
#include "gameplay/rounds/HitType.h"
#include "platform/physics/Collision.h"
#include "platform/core/Component.h"
#include "platform/content/FieldTable.h"
#include "platform/core/Handle.h"

namespace Scorvale {

class LevelManagerMaster;

class Basket : public Engine::Component, public Engine::CollisionListener {
public:
    HitType hitType = HitType::Punch;

    void OnCollisionEnter(const Engine::Collision& collision) override;
    // The catch sound and the pooled "ball_destroy" at the ball's position.
    void PlayerEffects(Engine::Transform& ball);

    static void DescribeFields(Engine::FieldTable<Basket>& t) { t.Field("hitType", &Basket::hitType); }
    static void DescribeInjections(Hoxmire::InjectTable<Basket>& t);

protected:
    void Awake() override;

private:
    Engine::Handle<LevelManagerMaster> _levelManager;
};

}  // namespace Scorvale
