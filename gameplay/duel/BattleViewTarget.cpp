/*
 * Follows the mean of both x positions: 2 and 6 give 4. Without either fighter it stays put.
 */
#include "gameplay/duel/BattleViewTarget.h"

#include "platform/core/Transform.h"

namespace Scorvale {

void BattleViewTarget::LateUpdate() {
    if (!first || !second) return;
    Engine::Transform& t = GetTransform();
    Engine::Vector3 p = t.Position();
    p.x = (first->GetTransform().Position().x + second->GetTransform().Position().x) / 2;
    t.SetPosition(p);
}

}  // namespace Scorvale
