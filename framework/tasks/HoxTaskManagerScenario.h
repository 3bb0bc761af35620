#pragma once
// Ticks every started automatic task manager once per frame, from the last listed to the first.
// A manager that stops during its tick leaves the list at its own index, which the backward walk
// tolerates; one added during the walk is first ticked on the next frame.
#include <memory>
#include <vector>

#include "framework/core/HoxScenario.h"

namespace Hoxmire {

class HoxTaskManager;

class HoxTaskManagerScenario : public HoxScenario {
public:
    HoxTaskManagerScenario() : HoxScenario("Task Manager Scenario") {}
    ~HoxTaskManagerScenario() override;

    // Appends (no duplicate check) / removes the first occurrence.
    void Add(std::shared_ptr<HoxTaskManager> manager);
    void Remove(const HoxTaskManager* manager);
    // Kills every listed manager, from the last to the first.
    void KillAll();
    [[nodiscard]] int Count() const { return static_cast<int>(_managers.size()); }
    [[nodiscard]] bool Contains(const HoxTaskManager* manager) const;

    void AddedToEngine() override;
    void RemovedFromEngine() override;
    void Execute() override;

    using HoxBaseScenario::Add;
    using HoxBaseScenario::Remove;

private:
    std::vector<std::shared_ptr<HoxTaskManager>> _managers;
};

}  // namespace Hoxmire
