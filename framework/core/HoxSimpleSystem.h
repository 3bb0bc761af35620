#pragma once
// A convenience base for a system that only ticks: empty AddedToEngine, RemovedFromEngine and
// Execute to override. Priority is informational; the scenario keeps its own.
#include <cstdint>

#include "framework/core/IExecuteSystem.h"
#include "framework/core/ISystem.h"

namespace Hoxmire {

class HoxSimpleSystem : public ISystem, public IExecuteSystem {
public:
    void AddedToEngine() override {}
    void RemovedFromEngine() override {}
    void Execute() override {}

    [[nodiscard]] std::int32_t Priority() const { return _priority; }
    void SetPriority(std::int32_t priority) { _priority = priority; }

private:
    std::int32_t _priority = 0;
};

}  // namespace Hoxmire
