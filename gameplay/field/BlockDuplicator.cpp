/*
 * Copies the ball that hits the block, mirrors the copy's sideways velocity and hands it to the
 * round hub under a new index. _isDisabled shuts out further contacts from the accepted hit until
 * ReArm ends, or until OnDisable cuts the wait short. Copies still without a collider stay in
 * _waiting, so that either path can switch them on.
 */
#include "gameplay/field/BlockDuplicator.h"

#include <string>

#include "framework/debug/HoxDebug.h"
#include "gameplay/shooter/Ball.h"
#include "gameplay/LevelInject.h"
#include "gameplay/rounds/LevelManagerMaster.h"
#include "platform/content/Instantiate.h"

namespace Scorvale {

void BlockDuplicator::DescribeInjections(Hoxmire::InjectTable<BlockDuplicator>& t) {
    t.Field<LevelManagerMaster>(&BlockDuplicator::_levelManager);
}

void BlockDuplicator::Awake() {
    BlockBehaviour::Awake();
    InjectLevel(this, "BlockDuplicator");
}

void BlockDuplicator::OnDisable() {
    BlockBehaviour::OnDisable();
    // The re-arm routine stops with the component; a block switched off and on is armed again,
    // and the copies it was to switch on get their collider now.
    _isDisabled = false;
    for (const auto& clone : _waiting)
        if (clone)
            if (Engine::Collider* c = clone->GetCollider()) c->SetEnabled(true);
    _waiting.clear();
}

void BlockDuplicator::OnBlockCollision(const Engine::Collision& collision) {
    if (_isDisabled) return;
    Ball* ball = Ball::From(collision);
    if (!ball || !_levelManager) return;
    _isDisabled = true;
    Engine::Transform& t = ball->GetTransform();
    Ball* clone = Engine::Instantiate(ball, nullptr, false);
    if (!clone) {
        // A failed copy starts no ReArm, so the flag is cleared here or the block would stay shut.
        _isDisabled = false;
        return;
    }
    clone->GetTransform().SetPosition(t.Position());
    clone->GetTransform().SetRotation(t.Rotation());
    // The copy has no parent, so its local scale takes the ball's world scale: 0.5 under a parent
    // of 2 becomes 1.
    clone->GetTransform().SetLocalScale(t.LossyScale());
    if (Engine::Collider* c = clone->GetCollider()) c->SetEnabled(false);
    if (Engine::Rigidbody* body = clone->Body()) {
        const Engine::Vector3 v = ball->Body() ? ball->Body()->Velocity() : Engine::Vector3::Zero();
        // Only x is flipped: (3, 4, 0) becomes (-3, 4, 0).
        body->SetVelocity({-v.x, v.y, v.z});
    }
    // Read before the ball is announced: with 2 entries in the list the copy gets index 2.
    const int index = static_cast<int>(_levelManager->HitsData().size());
    clone->SetBallIndex(index);
    _levelManager->CallEventAddBall(clone);
    _waiting.emplace_back(clone);
    StartRoutine(ReArm(Engine::Handle<Ball>(clone)));
    Hoxmire::HoxDebug::Log("BlockDuplicator: ball index = " + std::to_string(index));
}

Engine::Routine BlockDuplicator::ReArm(Engine::Handle<Ball> clone) {
    co_await Engine::WaitForSeconds{0.1f};
    if (clone)
        if (Engine::Collider* c = clone->GetCollider()) c->SetEnabled(true);
    std::erase_if(_waiting, [&clone](const Engine::Handle<Ball>& h) { return !h || h.Get() == clone.Get(); });
    _isDisabled = false;
}

}  // namespace Scorvale
