#pragma once
// Phase: run once when the owning scenario is initialised.
namespace Hoxmire {

class IInitializeSystem {
public:
    virtual ~IInitializeSystem() = default;
    virtual void Initialize() = 0;
};

}  // namespace Hoxmire
