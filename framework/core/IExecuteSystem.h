#pragma once
// Phase: the per-frame tick; skipped while the owning scenario is disabled.
namespace Hoxmire {

class IExecuteSystem {
public:
    virtual ~IExecuteSystem() = default;
    virtual void Execute() = 0;
};

}  // namespace Hoxmire
