/*
 * Finds the block's renderer, works out its facing and announces its destruction.
 */
#include "gameplay/field/BlockMaster.h"

#include "gameplay/rounds/GameStats.h"
#include "platform/text/Log.h"

namespace Scorvale {

void BlockMaster::Awake() {
    _meshRenderer = Engine::Handle<Engine::MeshRenderer>(GetComponentInChildren<Engine::MeshRenderer>(true));
    if (!data) Engine::Log::Error("BlockMaster '" + Name() + "': no block data");
}

void BlockMaster::CallEventDestroyed() {
    // The flag goes up before the event, so a listener that asks IsDestroyed during the call
    // already gets true.
    _isDestroyed = true;
    EventDestroyed.Invoke();
    GameStats::blocksDestroyed += 1;
}

Engine::Vector3 BlockMaster::Facing() const {
    const Engine::Transform& t = direction ? direction->GetTransform() : GetTransform();
    return t.Right().Normalized();
}

}  // namespace Scorvale
