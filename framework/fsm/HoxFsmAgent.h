#pragma once
// A finite state machine whose states are scene objects: at creation it makes every state of its
// preset under its own object, keeps the current one active, runs its Execute every frame and
// moves only along listed transitions unless forced. States and transitions are named by their
// position; removing a state renumbers the positions after it, and removing the current state
// leaves the agent with none (nothing runs until a state is performed again).
#include <memory>
#include <vector>

#include "framework/fsm/HoxFsmPreset.h"
#include "framework/fsm/HoxFsmState.h"
#include "platform/content/FieldTable.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace Hoxmire {

class HoxFsmAgent : public Engine::Component {
public:
    struct Pair {
        int from = 0;
        int to = 0;
        friend bool operator==(const Pair&, const Pair&) = default;
    };

    std::shared_ptr<HoxFsmPreset> finiteStateMachinePreset;
    // Warns about duplicate states and transitions and about refused transitions.
    bool debugLog = false;

    static void DescribeFields(Engine::FieldTable<HoxFsmAgent>& t) {
        t.Field("finiteStateMachinePreset", &HoxFsmAgent::finiteStateMachinePreset).Field("debugLog", &HoxFsmAgent::debugLog);
    }

    [[nodiscard]] HoxFsmState* CurrentState() const { return _currentState.Get(); }
    [[nodiscard]] int CurrentStateIndex() const { return _currentStateIndex; }
    [[nodiscard]] int DefaultStateIndex() const { return _defaultStateIndex; }
    [[nodiscard]] int StateCount() const { return static_cast<int>(_states.size()); }

    // A default state becomes current at once (activated and entered).
    void AddState(HoxFsmState* aState, bool aIsDefault);
    [[nodiscard]] bool Contains(const HoxFsmState* aState) const;
    // Destroys the state's object and drops its transitions.
    void RemoveState(HoxFsmState* aState);
    void AddTransition(int aFromStateIndex, int aToStateIndex);
    [[nodiscard]] bool ContainsTransition(int aFromStateIndex, int aToStateIndex) const;
    void RemoveTransition(int aFromStateIndex, int aToStateIndex);
    // Along a listed transition from the current state (or any, when forced): exit and deactivate
    // the current one, activate and enter the target. False when refused or no state is there.
    bool PerformState(int aToStateIndex, bool aForce = false);
    // Destroys every state object without calling Exit; the agent then has no states.
    void Clear();

protected:
    void Awake() override;
    void Update() override;

private:
    [[nodiscard]] std::string StateName(int index) const;

    int _currentStateIndex = -1;
    int _defaultStateIndex = -1;
    std::vector<Engine::Handle<HoxFsmState>> _states;
    Engine::Handle<HoxFsmState> _currentState;
    std::vector<Pair> _transitions;
};

}  // namespace Hoxmire
