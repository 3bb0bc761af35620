#pragma once
// Awaited waits driven by the frame loop (see TaskLoop for the timing contract). Each throws
// OperationCanceled into the awaiting code when its token is cancelled (at once when it already
// is).
#include "platform/motion/CancellationToken.h"
#include "platform/motion/Task.h"

namespace Engine {

// Seconds of scaled game time: faster while the time scale is raised, stopped while it is 0.
Task<void> Delay(float seconds, CancellationToken token = {});
// Seconds of real time, whatever the time scale.
Task<void> DelayRealtime(float seconds, CancellationToken token = {});
// Until the next frame's update.
Task<void> NextFrameAsync(CancellationToken token = {});

}  // namespace Engine
