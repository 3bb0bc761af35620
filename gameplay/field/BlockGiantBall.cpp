/*
 * Doubles the ball's local scale at each contact, so three hits make it eight times its first
 * scale.
 */
#include "gameplay/field/BlockGiantBall.h"

#include "gameplay/shooter/Ball.h"

namespace Scorvale {

void BlockGiantBall::OnBlockCollision(const Engine::Collision& collision) {
    Ball* ball = Ball::From(collision);
    if (!ball) return;
    Engine::Transform& t = ball->GetTransform();
    t.SetLocalScale(t.LocalScale() * 2.0f);
}

}  // namespace Scorvale
