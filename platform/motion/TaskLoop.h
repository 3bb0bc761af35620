#pragma once
// The frame-driven waits behind Delay, DelayRealtime and NextFrameAsync, one loop per runtime.
//
// - Waits advance in the update phase (FrameSystem::OnUpdate). A wait begun during frame N
//   counts the frame deltas from frame N + 1 on (so NextFrameAsync ends in the next frame's
//   update, and Delay(d) after the first frames whose summed scaled deltas reach d). Scaled
//   waits never end while the time scale is 0 (a wait of 0 or less ends in the next frame).
// - Cancelling a wait's token ends it at once (see CancellationTokenSource::Cancel).
// - At runtime shutdown every pending wait is cancelled, so their coroutines unwind and free
//   their frames; waits begun while unwinding are cancelled as well, for a bounded number of
//   rounds, after which the rest are abandoned with a warning.
#include <coroutine>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/motion/CancellationToken.h"
#include "platform/core/Runtime.h"

namespace Engine {

class TaskLoop final : public FrameSystem {
public:
    enum class Clock { Scaled, Real, Frame };

    struct Wait {
        std::coroutine_handle<> handle;
        Clock clock = Clock::Scaled;
        double seconds = 0;
        double elapsed = 0;
        std::uint64_t frame = 0;  // frame it began in
        bool done = false;
        bool canceled = false;
        CancellationRegistration registration;
    };

    static TaskLoop& Current();
    static TaskLoop& Of(Runtime& runtime);

    // Registers a wait for `handle` and hooks it to the token.
    void Begin(const std::shared_ptr<Wait>& wait, const CancellationToken& token);
    [[nodiscard]] std::size_t PendingCount() const;

    void OnUpdate() override;
    void OnRuntimeShutdown() override;

    explicit TaskLoop(Runtime& runtime) : _runtime(runtime) {}
    ~TaskLoop() override;

private:
    static void End(Wait& wait, bool canceled);
    Runtime& _runtime;
    std::vector<std::shared_ptr<Wait>> _waits;
};

}  // namespace Engine
