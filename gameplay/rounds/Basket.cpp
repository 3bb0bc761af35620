/*
 * Ends a ball's flight on contact: the effects play, the ball is destroyed, and its index goes to
 * the level manager with the basket's hit kind.
 */
#include "gameplay/rounds/Basket.h"

#include "gameplay/shooter/Ball.h"
#include "gameplay/GameplayHooks.h"
#include "gameplay/LevelInject.h"
#include "gameplay/rounds/LevelManagerMaster.h"
#include "platform/core/SceneObject.h"

namespace Scorvale {

void Basket::DescribeInjections(Hoxmire::InjectTable<Basket>& t) {
    t.Field<LevelManagerMaster>(&Basket::_levelManager);
}

void Basket::Awake() { InjectLevel(this, "Basket"); }

void Basket::OnCollisionEnter(const Engine::Collision& collision) {
    Ball* ball = Ball::From(collision);
    // Only balls reach the baskets; anything else that falls in is left alone.
    if (!ball || !ball->IsAlive()) return;
    // Read before Destroy, like the position for the effects, so the report below does not need
    // the ball any more.
    const int index = ball->BallIndex();
    PlayerEffects(ball->GetTransform());
    Engine::Destroy(&ball->GetSceneObject());
    if (_levelManager) _levelManager->CallEventBallCatch(index, hitType);
}

void Basket::PlayerEffects(Engine::Transform& ball) {
    // A hook that is not set only costs its effect and a warning; the catch still goes on.
    if (GameplayHooks::playSound)
        GameplayHooks::playSound("poof", 1);
    else
        GameplayHooks::WarnMissing("playSound");
    if (GameplayHooks::spawnAt)
        GameplayHooks::spawnAt("ball_destroy", ball.Position());
    else
        GameplayHooks::WarnMissing("spawnAt");
}

}  // namespace Scorvale
