#include "framework/tasks/HoxTaskManagerScenario.h"

#include <algorithm>

#include "framework/tasks/HoxTaskManager.h"

namespace Hoxmire {

HoxTaskManagerScenario::~HoxTaskManagerScenario() {
    if (HoxTaskManager::_scenario == this) HoxTaskManager::_scenario = nullptr;
}

void HoxTaskManagerScenario::Add(std::shared_ptr<HoxTaskManager> manager) {
    if (manager) _managers.push_back(std::move(manager));
}

void HoxTaskManagerScenario::Remove(const HoxTaskManager* manager) {
    const auto it = std::find_if(_managers.begin(), _managers.end(), [&](const auto& m) { return m.get() == manager; });
    if (it != _managers.end()) _managers.erase(it);
}

bool HoxTaskManagerScenario::Contains(const HoxTaskManager* manager) const {
    return std::any_of(_managers.begin(), _managers.end(), [&](const auto& m) { return m.get() == manager; });
}

void HoxTaskManagerScenario::KillAll() {
    for (std::size_t i = _managers.size(); i-- > 0;) {
        if (i >= _managers.size()) continue;
        std::shared_ptr<HoxTaskManager> manager = _managers[i];
        manager->Kill();
    }
}

// Managers started while the engine's root was locked are already listed and must stay.
void HoxTaskManagerScenario::AddedToEngine() { HoxScenario::AddedToEngine(); }

void HoxTaskManagerScenario::RemovedFromEngine() {
    HoxScenario::RemovedFromEngine();
    // Stopped first, so that none of them keeps believing it is ticked.
    for (const auto& manager : _managers) manager->_isStarted = false;
    _managers.clear();
}

void HoxTaskManagerScenario::Execute() {
    HoxScenario::Execute();
    for (std::size_t i = _managers.size(); i-- > 0;) {
        if (i >= _managers.size()) continue;
        // Held: its tick may stop it, which takes it out of the list.
        std::shared_ptr<HoxTaskManager> manager = _managers[i];
        manager->Execute();
    }
}

}  // namespace Hoxmire
