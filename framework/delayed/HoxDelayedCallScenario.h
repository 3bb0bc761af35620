#pragma once
// The scenario that counts every delayed call down once per frame in its execute phase, with the
// engine's scaled frame time (a time scale of 3 fires calls three times sooner, 0 holds them).
//
// Walk: from the last call to the first; calls due in the same frame therefore fire in reverse
// order of adding. While the walk runs the scenario is locked: calls added or removed by the
// actions (or their Kill) are recorded and applied after the walk, so a call added from an action
// is first counted down on the next frame. A call removed during the walk is skipped by the rest
// of that walk. An action that throws does not stop the walk: the call is dropped, the remaining
// calls still count down, the lock is released and the first exception is rethrown afterwards.
#include <cstdint>
#include <exception>
#include <memory>
#include <vector>

#include "framework/delayed/DelayedCall.h"
#include "framework/core/HoxScenario.h"

namespace Hoxmire {

class HoxDelayedCallScenario : public HoxScenario {
public:
    HoxDelayedCallScenario() : HoxScenario("Delayed Call Scenario") {}
    ~HoxDelayedCallScenario() override;

    void Add(std::shared_ptr<DelayedCall> delayedCall);
    void Remove(DelayedCall* delayedCall);
    // Drops every call at once (pending ones too).
    void Clear();
    // Also locks the scenario's own system lists.
    void Lock();
    void Unlock();
    [[nodiscard]] bool IsLocked() const { return _lockCount > 0; }
    [[nodiscard]] int Count() const { return static_cast<int>(_delayedCalls.size()); }

    void AddedToEngine() override;
    void RemovedFromEngine() override;
    void Execute() override;

    // Systems are added to this scenario through the base class only.
    using HoxBaseScenario::Add;
    using HoxBaseScenario::Remove;

private:
    enum class Change { Add, Remove };
    struct Pending {
        std::shared_ptr<DelayedCall> call;
        DelayedCall* target;
        Change change;
    };
    void ApplyPending();

    std::int32_t _lockCount = 0;
    std::vector<std::shared_ptr<DelayedCall>> _delayedCalls;
    std::vector<Pending> _callPending;
};

}  // namespace Hoxmire
