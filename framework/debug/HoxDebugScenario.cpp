/*
 * Runs the scenario's systems with a clock reading around each call and files the time in a record
 * for that system. Add and Remove keep two record lists, one per role, beside the systems held by
 * the base scenario. Initialize and Execute look the record up before the call, so a system whose
 * record is absent or inactive does not run. Execute also sums the frame's times and shows them in
 * the scene object's name.
 */
#include "framework/debug/HoxDebugScenario.h"

#include <algorithm>
#include <functional>

#include "framework/debug/HoxDebugScenarioBehaviour.h"
#include "platform/text/TextFormat.h"
#include "platform/core/Time.h"

namespace Hoxmire {

HoxDebugScenario::HoxDebugScenario(std::string name) : HoxBaseScenario(std::move(name)) {
    // Name() is read here because the parameter has already been moved into the base.
    Engine::SceneObject* container = Engine::SceneObject::Create(Name());
    container->AddComponent<HoxDebugScenarioBehaviour>()->Init(this);
    _container = container;
}

HoxDebugScenario::~HoxDebugScenario() {
    // The scene object may outlive this scenario; its back-pointer must not.
    if (auto* container = _container.Get())
        if (auto* behaviour = container->GetComponent<HoxDebugScenarioBehaviour>()) behaviour->Init(nullptr);
}

// A system that is both an initialize and an execute system gets two records, so each role is
// timed and switched off separately. Null gets no record and goes straight on to the base.
ISystem* HoxDebugScenario::Add(ISystem* system, std::int32_t priority) {
    if (auto* child = dynamic_cast<HoxDebugScenario*>(system))
        if (child->Container() && Container())
            child->Container()->GetTransform().SetParent(&Container()->GetTransform(), false);
    if (system) {
        if (dynamic_cast<IInitializeSystem*>(system))
            _initializeSystemsInfos.push_back(std::make_unique<HoxSystemInfo>(system));
        if (dynamic_cast<IExecuteSystem*>(system))
            _executeSystemsInfos.push_back(std::make_unique<HoxSystemInfo>(system));
    }
    return HoxBaseScenario::Add(system, priority);
}

ISystem* HoxDebugScenario::Remove(ISystem* system) {
    if (auto* child = dynamic_cast<HoxDebugScenario*>(system))
        if (child->Container()) Engine::Destroy(child->Container());
    auto drop = [system](std::vector<std::unique_ptr<HoxSystemInfo>>& infos) {
        std::erase_if(infos, [system](const auto& info) { return info->System() == system; });
    };
    // Both lists are swept because one system may have a record in each.
    drop(_initializeSystemsInfos);
    drop(_executeSystemsInfos);
    return HoxBaseScenario::Remove(system);
}

// The lists hand out different interface pointers to one object, and these may differ in address.
// Casting to const void* yields the start of the complete object, so both sides compare equal when
// they mean the same system.
HoxSystemInfo* HoxDebugScenario::InfoOf(const std::vector<std::unique_ptr<HoxSystemInfo>>& infos,
                                        const void* system) const {
    for (const auto& info : infos)
        if (dynamic_cast<const void*>(info->System()) == system) return info.get();
    return nullptr;
}

double HoxDebugScenario::TimeMilliseconds(const std::function<void()>& call) {
    const auto begin = std::chrono::steady_clock::now();
    call();
    const auto end = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::milli>(end - begin).count();
}

void HoxDebugScenario::Initialize() {
    const auto& list = InitializeSystems();
    const auto count = static_cast<std::ptrdiff_t>(list.size());
    for (std::ptrdiff_t i = count - 1; i >= 0; --i) {
        IInitializeSystem* system = list.at(static_cast<std::size_t>(i)).System;
        HoxSystemInfo* info = InfoOf(_initializeSystemsInfos, dynamic_cast<const void*>(system));
        if (info && info->isActive) info->AddExecutionDuration(TimeMilliseconds([system] { system->Initialize(); }));
    }
}

void HoxDebugScenario::Execute() {
    // A paused or disabled scenario leaves early, so the last total and the last object name stay
    // as they were.
    if (isPaused || !IsEnabled()) return;
    _totalDuration = 0;
    // The test for a positive value also keeps the modulo from dividing by zero. With 60, records
    // are cleared on frames 60, 120 and so on, before this frame's times are added.
    if (avgResetDuration > 0 && Engine::Time::FrameCount() % static_cast<std::uint64_t>(avgResetDuration) == 0)
        ResetRecords();
    const auto& list = ExecuteSystems();
    const auto count = static_cast<std::ptrdiff_t>(list.size());
    for (std::ptrdiff_t i = count - 1; i >= 0; --i) {
        IExecuteSystem* system = list.at(static_cast<std::size_t>(i)).System;
        HoxSystemInfo* info = InfoOf(_executeSystemsInfos, dynamic_cast<const void*>(system));
        if (!info || !info->isActive) continue;
        const double ms = TimeMilliseconds([system] { system->Execute(); });
        // For a nested debug scenario this time spans its whole Execute, so the parent's total
        // already contains the child's.
        _totalDuration += ms;
        info->AddExecutionDuration(ms);
    }
    if (auto* container = Container())
        container->SetName(Engine::Format("{0} ({1} ini, {2} exe, {3:0.###} ms)", Name(), InitializeSystemsCount(),
                                          ExecuteSystemsCount(), _totalDuration));
}

void HoxDebugScenario::ResetRecords() {
    for (auto& info : _initializeSystemsInfos) info->ResetDurations();
    for (auto& info : _executeSystemsInfos) info->ResetDurations();
}

// Descends only into nested debug scenarios: an own count of 3 and a child total of 2 give 5.
int HoxDebugScenario::TotalInitializeSystemsCount() const {
    int total = InitializeSystemsCount();
    for (const auto& pair : Systems())
        if (auto* child = dynamic_cast<const HoxDebugScenario*>(pair.System))
            total += child->TotalInitializeSystemsCount();
    return total;
}

int HoxDebugScenario::TotalExecuteSystemsCount() const {
    int total = ExecuteSystemsCount();
    for (const auto& pair : Systems())
        if (auto* child = dynamic_cast<const HoxDebugScenario*>(pair.System))
            total += child->TotalExecuteSystemsCount();
    return total;
}

}  // namespace Hoxmire
