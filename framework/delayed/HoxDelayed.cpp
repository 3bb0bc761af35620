#include "framework/delayed/HoxDelayed.h"

#include "framework/core/HoxEngine.h"

namespace Hoxmire {

HoxDelayedCallScenario* HoxDelayed::_scenario = nullptr;

HoxDelayedCallScenario& HoxDelayed::Scenario() {
    // Kept rather than looked up: while the root is locked an added system is listed only later,
    // and a lookup would then add a second scenario.
    if (_scenario == nullptr) _scenario = HoxEngine::Add<HoxDelayedCallScenario>(-1);
    return *_scenario;
}

std::shared_ptr<DelayedCall> HoxDelayed::Call(float delay, std::function<void()> func) {
    auto call = std::make_shared<DelayedCall>();
    call->delay = delay;
    call->SetProcess(std::move(func));
    Scenario().Add(call);
    return call;
}

}  // namespace Hoxmire
