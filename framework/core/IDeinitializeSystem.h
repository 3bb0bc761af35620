#pragma once
// Phase: run when the owning scenario is deinitialised.
namespace Hoxmire {

class IDeinitializeSystem {
public:
    virtual ~IDeinitializeSystem() = default;
    virtual void Deinitialize() = 0;
};

}  // namespace Hoxmire
