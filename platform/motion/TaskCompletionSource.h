#pragma once
// Bridges callback-style work (asset loads, pooled spawns) into awaitable tasks.
//
//   Engine::TaskCompletionSource<Asset*> source;
//   loader.Load(path, [source](Asset* a) mutable { source.TrySetResult(a); });
//   Asset* asset = co_await source.GetTask();
//
// Copies share one outcome. Setting it resumes every awaiting task synchronously. When the last
// copy of a source goes away without an outcome, its tasks end with OperationCanceled instead
// of hanging for ever.
#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/motion/Task.h"

namespace Engine {

namespace Detail {
template <class T>
struct CompletionState {
    bool done = false;
    std::exception_ptr exception;
    std::conditional_t<std::is_void_v<T>, bool, std::optional<T>> value{};
    std::vector<std::coroutine_handle<>> waiters;

    void Resume() {
        auto waiting = std::move(waiters);
        waiters.clear();
        for (auto h : waiting) h.resume();
    }
};

template <class T>
struct CompletionAwaiter {
    std::shared_ptr<CompletionState<T>> state;
    bool await_ready() const noexcept { return state->done; }
    void await_suspend(std::coroutine_handle<> h) const { state->waiters.push_back(h); }
    void await_resume() const noexcept {}
};

// Owned by the sources only; its end without an outcome cancels.
template <class T>
struct CompletionProducer {
    std::shared_ptr<CompletionState<T>> state = std::make_shared<CompletionState<T>>();
    ~CompletionProducer() {
        if (state->done) return;
        state->done = true;
        state->exception = std::make_exception_ptr(OperationCanceled());
        auto keep = state;
        keep->Resume();
    }
};
}  // namespace Detail

template <class T = void>
class TaskCompletionSource {
public:
    // A task that completes with the source's outcome; any number may be taken.
    [[nodiscard]] Task<T> GetTask() const { return Wait(_producer->state); }

    [[nodiscard]] bool IsCompleted() const { return _producer->state->done; }

    template <class U = T, class = std::enable_if_t<!std::is_void_v<U>>>
    bool TrySetResult(U value) {
        auto s = _producer->state;
        if (s->done) return false;
        s->value.emplace(std::move(value));
        s->done = true;
        s->Resume();
        return true;
    }
    template <class U = T, class = std::enable_if_t<std::is_void_v<U>>>
    bool TrySetResult() {
        auto s = _producer->state;
        if (s->done) return false;
        s->done = true;
        s->Resume();
        return true;
    }
    bool TrySetException(std::exception_ptr error) {
        auto s = _producer->state;
        if (s->done) return false;
        s->exception = std::move(error);
        s->done = true;
        s->Resume();
        return true;
    }
    bool TrySetCanceled() { return TrySetException(std::make_exception_ptr(OperationCanceled())); }

private:
    static Task<T> Wait(std::shared_ptr<Detail::CompletionState<T>> state) {
        Detail::CompletionAwaiter<T> awaiter{state};  // named: see Task.h on g++ 12
        co_await awaiter;
        if (state->exception) std::rethrow_exception(state->exception);
        if constexpr (!std::is_void_v<T>) co_return *state->value;
    }

    std::shared_ptr<Detail::CompletionProducer<T>> _producer = std::make_shared<Detail::CompletionProducer<T>>();
};

}  // namespace Engine
