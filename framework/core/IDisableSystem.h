#pragma once
// Phase: run when the owning scenario is disabled.
namespace Hoxmire {

class IDisableSystem {
public:
    virtual ~IDisableSystem() = default;
    virtual void Disable() = 0;
};

}  // namespace Hoxmire
