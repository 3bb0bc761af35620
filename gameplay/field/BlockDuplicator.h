#pragma once
// Duplicator: each hit adds a mirrored copy of the ball to the round, then the block re-arms
// 0.1 s later. The copy's collider is off until then; a block switched off or destroyed before
// (its routine stops with it) switches it on at once, so no copy is left without one, unable to
// be caught.
#include <vector>

#include "framework/inject/InjectTable.h"
#include "gameplay/field/BlockBehaviour.h"

namespace Scorvale {

class Ball;
class LevelManagerMaster;

class BlockDuplicator : public BlockBehaviour {
public:
    [[nodiscard]] BlockType Kind() const override { return BlockType::Duplicator; }
    [[nodiscard]] bool IsDisabled() const { return _isDisabled; }

    static void DescribeInjections(Hoxmire::InjectTable<BlockDuplicator>& t);

protected:
    void Awake() override;
    void OnDisable() override;
    void OnBlockCollision(const Engine::Collision& collision) override;

private:
    Engine::Routine ReArm(Engine::Handle<Ball> clone);

    Engine::Handle<LevelManagerMaster> _levelManager;
    bool _isDisabled = false;
    std::vector<Engine::Handle<Ball>> _waiting;  // copies whose collider is still off
};

}  // namespace Scorvale
