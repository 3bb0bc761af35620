/*
 * Answers a ball's touch with an impulse along the velocity it has at the frame's end.
 */
#include "gameplay/field/BlockBouncer.h"

#include "gameplay/shooter/Ball.h"
#include "gameplay/field/BlockMaster.h"

namespace Scorvale {

void BlockBouncer::OnBlockCollision(const Engine::Collision& collision) {
    Ball* ball = Ball::From(collision);
    if (!ball) return;
    StartRoutine(PushAtEndOfFrame(Engine::Handle<Ball>(ball)));
}

Engine::Routine BlockBouncer::PushAtEndOfFrame(Engine::Handle<Ball> ball) {
    co_await Engine::WaitForEndOfFrame{};
    // Ball or hub may have vanished during the wait.
    if (!ball || !_blockMaster) co_return;
    Engine::Rigidbody* body = ball->Body();
    if (!body) co_return;
    const Engine::Vector3 v = body->Velocity();
    const float speed = v.Magnitude();
    // A nearly resting ball gets no push. Velocity (3, 4, 0) has speed 5, so power 10 gives (6, 8,
    // 0).
    const Engine::Vector3 direction = speed > 0.00001f ? v / speed : Engine::Vector3::Zero();
    body->AddForce(direction * _blockMaster->data->bouncePower, Engine::ForceMode::Impulse);
}

}  // namespace Scorvale
