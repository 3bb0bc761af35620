#pragma once
// Teleport: sends the ball out of the paired block along that block's facing, at the speed it had.
#include "gameplay/field/BlockBehaviour.h"
#include "platform/content/FieldTable.h"

namespace Scorvale {

class BlockTeleport : public BlockBehaviour {
public:
    // Distance in front of the target where the ball reappears.
    float offset = 0.2f;
    Engine::Handle<BlockMaster> targetBlock;

    [[nodiscard]] BlockType Kind() const override { return BlockType::Teleport; }

    static void DescribeFields(Engine::FieldTable<BlockTeleport>& t) {
        t.Field("offset", &BlockTeleport::offset).Field("targetBlock", &BlockTeleport::targetBlock);
    }

protected:
    void OnBlockCollision(const Engine::Collision& collision) override;
};

}  // namespace Scorvale
