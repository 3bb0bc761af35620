/*
 * Casts two opposite rays from the block and raises EventDamage on the hub of each block they hit,
 * credited to the ball. OnBlockCollision takes the line from the hub's Facing, CastBeam deals the
 * damage and finds where the visible beam ends, and FireBeam only draws it. Both casts fill the
 * same _hits buffer, so one cast's results must be used up before the next.
 */
#include "gameplay/field/BlockLaser.h"

#include "gameplay/shooter/Ball.h"
#include "gameplay/field/BlockCollisions.h"
#include "gameplay/field/BlockMaster.h"
#include "gameplay/GameplayHooks.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/motion/Tween.h"

namespace Scorvale {

void BlockLaser::OnBlockCollision(const Engine::Collision& collision) {
    Ball* ball = Ball::From(collision);
    const Engine::Vector3 origin = GetTransform().Position() + RAY_OFFSET;
    const Engine::Vector3 d = _blockMaster->Facing();
    for (const Engine::Vector3 direction : {d, -d}) {
        Engine::Vector3 end;
        if (CastBeam(origin, direction, ball, end)) FireBeam(end);
    }
}

bool BlockLaser::CastBeam(Engine::Vector3 origin, Engine::Vector3 direction, Ball* ball, Engine::Vector3& end) {
    Engine::PhysicsScene& world = Engine::Physics::GetPhysicsScene(GetSceneObject().GetScene());
    // The size of _hits caps a cast at 20 hits.
    const int count = world.RaycastNonAlloc(origin, direction, _hits, RAY_DISTANCE, TARGET_MASK);
    if (count <= 0) return false;
    // Hits come nearest first: the first wall is where the beam stops showing.
    end = origin + direction.Normalized() * RAY_DISTANCE;
    bool wallFound = false;
    // Finding a wall does not end the loop: with a block at 2, a wall at 3 and a block at 5, both
    // blocks take the hit and the beam is drawn to 3.
    for (int i = 0; i < count; ++i) {
        Engine::Collider* collider = _hits[static_cast<std::size_t>(i)].collider;
        if (!collider || !collider->IsAlive()) continue;
        Engine::SceneObject& object = collider->GetSceneObject();
        if (auto* block = object.GetComponent<BlockCollisions>()) {
            if (BlockMaster* master = block->GetBlockMaster(); master && ball) master->CallEventDamage(ball);
        } else if (!wallFound && object.CompareTag("Wall")) {
            end = _hits[static_cast<std::size_t>(i)].point;
            wallFound = true;
        }
    }
    return true;
}

void BlockLaser::FireBeam(Engine::Vector3 end) {
    if (!GameplayHooks::spawnAttached) {
        GameplayHooks::WarnMissing("spawnAttached");
        return;
    }
    GameplayHooks::spawnAttached("block_laser", GetTransform(), [end](Engine::SceneObject* beam) {
        if (!beam) return;
        Engine::Transform& t = beam->GetTransform();
        // The beam is turned while it is still at its starting place; once moved onto the end
        // point it would have no direction left to face.
        t.LookAt(end);
        Engine::Tween::Move(t, end, 0.1f);
    });
}

}  // namespace Scorvale
