/*
 * Ties the copy's life to one hub through a single subscription to its EventDestroyed, which Untie
 * drops before each new tie and at the copy's own end.
 */
#include "gameplay/field/BlockDestroyDuplicate.h"

#include "gameplay/field/BlockMaster.h"
#include "platform/core/SceneObject.h"

namespace Scorvale {

void BlockDestroyDuplicate::SetOriginal(BlockMaster* blockMaster) {
    Untie();
    _original = Engine::Handle<BlockMaster>(blockMaster);
    if (!blockMaster) return;
    // A hub that is already destroyed gets no subscription; the copy goes right away.
    if (blockMaster->IsDestroyed()) {
        Engine::Destroy(&GetSceneObject());
        return;
    }
    _onDestroyed = blockMaster->EventDestroyed.Subscribe([this] {
        if (IsAlive()) Engine::Destroy(&GetSceneObject());
    });
}

void BlockDestroyDuplicate::Untie() {
    if (_original) _original->EventDestroyed.Unsubscribe(_onDestroyed);
    _original.Reset();
    _onDestroyed = 0;
}

void BlockDestroyDuplicate::OnDestroy() { Untie(); }

}  // namespace Scorvale
