#pragma once
// One action run once after a delay in scaled game time (see HoxDelayed). The scenario counts
// `delay` down each frame and fires the call when it reaches 0 or less.
#include <functional>
#include <memory>
#include <tuple>
#include <utility>

namespace Hoxmire {

class DelayedCall : public std::enable_shared_from_this<DelayedCall> {
public:
    DelayedCall() = default;
    virtual ~DelayedCall() = default;
    DelayedCall(const DelayedCall&) = delete;
    DelayedCall& operator=(const DelayedCall&) = delete;

    // Seconds of scaled time left.
    float delay = 0.0f;

    void SetProcess(std::function<void()> process) { _process = std::move(process); }

    // Counts down; at 0 or below runs the action once (it is cleared before it runs, so an
    // action that throws does not run again) and answers true.
    virtual bool Update(float deltaTime);

    // Takes the call out of the delayed-call scenario; it never fires afterwards, also when the
    // kill comes from another action of the same frame's walk. Nothing happens for a call that
    // fired or was killed already.
    void Kill();

    // True once removed from its scenario (killed) and not added again.
    [[nodiscard]] bool IsCancelled() const { return _cancelled; }

protected:
    virtual void Invoke();

private:
    friend class HoxDelayedCallScenario;
    std::function<void()> _process;
    bool _cancelled = false;
};

// A call that passes stored arguments (up to four) to its action.
template <class... Args>
class DelayedCallWith final : public DelayedCall {
    static_assert(sizeof...(Args) >= 1 && sizeof...(Args) <= 4, "a delayed call takes one to four arguments");

public:
    void SetProcess(std::function<void(Args...)> process) { _typedProcess = std::move(process); }
    void SetArgumens(Args... args) { _args = std::tuple<Args...>(std::move(args)...); }

protected:
    void Invoke() override {
        auto process = std::move(_typedProcess);
        _typedProcess = nullptr;
        if (process) std::apply(process, _args);
    }

private:
    std::function<void(Args...)> _typedProcess;
    std::tuple<Args...> _args;
};

}  // namespace Hoxmire
