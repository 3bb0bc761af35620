#include "platform/motion/TaskDelay.h"

#include <memory>

#include "platform/motion/TaskLoop.h"

namespace Engine {

namespace {

struct WaitAwaiter {
    TaskLoop::Clock clock;
    double seconds;
    CancellationToken token;
    std::shared_ptr<TaskLoop::Wait> wait;

    bool await_ready() const noexcept { return token.IsCancellationRequested(); }
    void await_suspend(std::coroutine_handle<> h) {
        wait = std::make_shared<TaskLoop::Wait>();
        wait->handle = h;
        wait->clock = clock;
        wait->seconds = seconds;
        TaskLoop::Current().Begin(wait, token);
    }
    void await_resume() const {
        if (!wait || wait->canceled) throw OperationCanceled();
    }
};

}  // namespace

Task<void> Delay(float seconds, CancellationToken token) {
    // A named awaiter: g++ 12 mishandles non-trivial temporaries inside co_await.
    WaitAwaiter awaiter{TaskLoop::Clock::Scaled, seconds, std::move(token), nullptr};
    co_await awaiter;
}

Task<void> DelayRealtime(float seconds, CancellationToken token) {
    // A named awaiter: g++ 12 mishandles non-trivial temporaries inside co_await.
    WaitAwaiter awaiter{TaskLoop::Clock::Real, seconds, std::move(token), nullptr};
    co_await awaiter;
}

Task<void> NextFrameAsync(CancellationToken token) {
    // A named awaiter: g++ 12 mishandles non-trivial temporaries inside co_await.
    WaitAwaiter awaiter{TaskLoop::Clock::Frame, 0, std::move(token), nullptr};
    co_await awaiter;
}

}  // namespace Engine

