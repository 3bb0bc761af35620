/*
 * Passes a hit on to the round hub as a reset request, if the hub's flag permits one.
 */
#include "gameplay/field/BlockResetField.h"

#include "gameplay/LevelInject.h"
#include "gameplay/rounds/LevelManagerMaster.h"

namespace Scorvale {

void BlockResetField::DescribeInjections(Hoxmire::InjectTable<BlockResetField>& t) {
    t.Field<LevelManagerMaster>(&BlockResetField::_levelManager);
}

void BlockResetField::Awake() {
    BlockBehaviour::Awake();
    InjectLevel(this, "BlockResetField");
}

void BlockResetField::OnBlockCollision(const Engine::Collision&) {
    if (!_levelManager || !_levelManager->IsCanResetField()) return;
    // The flag is cleared before the event goes out, so a contact during the reset cannot ask for
    // another.
    _levelManager->SetIsCanResetField(false);
    _levelManager->CallEventResetField();
}

}  // namespace Scorvale
