/*
 * Wraps a callable and its arguments behind ITask, so that a HoxTaskManager can keep steps of
 * different signatures in one queue. The manager fills a step, calls Execute on its ticks and
 * calls Release when it drops the step; a cycled step returns to the queue with its process and
 * arguments intact.
 */
#pragma once
// The steps of a task manager: HoxTask<Args...> calls its process every tick until it answers
// true; HoxInstantTask<Args...> runs its process once. Both take zero to five stored arguments.
#include <functional>
#include <memory>
#include <tuple>
#include <utility>

#include "framework/tasks/ITask.h"

namespace Hoxmire {

template <class Result, class... Args>
class HoxTaskBase : public ITask {
    static_assert(sizeof...(Args) <= 5, "a task takes at most five arguments");

public:
    using Process = std::function<Result(Args...)>;

    explicit HoxTaskBase(bool ignoreCycle = false) : _ignoreCycle(ignoreCycle) {}

    [[nodiscard]] bool IgnoreCycle() const override { return _ignoreCycle; }
    void SetIgnoreCycle(bool ignoreCycle) override { _ignoreCycle = ignoreCycle; }
    // Frees whatever the process captured and resets the arguments to their defaults, so stored
    // types must be default-constructible.
    void Release() override {
        _process = nullptr;
        _args = {};
    }

protected:
    Process _process;
    // Decayed to values: a const std::string& argument is kept as a std::string, so later ticks do
    // not depend on the caller's object.
    std::tuple<std::decay_t<Args>...> _args;

private:
    bool _ignoreCycle;
};

template <class... Args>
class HoxTask final : public HoxTaskBase<bool, Args...> {
public:
    using HoxTaskBase<bool, Args...>::HoxTaskBase;

    HoxTask& SetProcess(typename HoxTaskBase<bool, Args...>::Process process) {
        this->_process = std::move(process);
        return *this;
    }
    HoxTask& SetArguments(Args... args) {
        this->_args = std::tuple<std::decay_t<Args>...>(std::move(args)...);
        return *this;
    }
    // An empty process counts as finished, so the queue moves on. Arguments are passed from the
    // stored tuple and remain for the next tick.
    bool Execute() override {
        if (!this->_process) return true;
        return std::apply(this->_process, this->_args);
    }
};

template <class... Args>
class HoxInstantTask final : public HoxTaskBase<void, Args...> {
public:
    using HoxTaskBase<void, Args...>::HoxTaskBase;

    HoxInstantTask& SetProcess(typename HoxTaskBase<void, Args...>::Process process) {
        this->_process = std::move(process);
        return *this;
    }
    HoxInstantTask& SetArguments(Args... args) {
        this->_args = std::tuple<std::decay_t<Args>...>(std::move(args)...);
        return *this;
    }
    bool Execute() override {
        if (this->_process) std::apply(this->_process, this->_args);
        return true;
    }
};

}  // namespace Hoxmire
