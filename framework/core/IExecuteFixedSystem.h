#pragma once
// Phase: the per-physics-step tick; skipped while the owning scenario is disabled.
namespace Hoxmire {

class IExecuteFixedSystem {
public:
    virtual ~IExecuteFixedSystem() = default;
    virtual void ExecuteFixed() = 0;
};

}  // namespace Hoxmire
