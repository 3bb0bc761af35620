/*
 * Wraps a routine in a second, driving routine, so that a small state machine can follow the run
 * and report its end. The factories build a controller and start it on a host; Drive then moves
 * the state to Running, waits for the wrapped routine and raises onFinish. Stop, Pause and Resume
 * check the state, change it, and only then act on the driving routine's handle. The delayed tasks
 * at the end use no controller and no host.
 */
#include "utilities/routines/RoutineController.h"

#include <stdexcept>

#include "platform/core/Runtime.h"
#include "platform/motion/Task.h"
#include "platform/motion/TaskDelay.h"
#include "platform/text/Log.h"
#include "platform/text/TextFormat.h"

namespace Scorvale::Utilities {

std::string RoutineController::StateName(RoutineState state) {
    switch (state) {
        case RoutineState::Ready: return "Ready";
        case RoutineState::Running: return "Running";
        case RoutineState::Paused: return "Paused";
        case RoutineState::Finished: return "Finished";
    }
    // Reached only by a value cast from outside the enumeration.
    return "Unknown";
}

// Builds the message from the action and the current state: Pause on a controller not yet started
// gives "Can't pause a routine in state Ready". Callers check before they change _state, so a
// refused call leaves it as it was.
void RoutineController::Require(bool allowed, const char* action) const {
    if (!allowed) throw std::logic_error(std::string("Can't ") + action + " a routine in state " + StateName(_state));
}

// The controller must already be owned by a shared_ptr, or shared_from_this throws. The copy
// passed to Drive lives in the routine's frame and keeps the controller alive even if the caller
// drops its own pointer.
void RoutineController::StartRoutine(Engine::Component& host) { _routineHandle = host.StartRoutine(Drive(shared_from_this())); }

Engine::Routine RoutineController::Drive(std::shared_ptr<RoutineController> self) {
    if (_state != RoutineState::Ready)
        throw std::logic_error("The routine can't be started in state " + StateName(_state));
    _state = RoutineState::Running;
    // The wrapped routine runs as a child of this one: pausing this routine holds it, stopping
    // this one stops it.
    co_await std::move(_routine);
    // The wrapped routine may have called Stop on its own controller during its last step; the
    // state is then Finished already and onFinish must stay silent.
    if (_state == RoutineState::Finished) co_return;
    _state = RoutineState::Finished;
    onFinish.Invoke(*this);
}

void RoutineController::Stop() {
    Require(_state == RoutineState::Running || _state == RoutineState::Paused, "stop");
    // Set before the runtime is asked to stop the routine, so that Drive sees Finished if it still
    // gets to run. Without a current runtime the state change is all that happens.
    _state = RoutineState::Finished;
    if (Engine::Runtime::HasCurrent()) Engine::Runtime::Current().StopRoutine(_routineHandle);
}

void RoutineController::Pause() {
    Require(_state == RoutineState::Running, "pause");
    _state = RoutineState::Paused;
    Engine::Runtime::Current().SetRoutinePaused(_routineHandle, true);
}

void RoutineController::Resume() {
    Require(_state == RoutineState::Paused, "resume");
    _state = RoutineState::Running;
    Engine::Runtime::Current().SetRoutinePaused(_routineHandle, false);
}

std::shared_ptr<RoutineController> RoutineExtensions::StartRoutineEx(Engine::Component& host, Engine::Routine routine) {
    if (!routine.Valid()) throw std::invalid_argument("routine");
    auto controller = std::make_shared<RoutineController>(std::move(routine));
    controller->StartRoutine(host);
    return controller;
}

namespace {
Engine::Routine Wait(float duration) { co_await Engine::WaitForSeconds{duration}; }
}  // namespace

std::shared_ptr<RoutineController> RoutineExtensions::StartWaitRoutine(Engine::Component& host, float duration,
                                                                       std::function<void()> callback) {
    auto controller = std::make_shared<RoutineController>(Wait(duration));
    // The listener needs its own subscription id, which exists only once Subscribe has returned;
    // the shared slot lets the id be filled in afterwards.
    auto subscription = std::make_shared<Engine::SubscriptionId>(0);
    Engine::Handle<Engine::Component> hostHandle(&host);
    *subscription = controller->onFinish.Subscribe([subscription, hostHandle, callback](RoutineController& c) {
        c.onFinish.Unsubscribe(*subscription);
        if (callback && hostHandle && hostHandle->IsActiveAndEnabled()) callback();
    });
    // Started only now, with the listener in place, so even a very short wait cannot end unheard.
    controller->StartRoutine(host);
    return controller;
}

namespace {
// Takes the action by value: the coroutine outlives the call that made it, so a reference to the
// caller's function would dangle after the delay.
Engine::Task<void> DelayedRun(float delayTime, std::function<void()> action) {
    co_await Engine::DelayRealtime(delayTime);
    if (!action) co_return;
    try {
        action();
    } catch (const std::exception& e) {
        // Errors are caught here because the task is handed to Forget, so no caller awaits it and
        // could receive them.
        Engine::Log::Error(Engine::Format("Task Run> {0} tm: {1}", std::string(e.what()), delayTime));
    } catch (...) {
        Engine::Log::Error(Engine::Format("Task Run> {0} tm: {1}", std::string("unknown exception"), delayTime));
    }
}
}  // namespace

void Tasks::RunWithDelay(float delayTime, std::function<void()> action) { Engine::Forget(DelayedRun(delayTime, std::move(action))); }

}  // namespace Scorvale::Utilities
