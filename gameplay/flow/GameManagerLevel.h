#pragma once
// The game-flow module of a prepared and a started level, beside the hub in the start scene. A
// prepared level hides the transition cover and raises EventShowLevelingView (the leveling module
// takes it from there).
#include "gameplay/flow/FlowModule.h"

namespace Scorvale {

class GameManagerLevel : public FlowModule {
public:
    void PrepareLevel() {}
    void LevelPrepared();
    // The camera goes to the field's waiting view when a level is prepared, to the game view when
    // it starts.
    void OnStartLevel();

protected:
    void Subscribe(GameManager& hub) override;
    [[nodiscard]] const char* ModuleName() const override { return "GameManagerLevel"; }
};

}  // namespace Scorvale
