#pragma once
// Runs an action once after a delay in scaled game time:
//   auto call = HoxDelayed::Call(0.25f, [] { ... });
//   call->Kill();   // cancels it when it has not fired yet
// A delay of 0 fires on the next frame's tick, not at once. The calls live in one
// HoxDelayedCallScenario that joins the framework engine's root scenario at priority -1 on first
// use, so it ticks from HoxEngine::Execute after the systems of priority 0.
#include <functional>
#include <memory>
#include <utility>

#include "framework/delayed/DelayedCall.h"
#include "framework/delayed/HoxDelayedCallScenario.h"

namespace Hoxmire {

class HoxDelayed {
public:
    HoxDelayed() = delete;

    // The scenario under the engine's root scenario, added there on first use (and again after
    // the root was replaced, which destroys the old one).
    static HoxDelayedCallScenario& Scenario();

    static std::shared_ptr<DelayedCall> Call(float delay, std::function<void()> func);

    // The action receives the stored arguments (one to four) when it fires.
    template <class F, class... Args>
        requires(sizeof...(Args) >= 1 && sizeof...(Args) <= 4)
    static std::shared_ptr<DelayedCall> Call(float delay, F&& func, Args... args) {
        auto call = std::make_shared<DelayedCallWith<Args...>>();
        call->SetProcess(std::function<void(Args...)>(std::forward<F>(func)));
        call->SetArgumens(std::move(args)...);
        call->delay = delay;
        Scenario().Add(call);
        return call;
    }

private:
    friend class HoxDelayedCallScenario;
    // Cleared by the scenario's destructor, so it never dangles.
    static HoxDelayedCallScenario* _scenario;
};

}  // namespace Hoxmire
