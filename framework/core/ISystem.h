#pragma once
// A framework system: anything a scenario can list. The phase interfaces (IInitializeSystem,
// IExecuteSystem, ...) stand on their own; a system implements ISystem plus whichever phases it
// takes part in, and a scenario lists it in exactly those phase lists.
namespace Hoxmire {

class ISystem {
public:
    virtual ~ISystem() = default;
    // Called by the scenario right after the system was listed (for an add made while the
    // scenario was locked: when the lock is released).
    virtual void AddedToEngine() = 0;
    // Called by the scenario after the system was unlisted (also when it was not listed).
    virtual void RemovedFromEngine() = 0;
};

}  // namespace Hoxmire
