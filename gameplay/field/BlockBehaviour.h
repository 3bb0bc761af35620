#pragma once
// The common part of the special blocks: each listens to its hub's collision event while enabled
// and acts only when the block design's kind is its own, so a design may carry several
// behaviours and its data picks the one that acts.
#include "gameplay/field/BlockType.h"
#include "platform/physics/Collision.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"

namespace Scorvale {

class BlockMaster;

class BlockBehaviour : public Engine::Component {
public:
    [[nodiscard]] virtual BlockType Kind() const = 0;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // A ball touched the block and the block's kind is Kind().
    virtual void OnBlockCollision(const Engine::Collision& collision) = 0;

    Engine::Handle<BlockMaster> _blockMaster;

private:
    Engine::SubscriptionId _onCollision = 0;
};

}  // namespace Scorvale
