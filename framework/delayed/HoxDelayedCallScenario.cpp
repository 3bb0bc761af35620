#include "framework/delayed/HoxDelayedCallScenario.h"

#include <algorithm>

#include "framework/delayed/HoxDelayed.h"
#include "platform/core/Time.h"
#include "platform/text/Log.h"

namespace Hoxmire {

namespace {

// Unlocks on every way out of the walk, an exception included; a scenario left locked would
// never run a delayed call again.
class WalkLock {
public:
    explicit WalkLock(HoxDelayedCallScenario& scenario) : _scenario(scenario) { _scenario.Lock(); }
    ~WalkLock() { _scenario.Unlock(); }
    WalkLock(const WalkLock&) = delete;
    WalkLock& operator=(const WalkLock&) = delete;

private:
    HoxDelayedCallScenario& _scenario;
};

}  // namespace

HoxDelayedCallScenario::~HoxDelayedCallScenario() {
    if (HoxDelayed::_scenario == this) HoxDelayed::_scenario = nullptr;
}

void HoxDelayedCallScenario::Add(std::shared_ptr<DelayedCall> delayedCall) {
    if (!delayedCall) return;
    if (IsLocked()) {
        DelayedCall* target = delayedCall.get();
        _callPending.push_back({std::move(delayedCall), target, Change::Add});
        return;
    }
    delayedCall->_cancelled = false;
    _delayedCalls.push_back(std::move(delayedCall));
}

void HoxDelayedCallScenario::Remove(DelayedCall* delayedCall) {
    if (delayedCall == nullptr) return;
    const bool listed = std::any_of(_delayedCalls.begin(), _delayedCalls.end(),
                                    [&](const auto& call) { return call.get() == delayedCall; });
    // Marked at once, so that the walk in progress skips it.
    if (listed) delayedCall->_cancelled = true;
    if (IsLocked()) {
        _callPending.push_back({nullptr, delayedCall, Change::Remove});
        return;
    }
    const auto it = std::find_if(_delayedCalls.begin(), _delayedCalls.end(),
                                 [&](const auto& call) { return call.get() == delayedCall; });
    if (it != _delayedCalls.end()) _delayedCalls.erase(it);
}

void HoxDelayedCallScenario::Clear() {
    for (const auto& call : _delayedCalls) call->_cancelled = true;
    _delayedCalls.clear();
    _callPending.clear();
}

void HoxDelayedCallScenario::Lock() {
    ++_lockCount;
    HoxBaseScenario::Lock();
}

void HoxDelayedCallScenario::Unlock() {
    HoxBaseScenario::Unlock();
    --_lockCount;
    if (_lockCount > 0) return;
    _lockCount = 0;
    ApplyPending();
}

void HoxDelayedCallScenario::ApplyPending() {
    // Changes recorded by the applied changes themselves cannot occur (nothing runs here), but the
    // list is moved out first so that the loop never walks a vector that grows.
    std::vector<Pending> pending = std::move(_callPending);
    _callPending.clear();
    for (Pending& change : pending) {
        if (change.change == Change::Add) {
            change.call->_cancelled = false;
            _delayedCalls.push_back(std::move(change.call));
        } else {
            const auto it = std::find_if(_delayedCalls.begin(), _delayedCalls.end(),
                                         [&](const auto& call) { return call.get() == change.target; });
            if (it != _delayedCalls.end()) {
                (*it)->_cancelled = true;
                _delayedCalls.erase(it);
            }
        }
    }
}

// The lists exist from construction; calls made while the engine's root was locked are already
// in them when the root lists the scenario, and must stay.
void HoxDelayedCallScenario::AddedToEngine() {}

void HoxDelayedCallScenario::RemovedFromEngine() { Clear(); }

void HoxDelayedCallScenario::Execute() {
    HoxBaseScenario::Execute();
    {
        WalkLock lock(*this);
        const float deltaTime = Engine::Time::DeltaTime();
        for (std::size_t i = _delayedCalls.size(); i-- > 0;) {
            // An action may have cleared the scenario.
            if (i >= _delayedCalls.size()) continue;
            // Hold the call: its action may kill it or clear the scenario.
            std::shared_ptr<DelayedCall> call = _delayedCalls[i];
            if (call->_cancelled) continue;
            bool done = false;
            // A failing action costs only itself: it is logged and dropped, and the walk and the
            // systems after this scenario in the frame go on.
            try {
                done = call->Update(deltaTime);
            } catch (const std::exception& e) {
                Engine::Log::Exception(e, "HoxDelayed");
                done = true;
            } catch (...) {
                Engine::Log::Error("HoxDelayed: unknown exception");
                done = true;
            }
            // The action may have cleared the list; only erase the entry that is still this call.
            if (done && i < _delayedCalls.size() && _delayedCalls[i] == call)
                _delayedCalls.erase(_delayedCalls.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

}  // namespace Hoxmire
