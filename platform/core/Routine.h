#pragma once
// Routines: C++20 coroutines owned by a component and resumed by the frame loop.
//
//   Engine::Routine Blink() {
//       co_await Engine::WaitForSeconds{0.5f};   // scaled time
//       co_await Engine::NextFrame{};
//       co_await OtherRoutine();                 // runs it, resumes when it ends
//   }
//   component.StartRoutine(Blink());
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace Engine {

struct NextFrame {};
// Seconds of scaled time; 0 or less still waits for the next frame.
struct WaitForSeconds {
    float seconds = 0;
};
// Seconds of real (unscaled) time.
struct WaitForSecondsRealtime {
    float seconds = 0;
};
// Checked once per frame from the next frame on.
struct WaitUntil {
    std::function<bool()> condition;
};
struct WaitWhile {
    std::function<bool()> condition;
};
// Resumes after the late callbacks of the current frame.
struct WaitForEndOfFrame {};

// Identifies a started routine; 0 is none.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

class Routine;

namespace Detail {
enum class WaitKind { None, NextFrame, Seconds, RealSeconds, Until, While, EndOfFrame, Child };

struct WaitState {
    WaitKind kind = WaitKind::None;
    double until = 0;  // time stamp for the two second waits
    std::uint64_t frame = 0;  // frame the wait began in
    std::function<bool()> condition;
    std::uint64_t child = 0;
};

struct RoutinePromise;
using RoutineCoroutine = std::coroutine_handle<RoutinePromise>;

// Implemented by the runtime's scheduler; lets awaiters record their wait.
void BeginWait(WaitState& state, WaitKind kind);
// Starts a nested routine under the same owner; returns its id, or 0 when it already finished.
std::uint64_t StartChild(RoutinePromise& parent, Routine child);

template <class W>
struct WaitAwaiter {
    RoutinePromise* promise;
    W wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(RoutineCoroutine) noexcept;
    void await_resume() const noexcept {}
};

struct ChildAwaiter {
    bool done;
    bool await_ready() const noexcept { return done; }
    void await_suspend(RoutineCoroutine) const noexcept {}
    void await_resume() const noexcept {}
};

struct RoutinePromise {
    WaitState wait;
    std::exception_ptr exception;
    std::uint64_t ownerId = 0;  // scheduler entry id

    Routine get_return_object();
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { exception = std::current_exception(); }

    WaitAwaiter<NextFrame> await_transform(NextFrame w) { return {this, w}; }
    WaitAwaiter<WaitForSeconds> await_transform(WaitForSeconds w) { return {this, w}; }
    WaitAwaiter<WaitForSecondsRealtime> await_transform(WaitForSecondsRealtime w) { return {this, w}; }
    WaitAwaiter<WaitUntil> await_transform(WaitUntil w) { return {this, std::move(w)}; }
    WaitAwaiter<WaitWhile> await_transform(WaitWhile w) { return {this, std::move(w)}; }
    WaitAwaiter<WaitForEndOfFrame> await_transform(WaitForEndOfFrame w) { return {this, w}; }
    ChildAwaiter await_transform(Routine child);
};
}  // namespace Detail

// A routine not yet started owns its coroutine frame; starting hands it to the scheduler.
class Routine {
public:
    using promise_type = Detail::RoutinePromise;
    Routine() = default;
    explicit Routine(Detail::RoutineCoroutine h) : _handle(h) {}
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (_handle) _handle.destroy();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (_handle) _handle.destroy();
    }
    [[nodiscard]] bool Valid() const { return static_cast<bool>(_handle); }
    Detail::RoutineCoroutine Release() { return std::exchange(_handle, {}); }

private:
    Detail::RoutineCoroutine _handle;
};

namespace Detail {
inline Routine RoutinePromise::get_return_object() { return Routine(RoutineCoroutine::from_promise(*this)); }
inline ChildAwaiter RoutinePromise::await_transform(Routine child) {
    const std::uint64_t id = StartChild(*this, std::move(child));
    if (id != 0) {
        BeginWait(wait, WaitKind::Child);
        wait.child = id;
    }
    return ChildAwaiter{id == 0};
}

void SetWaitSeconds(WaitState& state, float seconds, bool realTime);

template <class W>
void WaitAwaiter<W>::await_suspend(RoutineCoroutine) noexcept {
    if constexpr (std::is_same_v<W, NextFrame>) {
        BeginWait(promise->wait, WaitKind::NextFrame);
    } else if constexpr (std::is_same_v<W, WaitForSeconds>) {
        BeginWait(promise->wait, WaitKind::Seconds);
        SetWaitSeconds(promise->wait, wait.seconds, false);
    } else if constexpr (std::is_same_v<W, WaitForSecondsRealtime>) {
        BeginWait(promise->wait, WaitKind::RealSeconds);
        SetWaitSeconds(promise->wait, wait.seconds, true);
    } else if constexpr (std::is_same_v<W, WaitUntil>) {
        BeginWait(promise->wait, WaitKind::Until);
        promise->wait.condition = std::move(wait.condition);
    } else if constexpr (std::is_same_v<W, WaitWhile>) {
        BeginWait(promise->wait, WaitKind::While);
        promise->wait.condition = std::move(wait.condition);
    } else {
        BeginWait(promise->wait, WaitKind::EndOfFrame);
    }
}
}  // namespace Detail

}  // namespace Engine
