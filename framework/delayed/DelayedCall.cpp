/*
 * Counts a delay down, then runs the stored action once; Kill instead has the scenario remove the
 * call.
 */
#include "framework/delayed/DelayedCall.h"

#include "framework/delayed/HoxDelayed.h"

namespace Hoxmire {

bool DelayedCall::Update(float deltaTime) {
    delay -= deltaTime;
    if (delay > 0.0f) return false;
    Invoke();
    return true;
}

void DelayedCall::Invoke() {
    auto process = std::move(_process);
    _process = nullptr;
    if (process) process();
}

void DelayedCall::Kill() {
    // Returning here avoids Scenario(), which creates the scenario when there is none.
    if (_cancelled) return;
    HoxDelayed::Scenario().Remove(this);
}

}  // namespace Hoxmire
