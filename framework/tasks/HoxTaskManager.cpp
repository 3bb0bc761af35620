#include "framework/tasks/HoxTaskManager.h"

#include <stdexcept>

#include "framework/core/HoxEngine.h"
#include "framework/tasks/HoxTaskManagerScenario.h"
#include "platform/core/Time.h"

namespace Hoxmire {

HoxTaskManagerScenario* HoxTaskManager::_scenario = nullptr;

std::shared_ptr<HoxTaskManager> HoxTaskManager::Do(bool isCycled) { return std::make_shared<HoxTaskManager>(isCycled); }

HoxTaskManagerScenario& HoxTaskManager::Scenario() {
    // Kept rather than looked up: while the root is locked an added system is listed only later,
    // and a lookup would then add a second scenario.
    if (_scenario == nullptr) _scenario = HoxEngine::Add<HoxTaskManagerScenario>(-1);
    return *_scenario;
}

HoxTaskManager& HoxTaskManager::Queue(std::unique_ptr<ITask> task, bool urgent) {
    if (urgent)
        _queue.insert(_queue.begin(), std::move(task));
    else
        _queue.push_back(std::move(task));
    // A manager that ran out of steps but has not been ticked since would otherwise stop on its
    // next tick and leave the new step waiting for a Start nobody calls.
    if (_isStarted && !_currentTask) NextTask(false);
    Start();
    return *this;
}

std::unique_ptr<ITask> HoxTaskManager::MakeDelay(float time, bool ignoreCycle) {
    auto task = std::make_unique<HoxTask<float>>(ignoreCycle);
    task->SetProcess([this](float t) { return DelayStep(t); }).SetArguments(time);
    return task;
}

bool HoxTaskManager::DelayStep(float time) {
    const float sum = _delay + Engine::Time::DeltaTime();
    if (time <= sum) {
        _delay = 0;
        return true;
    }
    _delay = sum;
    return false;
}

HoxTaskManager& HoxTaskManager::OnComplete(std::function<void()> callback) {
    _completeDelegate = std::move(callback);
    return *this;
}

HoxTaskManager& HoxTaskManager::SetUpdateMode(UpdateMode mode) {
    if (mode == _updateMode) return *this;
    _updateMode = mode;
    if (_isStarted) {
        if (mode == UpdateMode::Manual)
            LeaveScenario();
        else
            JoinScenario();
    }
    return *this;
}

void HoxTaskManager::JoinScenario() {
    std::shared_ptr<HoxTaskManager> self = weak_from_this().lock();
    if (!self) throw std::logic_error("HoxTaskManager: an automatic manager is made with HoxTaskManager::Do");
    Scenario().Add(std::move(self));
}

void HoxTaskManager::LeaveScenario() {
    if (_scenario) _scenario->Remove(this);
}

void HoxTaskManager::Start() {
    if (_isStarted) return;
    if (_updateMode == UpdateMode::Auto) JoinScenario();
    // A step interrupted by Stop goes on where it was.
    if (!_currentTask) NextTask(false);
    _isPaused = false;
    _isStarted = true;
}

void HoxTaskManager::Stop() {
    if (!_isStarted) return;
    _isStarted = false;
    // Last: leaving the scenario may drop the scenario's share of this manager.
    if (_updateMode == UpdateMode::Auto) LeaveScenario();
}

void HoxTaskManager::Kill() {
    // Held: stopping may drop the last share of this manager.
    std::shared_ptr<HoxTaskManager> self = weak_from_this().lock();
    Stop();
    for (auto& task : _queue) task->Release();
    _queue.clear();
    if (_currentTask) _currentTask->Release();
    _currentTask.reset();
    _delay = 0;
}

void HoxTaskManager::Break() {
    if (!_currentTask) return;
    _delay = 0;
    NextTask(_currentTask->IgnoreCycle());
}

void HoxTaskManager::Execute() {
    if (!_isStarted || _isPaused) return;
    std::shared_ptr<HoxTaskManager> self = weak_from_this().lock();
    if (!_currentTask) {
        Stop();
        EventFinished.Invoke(*this);
        std::function<void()> complete = std::move(_completeDelegate);
        _completeDelegate = nullptr;
        if (complete) complete();
        return;
    }
    ITask* task = _currentTask.get();
    const bool finished = task->Execute();
    // The step may have killed or broken the manager: only a step still current moves on.
    if (finished && _currentTask.get() == task) NextTask(task->IgnoreCycle());
}

void HoxTaskManager::NextTask(bool ignoreCycle) {
    if (_currentTask) {
        if (_isCycled && !ignoreCycle)
            _queue.push_back(std::move(_currentTask));
        else
            _currentTask->Release();
        _currentTask.reset();
    }
    if (_queue.empty()) return;
    _currentTask = std::move(_queue.front());
    _queue.erase(_queue.begin());
}

}  // namespace Hoxmire
