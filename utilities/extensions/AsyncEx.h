#pragma once
// The awaited delay of the game's effects.
#include "platform/motion/CancellationToken.h"
#include "platform/motion/Task.h"

namespace Scorvale::Utilities {

class AsyncEx {
public:
    AsyncEx() = delete;

    // Completes after `duration` seconds of scaled time, advanced at the per-frame update
    // (faster while the time scale is raised, never while it is 0). Cancelling the token ends
    // the wait with Engine::OperationCanceled in the awaiting code (at once when it already is).
    static Engine::Task<void> Delay(float duration, Engine::CancellationToken token = {});
};

}  // namespace Scorvale::Utilities
