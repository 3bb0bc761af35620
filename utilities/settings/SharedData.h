#pragma once
// Run-wide state: created once by the start-up object and registered in the injection container,
// so any component can have it injected.
#include "utilities/settings/RoundData.h"

namespace Scorvale::Utilities {

class SharedData {
public:
    // Set by the game-over flow when the player restarts a lost level.
    bool levelRestarted = false;
    RoundData roundData;

    void Reset() {
        levelRestarted = false;
        roundData.Reset();
    }
};

}  // namespace Scorvale::Utilities
