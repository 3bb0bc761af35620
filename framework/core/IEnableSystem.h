#pragma once
// Phase: run when the owning scenario is enabled.
namespace Hoxmire {

class IEnableSystem {
public:
    virtual ~IEnableSystem() = default;
    virtual void Enable() = 0;
};

}  // namespace Hoxmire
