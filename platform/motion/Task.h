#pragma once
// Awaitable tasks: C++20 coroutines that start at once (like an async method), run on the main
// thread, and resume whoever awaits them synchronously, the moment they complete.
//
//   Engine::Task<int> CountAsync(Engine::CancellationToken token) {
//       co_await Engine::Delay(0.5f, token);   // scaled time, advanced by the frame loop
//       co_return 3;
//   }
//   Engine::Task<> Caller() { int n = co_await CountAsync({}); ... }
//   Engine::Forget(Caller());   // fire and forget: a failure is logged
//
// Lifetime: the Task object and the running coroutine share its frame. Dropping the Task of a
// running coroutine lets it run on; its frame is freed when it completes (a failure nobody
// observed is then logged, as with Forget). Dropping a completed Task frees the frame (again
// logging an unobserved failure). OperationCanceled is never logged: a cancelled chain ends
// quietly. A task may have one awaiter at a time; awaiting a completed task again gives its
// result again.
//
// Writing awaiters: g++ 12 may destroy a non-trivial awaiter built as a temporary inside a
// co_await expression twice; build such awaiters as named locals first (co_await awaiter;).
#include <coroutine>
#include <exception>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "platform/motion/CancellationToken.h"

namespace Engine {

template <class T = void>
class Task;

namespace Detail {

// Logs a failure nobody observed (OperationCanceled excepted).
void ReportUnobserved(std::exception_ptr error) noexcept;

struct TaskPromiseBase {
    std::coroutine_handle<> continuation;
    std::exception_ptr exception;
    bool detached = false;
    bool observed = false;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        template <class P>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<P> h) noexcept {
            TaskPromiseBase& p = h.promise();
            if (p.continuation) return p.continuation;
            if (p.detached) {
                std::exception_ptr error = p.exception;
                const bool observed = p.observed;
                h.destroy();
                if (error && !observed) ReportUnobserved(error);
            }
            return std::noop_coroutine();
        }
        void await_resume() const noexcept {}
    };

    std::suspend_never initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void unhandled_exception() noexcept { exception = std::current_exception(); }
};

template <class T>
struct TaskPromise : TaskPromiseBase {
    std::optional<T> value;
    Task<T> get_return_object() noexcept;
    template <class U = T>
    void return_value(U&& v) {
        value.emplace(std::forward<U>(v));
    }
};

template <>
struct TaskPromise<void> : TaskPromiseBase {
    Task<void> get_return_object() noexcept;
    void return_void() const noexcept {}
};

}  // namespace Detail

template <class T>
class [[nodiscard]] Task {
public:
    using promise_type = Detail::TaskPromise<T>;
    using Handle = std::coroutine_handle<promise_type>;

    // An empty task: not completed, and awaiting it throws std::logic_error.
    Task() = default;
    explicit Task(Handle h) noexcept : _h(h) {}
    Task(Task&& o) noexcept : _h(std::exchange(o._h, {})) {}
    Task& operator=(Task&& o) noexcept {
        if (this != &o) {
            Release();
            _h = std::exchange(o._h, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Release(); }

    [[nodiscard]] bool Valid() const { return static_cast<bool>(_h); }
    [[nodiscard]] bool IsCompleted() const { return _h && _h.done(); }
    [[nodiscard]] bool IsFaulted() const { return IsCompleted() && _h.promise().exception; }
    [[nodiscard]] bool IsCanceled() const {
        if (!IsFaulted()) return false;
        try {
            std::rethrow_exception(_h.promise().exception);
        } catch (const OperationCanceled&) {
            return true;
        } catch (...) {
            return false;
        }
    }
    // The result of a completed task (a copy; rethrowing its failure); std::logic_error before
    // that.
    T GetResult() const {
        if (!IsCompleted()) throw std::logic_error("the task has not completed");
        return ResultOf(_h, false);
    }
    // Lets it run on unobserved: a failure is logged.
    void Forget() { Release(); }

    struct Awaiter {
        Handle h;
        bool take;  // awaited as an rvalue: the result is moved out
        bool await_ready() const {
            if (!h) throw std::logic_error("awaiting an empty task");
            return h.done();
        }
        void await_suspend(std::coroutine_handle<> awaiting) const {
            if (h.promise().continuation) throw std::logic_error("a task can have only one awaiter at a time");
            h.promise().continuation = awaiting;
        }
        T await_resume() const {
            h.promise().continuation = {};
            return Task::ResultOf(h, take);
        }
    };
    Awaiter operator co_await() const& noexcept { return Awaiter{_h, false}; }
    Awaiter operator co_await() && noexcept { return Awaiter{_h, true}; }

private:
    static T ResultOf(Handle h, bool take) {
        auto& p = h.promise();
        p.observed = true;
        if (p.exception) std::rethrow_exception(p.exception);
        if constexpr (std::is_void_v<T>) {
            (void)take;
            return;
        } else if constexpr (std::is_copy_constructible_v<T>) {
            if (take) return std::move(*p.value);
            return *p.value;
        } else {
            if (!take) throw std::logic_error("a move-only result can only be taken from an rvalue task");
            return std::move(*p.value);
        }
    }
    void Release() {
        if (!_h) return;
        Handle h = std::exchange(_h, {});
        if (!h.done()) {
            h.promise().detached = true;
            h.promise().continuation = {};
            return;
        }
        std::exception_ptr error = h.promise().exception;
        const bool observed = h.promise().observed;
        h.destroy();
        if (error && !observed) Detail::ReportUnobserved(error);
    }

    Handle _h;
};

namespace Detail {
template <class T>
Task<T> TaskPromise<T>::get_return_object() noexcept {
    return Task<T>(std::coroutine_handle<TaskPromise<T>>::from_promise(*this));
}
inline Task<void> TaskPromise<void>::get_return_object() noexcept {
    return Task<void>(std::coroutine_handle<TaskPromise<void>>::from_promise(*this));
}
}  // namespace Detail

// Fire and forget: the task runs on; its failure (other than a cancellation) is logged
// through Log::Exception.
template <class T>
void Forget(Task<T>&& task) {
    task.Forget();
}

// A task that has already completed.
inline Task<void> CompletedTask() { co_return; }
template <class T>
Task<std::decay_t<T>> FromResult(T value) {
    co_return std::move(value);
}

}  // namespace Engine
