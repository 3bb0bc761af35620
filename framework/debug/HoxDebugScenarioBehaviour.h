#pragma once
// Marks the scene object of a HoxDebugScenario and points back at it (for inspection tools).
#include "platform/core/Component.h"

namespace Hoxmire {

class HoxDebugScenario;

class HoxDebugScenarioBehaviour : public Engine::Component {
public:
    void Init(HoxDebugScenario* scenario) { _scenario = scenario; }
    // Null once the scenario is gone.
    [[nodiscard]] HoxDebugScenario* Scenario() const { return _scenario; }

private:
    HoxDebugScenario* _scenario = nullptr;
};

}  // namespace Hoxmire
