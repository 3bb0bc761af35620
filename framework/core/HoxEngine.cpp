#include "framework/core/HoxEngine.h"

#include <utility>

namespace Hoxmire {

namespace {
std::unique_ptr<HoxScenario>& Root() {
    static std::unique_ptr<HoxScenario> root = std::make_unique<HoxScenario>("Systems");
    return root;
}
}  // namespace

HoxScenario& HoxEngine::Scenario() {
    auto& root = Root();
    if (!root) root = std::make_unique<HoxScenario>("Systems");
    return *root;
}

void HoxEngine::SetScenario(std::unique_ptr<HoxScenario> scenario) {
    // Swap first so the old root's destructors see the new one in place.
    std::unique_ptr<HoxScenario> old = std::exchange(Root(), std::move(scenario));
    old.reset();
}

}  // namespace Hoxmire
