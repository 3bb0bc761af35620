#pragma once
// The design of one kind of block, shared by every block built from it.
#include <cstdint>
#include <vector>

#include "gameplay/field/BlockType.h"
#include "platform/math/Color.h"
#include "platform/content/DataAsset.h"
#include "platform/content/FieldTable.h"
#include "utilities/feedback/Feedback.h"

namespace Scorvale {

class BlockData : public Engine::DataAsset {
public:
    BlockType blockType = BlockType::Normal;
    // The block never loses hit points.
    bool isCantDestroy = false;
    // Added to the ball's damage at every hit.
    std::int32_t score = 1;
    // The opponent prefers blocks with a higher value.
    std::int32_t aiPriority = 0;
    // One colour per hit point: entry k shows while k + 1 hit points remain. At least one entry.
    std::vector<Engine::Color> healthMaterials;
    // Played with all its channels at every hit.
    Utilities::Feedback feedback;
    // Impulse (N s) a bouncer adds along the ball's flight.
    float bouncePower = 0;

    [[nodiscard]] bool IsBouncer() const { return blockType == BlockType::Bouncer; }

    static void DescribeFields(Engine::FieldTable<BlockData>& t) {
        t.Field("blockType", &BlockData::blockType)
            .Field("isCantDestroy", &BlockData::isCantDestroy)
            .Field("score", &BlockData::score)
            .Field("aiPriority", &BlockData::aiPriority)
            .Field("healthMaterials", &BlockData::healthMaterials)
            .Field("feedback", &BlockData::feedback)
            .Field("bouncePower", &BlockData::bouncePower);
    }
};

}  // namespace Scorvale
