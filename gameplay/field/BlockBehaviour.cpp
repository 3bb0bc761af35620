/*
 * Connects a special block to the collision event of the BlockMaster on its own object.
 */
#include "gameplay/field/BlockBehaviour.h"

#include "gameplay/field/BlockMaster.h"
#include "platform/core/SceneObject.h"

namespace Scorvale {

void BlockBehaviour::Awake() { _blockMaster = Engine::Handle<BlockMaster>(GetComponent<BlockMaster>()); }

void BlockBehaviour::OnEnable() {
    if (!_blockMaster) return;
    _onCollision = _blockMaster->EventCollision.Subscribe([this](const Engine::Collision& c) {
        // The kind is compared at each event, so a change of data counts without subscribing
        // again.
        if (_blockMaster->data && _blockMaster->data->blockType == Kind()) OnBlockCollision(c);
    });
}

void BlockBehaviour::OnDisable() {
    if (_blockMaster) _blockMaster->EventCollision.Unsubscribe(_onCollision);
}

}  // namespace Scorvale
