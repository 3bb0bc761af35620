/*
 * Moves the ball to the target block and turns its whole speed along that block's facing: velocity
 * (3, 4, 0) leaves at 5.
 */
#include "gameplay/field/BlockTeleport.h"

#include "gameplay/shooter/Ball.h"
#include "gameplay/field/BlockMaster.h"
#include "platform/text/Log.h"

namespace Scorvale {

void BlockTeleport::OnBlockCollision(const Engine::Collision& collision) {
    Ball* ball = Ball::From(collision);
    if (!ball) return;
    if (!targetBlock) {
        Engine::Log::Error("BlockTeleport '" + Name() + "': no target block");
        return;
    }
    Engine::SceneObject* trail = ball->Trail();
    if (trail) trail->SetActive(false);
    // The target's collider is switched off before the ball is placed, or the ball could strike it
    // on arrival.
    targetBlock->CallEventDisableCollider(1);
    const Engine::Vector3 facing = targetBlock->Facing();
    ball->GetTransform().SetPosition(targetBlock->GetTransform().Position() + facing * offset);
    if (Engine::Rigidbody* body = ball->Body()) body->SetVelocity(facing * body->Velocity().Magnitude());
    if (trail) trail->SetActive(true);
}

}  // namespace Scorvale
