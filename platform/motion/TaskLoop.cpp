#include "platform/motion/TaskLoop.h"

#include <algorithm>
#include <string>

#include "platform/text/Log.h"

namespace Engine {

namespace {
// Rounds of cancellation at shutdown before the remaining waits are abandoned.
constexpr int ShutdownRounds = 64;
// Summed float frame deltas may fall a hair short of the exact sum.
constexpr double TimeTolerance = 1e-6;
}  // namespace

TaskLoop& TaskLoop::Current() { return Of(Runtime::Current()); }

TaskLoop& TaskLoop::Of(Runtime& runtime) {
    if (TaskLoop* loop = runtime.FindSystem<TaskLoop>()) return *loop;
    return runtime.AdoptSystem(std::make_unique<TaskLoop>(runtime));
}

TaskLoop::~TaskLoop() = default;

void TaskLoop::Begin(const std::shared_ptr<Wait>& wait, const CancellationToken& token) {
    wait->frame = _runtime.GetTime().frameCount;
    _waits.push_back(wait);
    std::weak_ptr<Wait> weak = wait;
    wait->registration = token.Register([weak] {
        if (auto w = weak.lock()) End(*w, true);
    });
}

std::size_t TaskLoop::PendingCount() const {
    return static_cast<std::size_t>(std::count_if(_waits.begin(), _waits.end(), [](const auto& w) { return !w->done; }));
}

void TaskLoop::End(Wait& wait, bool canceled) {
    if (wait.done) return;
    wait.done = true;
    wait.canceled = canceled;
    // The registration is dropped with the wait itself: Reset here could run inside Cancel.
    Runtime::Guard("task", [h = wait.handle] { h.resume(); });
}

void TaskLoop::OnUpdate() {
    const TimeState& time = _runtime.GetTime();
    // Waits begun while resuming join the list and start counting next frame.
    const std::vector<std::shared_ptr<Wait>> snapshot = _waits;
    for (const auto& w : snapshot) {
        if (w->done || w->frame >= time.frameCount) continue;
        bool due = false;
        switch (w->clock) {
            case Clock::Frame: due = true; break;
            case Clock::Scaled: w->elapsed += time.deltaTime; break;
            case Clock::Real: w->elapsed += time.unscaledDeltaTime; break;
        }
        if (!due) due = w->elapsed + TimeTolerance >= w->seconds;
        if (due) End(*w, false);
    }
    std::erase_if(_waits, [](const auto& w) { return w->done; });
}

void TaskLoop::OnRuntimeShutdown() {
    for (int round = 0; round < ShutdownRounds; ++round) {
        const std::vector<std::shared_ptr<Wait>> snapshot = _waits;
        bool any = false;
        for (const auto& w : snapshot) {
            if (w->done) continue;
            any = true;
            End(*w, true);
        }
        std::erase_if(_waits, [](const auto& w) { return w->done; });
        if (!any) return;
    }
    if (!_waits.empty())
        Log::Warning("tasks: " + std::to_string(_waits.size()) + " waits still pending at shutdown were abandoned");
    _waits.clear();
}

}  // namespace Engine
