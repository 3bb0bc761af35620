#pragma once
// Duplicator: each hit adds a mirrored copy of the ball to the round, then the block re-arms
// 0.1 s later.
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
};

}  // namespace Scorvale
