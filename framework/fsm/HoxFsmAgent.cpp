#include "framework/fsm/HoxFsmAgent.h"

#include <algorithm>

#include "framework/debug/HoxDebug.h"
#include "platform/content/Instantiate.h"
#include "platform/content/Resources.h"

namespace Hoxmire {

std::shared_ptr<const Engine::ObjectTemplate> HoxFsmPreset::StateItem::Template() const {
    if (sample) return sample;
    return templatePath.empty() ? nullptr : Engine::Resources::LoadTemplate(templatePath);
}

void HoxFsmAgent::Awake() {
    _currentStateIndex = -1;
    const std::string& name = GetSceneObject().Name();
    if (!finiteStateMachinePreset) {
        HoxDebug::Warning("HoxFsmAgent `" + name + "` have no FSM preset.", name);
        return;
    }
    const auto& items = finiteStateMachinePreset->states;
    const auto firstDefault = std::find_if(items.begin(), items.end(), [](const auto& item) { return item.isDefault; });
    _defaultStateIndex = firstDefault == items.end() ? -1 : static_cast<int>(firstDefault - items.begin());
    for (const auto& item : items) {
        const auto tpl = item.Template();
        if (!tpl) {
            HoxDebug::Assert(true, "The preset `" + finiteStateMachinePreset->Name() + "` has no template for the state `" +
                                       item.name + "`.", name);
            continue;
        }
        Engine::SceneObject* object = Engine::Instantiate(*tpl, &GetTransform());
        if (!object) continue;
        object->SetName(item.name);
        auto* state = object->GetComponent<HoxFsmState>();
        if (!state) {
            HoxDebug::Assert(true, "The state object `" + object->Name() + "` has no HoxFsmState component.", name);
            continue;
        }
        state->Create(GetSceneObject());
        object->SetActive(false);
        AddState(state, item.isDefault);
    }
    for (const auto& transition : finiteStateMachinePreset->transitions)
        AddTransition(transition.fromStateIndex, transition.toStateIndex);
}

void HoxFsmAgent::Update() {
    if (_currentStateIndex < 0) return;
    if (HoxFsmState* state = _currentState.Get()) state->Execute();
}

std::string HoxFsmAgent::StateName(int index) const {
    if (index < 0 || index >= StateCount()) return {};
    HoxFsmState* state = _states[static_cast<std::size_t>(index)].Get();
    return state ? state->GetSceneObject().Name() : std::string();
}

void HoxFsmAgent::AddState(HoxFsmState* aState, bool aIsDefault) {
    if (!aState) return;
    if (Contains(aState)) {
        if (debugLog)
            HoxDebug::Warning("Can't to add state `" + aState->GetSceneObject().Name() + "` because it is already exists!",
                              GetSceneObject().Name());
        return;
    }
    _states.emplace_back(aState);
    if (!aIsDefault) return;
    _currentState = aState;
    _currentStateIndex = StateCount() - 1;
    aState->GetSceneObject().SetActive(true);
    aState->Enter();
}

bool HoxFsmAgent::Contains(const HoxFsmState* aState) const {
    return std::any_of(_states.begin(), _states.end(), [&](const auto& s) { return s.Get() == aState; });
}

void HoxFsmAgent::RemoveState(HoxFsmState* aState) {
    const auto it = std::find_if(_states.begin(), _states.end(), [&](const auto& s) { return s.Get() == aState; });
    if (it == _states.end()) return;
    const int removed = static_cast<int>(it - _states.begin());
    Engine::Destroy(&aState->GetSceneObject());
    _states.erase(it);
    for (std::size_t i = _transitions.size(); i-- > 0;)
        if (_transitions[i].from == removed || _transitions[i].to == removed)
            _transitions.erase(_transitions.begin() + static_cast<std::ptrdiff_t>(i));
    // Positions after the removed state move down with it, so the remaining transitions keep
    // naming the same states.
    for (auto& pair : _transitions) {
        if (pair.from > removed) --pair.from;
        if (pair.to > removed) --pair.to;
    }
    // A removed current state must not run again.
    if (_currentStateIndex == removed) {
        _currentStateIndex = -1;
        _currentState = nullptr;
    } else if (_currentStateIndex > removed) {
        --_currentStateIndex;
    }
    if (_defaultStateIndex == removed)
        _defaultStateIndex = -1;
    else if (_defaultStateIndex > removed)
        --_defaultStateIndex;
}

void HoxFsmAgent::AddTransition(int aFromStateIndex, int aToStateIndex) {
    if (debugLog && ContainsTransition(aFromStateIndex, aToStateIndex))
        HoxDebug::Warning("Transition from `" + StateName(aFromStateIndex) + "` to `" + StateName(aToStateIndex) +
                              " already exists!",
                          GetSceneObject().Name());
    _transitions.push_back({aFromStateIndex, aToStateIndex});
}

bool HoxFsmAgent::ContainsTransition(int aFromStateIndex, int aToStateIndex) const {
    return std::find(_transitions.begin(), _transitions.end(), Pair{aFromStateIndex, aToStateIndex}) != _transitions.end();
}

void HoxFsmAgent::RemoveTransition(int aFromStateIndex, int aToStateIndex) {
    const auto it = std::find(_transitions.begin(), _transitions.end(), Pair{aFromStateIndex, aToStateIndex});
    if (it != _transitions.end()) _transitions.erase(it);
}

bool HoxFsmAgent::PerformState(int aToStateIndex, bool aForce) {
    HoxFsmState* target = aToStateIndex >= 0 && aToStateIndex < StateCount()
                              ? _states[static_cast<std::size_t>(aToStateIndex)].Get()
                              : nullptr;
    if (!target) return false;
    if (!aForce && !ContainsTransition(_currentStateIndex, aToStateIndex)) {
        if (debugLog)
            HoxDebug::Warning("Can't find transition from `" + StateName(_currentStateIndex) + "` to `" +
                                  StateName(aToStateIndex) + "` state!",
                              GetSceneObject().Name());
        return false;
    }
    if (HoxFsmState* current = _currentState.Get()) {
        current->Exit();
        current->GetSceneObject().SetActive(false);
    }
    _currentState = target;
    _currentStateIndex = aToStateIndex;
    target->GetSceneObject().SetActive(true);
    target->Enter();
    return true;
}

void HoxFsmAgent::Clear() {
    _currentState = nullptr;
    _currentStateIndex = -1;
    for (auto& state : _states)
        if (HoxFsmState* s = state.Get()) Engine::Destroy(&s->GetSceneObject());
    _states.clear();
    _transitions.clear();
}

}  // namespace Hoxmire
