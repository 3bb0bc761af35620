#pragma once
// A routine that can be paused, resumed and stopped, and says when it has run to its end.
//
//   auto controller = RoutineExtensions::StartRoutineEx(*this, Blink());
//   controller->Pause();  ...  controller->Resume();
//
// Ready -> Running -> (Paused <-> Running)* -> Finished; a controller cannot be restarted. A
// stopped routine ends at its next step without onFinish. The host component owns the run:
// disabling or destroying it stops the routine, and the controller then stays in its last state
// and raises nothing. An invalid state change throws std::logic_error naming the refused action
// and the state.
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Routine.h"

namespace Scorvale::Utilities {

enum class RoutineState { Ready = 0, Running = 1, Paused = 2, Finished = 3 };

class RoutineController : public std::enable_shared_from_this<RoutineController> {
public:
    explicit RoutineController(Engine::Routine routine) : _routine(std::move(routine)) {}

    [[nodiscard]] RoutineState state() const { return _state; }
    [[nodiscard]] Engine::RoutineHandle routineHandle() const { return _routineHandle; }
    // Raised once, when the wrapped routine has run to its end.
    Engine::Event<RoutineController&> onFinish;

    // Runs the wrapped routine on host (which owns the run). A second start throws when the
    // driving routine takes its first step.
    void StartRoutine(Engine::Component& host);
    void Stop();
    void Pause();
    void Resume();

    static std::string StateName(RoutineState state);

private:
    Engine::Routine Drive(std::shared_ptr<RoutineController> self);
    void Require(bool allowed, const char* action) const;

    Engine::Routine _routine;
    Engine::RoutineHandle _routineHandle;
    RoutineState _state = RoutineState::Ready;
};

class RoutineExtensions {
public:
    RoutineExtensions() = delete;
    // Throws std::invalid_argument naming "routine" when the routine is empty.
    static std::shared_ptr<RoutineController> StartRoutineEx(Engine::Component& host, Engine::Routine routine);
    // Waits `duration` seconds of scaled time, then calls `callback` when the host is still
    // enabled and a callback was given.
    static std::shared_ptr<RoutineController> StartWaitRoutine(Engine::Component& host, float duration,
                                                               std::function<void()> callback);
};

class Tasks {
public:
    Tasks() = delete;
    // Runs `action` after `delayTime` seconds of real time (the time scale has no effect), on the
    // main thread's frame loop. What it throws is logged as "Task Run> {0} tm: {1}" and goes no
    // further.
    static void RunWithDelay(float delayTime, std::function<void()> action);
};

}  // namespace Scorvale::Utilities
