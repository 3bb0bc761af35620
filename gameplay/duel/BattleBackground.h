#pragma once
// Puts the level's battle background under this object on its first frame: the entry of the
// backgrounds library for the displayed level, in place of the placeholder child. An entry
// without a reference (or a level no entry covers) leaves the place empty.
#include "platform/core/Component.h"

namespace Scorvale {

class BattleBackground : public Engine::Component {
protected:
    void Start() override;
};

}  // namespace Scorvale
