#pragma once
// Phase: run when the owning scenario is reset.
namespace Hoxmire {

class IResetSystem {
public:
    virtual ~IResetSystem() = default;
    virtual void Reset() = 0;
};

}  // namespace Hoxmire
