#pragma once
// Waiting for several running tasks.
//
// WhenAll completes when every task has completed, with the results in the order given. It
// fails as soon as one task fails, with that failure; the other tasks run on and their later
// failures are dropped. No tasks: completed at once.
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/motion/Task.h"
#include "platform/motion/TaskCompletionSource.h"

namespace Engine {

namespace Detail {
template <class T>
struct WhenAllState {
    std::size_t remaining = 0;
    TaskCompletionSource<void> all;
    std::vector<std::optional<T>> results;
};
struct WhenAllVoidState {
    std::size_t remaining = 0;
    TaskCompletionSource<void> all;
};

template <class T>
Task<void> WhenAllWatch(Task<T> task, std::shared_ptr<WhenAllState<T>> state, std::size_t index) {
    try {
        state->results[index].emplace(co_await std::move(task));
    } catch (...) {
        state->all.TrySetException(std::current_exception());
        co_return;
    }
    if (--state->remaining == 0) state->all.TrySetResult();
}
inline Task<void> WhenAllWatchVoid(Task<void> task, std::shared_ptr<WhenAllVoidState> state) {
    try {
        co_await std::move(task);
    } catch (...) {
        state->all.TrySetException(std::current_exception());
        co_return;
    }
    if (--state->remaining == 0) state->all.TrySetResult();
}
}  // namespace Detail

template <class T>
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
    auto state = std::make_shared<Detail::WhenAllState<T>>();
    state->remaining = tasks.size();
    state->results.resize(tasks.size());
    if (!tasks.empty()) {
        Task<void> done = state->all.GetTask();
        for (std::size_t i = 0; i < tasks.size(); ++i) Detail::WhenAllWatch(std::move(tasks[i]), state, i).Forget();
        co_await std::move(done);
    }
    std::vector<T> results;
    results.reserve(state->results.size());
    for (auto& r : state->results) results.push_back(std::move(*r));
    co_return results;
}

inline Task<void> WhenAll(std::vector<Task<void>> tasks) {
    auto state = std::make_shared<Detail::WhenAllVoidState>();
    state->remaining = tasks.size();
    if (tasks.empty()) co_return;
    Task<void> done = state->all.GetTask();
    for (auto& t : tasks) Detail::WhenAllWatchVoid(std::move(t), state).Forget();
    co_await std::move(done);
}

// Tasks are taken by value: pass temporaries or std::move them.
template <class... Tasks>
    requires(sizeof...(Tasks) > 0 && (std::is_same_v<Tasks, Task<void>> && ...))
Task<void> WhenAll(Tasks... tasks) {
    std::vector<Task<void>> list;
    (list.push_back(std::move(tasks)), ...);
    return WhenAll(std::move(list));
}

}  // namespace Engine
