#pragma once
// On a preview copy of a block's collider: the copy goes when the block it copies is destroyed,
// so the preview stops seeing a block from the hit that destroys it.
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"

namespace Scorvale {

class BlockMaster;

class BlockDestroyDuplicate : public Engine::Component {
public:
    // Ties this copy to the block it copies (null unties it).
    void SetOriginal(BlockMaster* blockMaster);
    [[nodiscard]] BlockMaster* Original() const { return _original.Get(); }

protected:
    void OnDestroy() override;

private:
    void Untie();
    Engine::Handle<BlockMaster> _original;
    Engine::SubscriptionId _onDestroyed = 0;
};

}  // namespace Scorvale
