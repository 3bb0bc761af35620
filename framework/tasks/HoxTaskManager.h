#pragma once
// A queue of small steps run one after another, one step per tick:
//
//   auto pulse = HoxTaskManager::Do(true);          // cycled: the queue repeats for ever
//   pulse->Task([&] { return Grow(); }).Delay(0.5f, false);
//   pulse->Kill();                                   // stops it and drops every step
//
// Queuing the first step starts the manager. In the automatic mode it is ticked by the
// HoxTaskManagerScenario, which joins the framework engine's root scenario at priority -1 on
// first use; in the manual mode its owner calls Execute(). Every step takes at least one tick.
// The scenario keeps a started automatic manager alive, so a fire-and-forget queue runs to its
// end even when the caller drops its pointer.
//
// Always made through Do (the scenario shares ownership of a running manager).
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "framework/tasks/HoxTask.h"
#include "platform/core/Event.h"

namespace Hoxmire {

class HoxTaskManagerScenario;

class HoxTaskManager : public std::enable_shared_from_this<HoxTaskManager> {
public:
    enum class UpdateMode { Auto = 0, Manual = 1 };

    explicit HoxTaskManager(bool isCycled = false) : _isCycled(isCycled) {}
    HoxTaskManager(const HoxTaskManager&) = delete;
    HoxTaskManager& operator=(const HoxTaskManager&) = delete;

    static std::shared_ptr<HoxTaskManager> Do(bool isCycled = false);

    // The shared scenario, added under the root on first use (and again after the root was
    // replaced, which destroys the old one).
    static HoxTaskManagerScenario& Scenario();

    // Raised when the queue has run out (the manager stops first).
    Engine::Event<HoxTaskManager&> EventFinished;

    // --- queuing (each starts the manager and returns it) ---
    template <class... Args>
    HoxTaskManager& Task(std::function<bool(Args...)> process, Args... args, bool ignoreCycle = false) {
        auto task = std::make_unique<HoxTask<Args...>>(ignoreCycle);
        task->SetProcess(std::move(process)).SetArguments(std::move(args)...);
        return Queue(std::move(task), false);
    }
    HoxTaskManager& Task(std::function<bool()> process, bool ignoreCycle = false) {
        return Task<>(std::move(process), ignoreCycle);
    }
    template <class... Args>
    HoxTaskManager& InstantTask(std::function<void(Args...)> process, Args... args, bool ignoreCycle = false) {
        auto task = std::make_unique<HoxInstantTask<Args...>>(ignoreCycle);
        task->SetProcess(std::move(process)).SetArguments(std::move(args)...);
        return Queue(std::move(task), false);
    }
    HoxTaskManager& InstantTask(std::function<void()> process, bool ignoreCycle = false) {
        return InstantTask<>(std::move(process), ignoreCycle);
    }
    // Waits `time` seconds of scaled time.
    HoxTaskManager& Delay(float time, bool ignoreCycle) { return Queue(MakeDelay(time, ignoreCycle), false); }

    // The same, at the front of the queue: they run right after the current step.
    template <class... Args>
    HoxTaskManager& UrgentTask(std::function<bool(Args...)> process, Args... args, bool ignoreCycle = false) {
        auto task = std::make_unique<HoxTask<Args...>>(ignoreCycle);
        task->SetProcess(std::move(process)).SetArguments(std::move(args)...);
        return Queue(std::move(task), true);
    }
    HoxTaskManager& UrgentTask(std::function<bool()> process, bool ignoreCycle = false) {
        return UrgentTask<>(std::move(process), ignoreCycle);
    }
    template <class... Args>
    HoxTaskManager& UrgentInstantTask(std::function<void(Args...)> process, Args... args, bool ignoreCycle = false) {
        auto task = std::make_unique<HoxInstantTask<Args...>>(ignoreCycle);
        task->SetProcess(std::move(process)).SetArguments(std::move(args)...);
        return Queue(std::move(task), true);
    }
    HoxTaskManager& UrgentInstantTask(std::function<void()> process, bool ignoreCycle = false) {
        return UrgentInstantTask<>(std::move(process), ignoreCycle);
    }
    HoxTaskManager& UrgentDelay(float time, bool ignoreCycle) { return Queue(MakeDelay(time, ignoreCycle), true); }

    // Runs once when the queue next runs out, then is cleared (replaces an earlier one).
    HoxTaskManager& OnComplete(std::function<void()> callback);
    // A started manager switched to Manual leaves the scenario; one switched to Auto joins it.
    HoxTaskManager& SetUpdateMode(UpdateMode mode);
    [[nodiscard]] UpdateMode GetUpdateMode() const { return _updateMode; }

    // Nothing when started. Otherwise joins the scenario (Auto), takes the first queued step
    // unless a step was interrupted by Stop (that one goes on), clears IsPaused, sets IsStarted.
    void Start();
    // Leaves the scenario and clears IsStarted; the queue and the current step stay.
    void Stop();
    // Stops and drops every step, the current one too, and the delay counted so far.
    void Kill();
    // Abandons the current step as if it had finished (and the delay counted so far).
    void Break();

    // The tick: nothing when stopped or paused; with no current step the manager stops, raises
    // EventFinished and runs the completion callback; else runs the current step and, when it
    // answers finished, takes the next one (a cycled manager puts the finished step back at
    // the end of the queue unless it ignores the cycle).
    void Execute();

    [[nodiscard]] bool IsCycled() const { return _isCycled; }
    void SetIsCycled(bool cycled) { _isCycled = cycled; }
    [[nodiscard]] bool IsPaused() const { return _isPaused; }
    void SetIsPaused(bool paused) { _isPaused = paused; }
    [[nodiscard]] bool IsStarted() const { return _isStarted; }
    // Queued steps, without the current one.
    [[nodiscard]] int TaskCount() const { return static_cast<int>(_queue.size()); }
    [[nodiscard]] bool HasTask() const { return _currentTask != nullptr; }

private:
    friend class HoxTaskManagerScenario;
    HoxTaskManager& Queue(std::unique_ptr<ITask> task, bool urgent);
    std::unique_ptr<ITask> MakeDelay(float time, bool ignoreCycle);
    bool DelayStep(float time);
    void NextTask(bool ignoreCycle);
    void JoinScenario();
    void LeaveScenario();

    std::function<void()> _completeDelegate;
    std::vector<std::unique_ptr<ITask>> _queue;
    std::unique_ptr<ITask> _currentTask;
    float _delay = 0;
    UpdateMode _updateMode = UpdateMode::Auto;
    bool _isCycled = false;
    bool _isPaused = false;
    bool _isStarted = false;
    // Cleared by the scenario's destructor, so it never dangles.
    static HoxTaskManagerScenario* _scenario;
};

}  // namespace Hoxmire
