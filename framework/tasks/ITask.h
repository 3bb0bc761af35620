#pragma once
// One step of a HoxTaskManager queue.
namespace Hoxmire {

class ITask {
public:
    virtual ~ITask() = default;
    // A step that ignores the cycle runs once even in a cycled manager, then is released.
    [[nodiscard]] virtual bool IgnoreCycle() const = 0;
    virtual void SetIgnoreCycle(bool ignoreCycle) = 0;
    // Runs the step once; true when it is finished. A released step answers true without running.
    virtual bool Execute() = 0;
    // Drops the process and its arguments; the step never runs again.
    virtual void Release() = 0;
};

}  // namespace Hoxmire
