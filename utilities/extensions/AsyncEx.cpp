/*
 * Hands the wait and its cancellation token straight to the engine's own delay.
 */
#include "utilities/extensions/AsyncEx.h"

#include "platform/motion/TaskDelay.h"

namespace Scorvale::Utilities {

Engine::Task<void> AsyncEx::Delay(float duration, Engine::CancellationToken token) {
    co_await Engine::Delay(duration, token);
}

}  // namespace Scorvale::Utilities
