/*
 * Keeps systems sorted by priority in one main list and one list per phase interface, so a phase
 * visits only the systems that implement it. Add and Remove change all lists together; while the
 * scenario is locked they are only recorded, and the Unlock that releases the last lock applies
 * them. The phase runs take no lock themselves, so one must be held if systems may be added or
 * removed during a run. The lists hold plain pointers, so a system must stay alive while it is
 * listed or recorded.
 */
#include "framework/core/HoxBaseScenario.h"

#include <algorithm>

#include "platform/core/Handle.h"

namespace Hoxmire {

namespace {

// The address of the complete object. A system with several phase interfaces has a different
// pointer value for each, so comparing the interface pointers directly would miss matches.
template <class T>
const void* Identity(const T* system) {
    return dynamic_cast<const void*>(system);
}

template <class T>
void Insert(std::vector<HoxPriorityPair<T>>& list, T* system, std::int32_t priority) {
    // A new sorted list each time: adds are rare, and a runner walking the old one by index
    // re-reads the member at every step anyway.
    std::vector<HoxPriorityPair<T>> sorted = list;
    sorted.push_back({system, priority});
    // Ascending, with equal priorities in order of adding. Adding A at 0, B at 10 and C at 0 gives
    // A, C, B, which RunBackwards visits as B, C, A.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return a.Priority < b.Priority; });
    list = std::move(sorted);
}

template <class Phase>
void InsertPhase(std::vector<HoxPriorityPair<Phase>>& list, ISystem* system, std::int32_t priority) {
    // A system that lacks this interface yields null and is left out of the list.
    if (auto* phase = dynamic_cast<Phase*>(system)) Insert(list, phase, priority);
}

template <class Phase>
void ErasePhase(std::vector<HoxPriorityPair<Phase>>& list, const void* identity) {
    std::erase_if(list, [identity](const auto& pair) { return Identity(pair.System) == identity; });
}

// Highest priority first; equal priorities later-added first. The count is taken once, the list
// re-read at every step: a list that shrinks under the walk is a programming error (locking was
// forgotten) and fails loudly instead of reading freed memory.
template <class Phase, class Call>
void RunBackwards(const std::vector<HoxPriorityPair<Phase>>& list, Call call) {
    const auto count = static_cast<std::ptrdiff_t>(list.size());
    for (std::ptrdiff_t i = count - 1; i >= 0; --i) call(*list.at(static_cast<std::size_t>(i)).System);
}

}  // namespace

HoxBaseScenario::HoxBaseScenario(std::string name) : _name(std::move(name)) {}

HoxBaseScenario::~HoxBaseScenario() = default;

ISystem* HoxBaseScenario::Add(ISystem* system, std::int32_t priority) {
    if (!system) throw Engine::NullReferenceError("HoxBaseScenario::Add: the system is null");
    if (IsLocked()) {
        // The system is returned at once, but it is in no list and gets no AddedToEngine call
        // until the change is applied.
        _pending.push_back({{system, priority}, PendingChange::Add});
        return system;
    }
    // Duplicates are not filtered: a system added twice runs twice per phase, and one Remove drops
    // both entries.
    Insert(_systems, system, priority);
    _listVersion = NextListVersion();
    InsertPhase(_initializeSystems, system, priority);
    InsertPhase(_deinitializeSystems, system, priority);
    InsertPhase(_disableSystems, system, priority);
    InsertPhase(_enableSystems, system, priority);
    InsertPhase(_executeSystems, system, priority);
    InsertPhase(_executeFixedSystems, system, priority);
    InsertPhase(_cleanupSystems, system, priority);
    InsertPhase(_resetSystems, system, priority);
    system->AddedToEngine();
    return system;
}

ISystem* HoxBaseScenario::Remove(ISystem* system) {
    if (!system) throw Engine::NullReferenceError("HoxBaseScenario::Remove: the system is null");
    if (IsLocked()) {
        // The 0 is only a filler; a removal does not use the priority.
        _pending.push_back({{system, 0}, PendingChange::Remove});
        return system;
    }
    const void* identity = Identity(system);
    ErasePhase(_systems, identity);
    _listVersion = NextListVersion();
    ErasePhase(_initializeSystems, identity);
    ErasePhase(_deinitializeSystems, identity);
    ErasePhase(_disableSystems, identity);
    ErasePhase(_enableSystems, identity);
    ErasePhase(_executeSystems, identity);
    ErasePhase(_executeFixedSystems, identity);
    ErasePhase(_cleanupSystems, identity);
    ErasePhase(_resetSystems, identity);
    system->RemovedFromEngine();
    return system;
}

void HoxBaseScenario::Unlock() {
    --_lockCount;
    // Nested locks apply nothing until the outermost one is released. The count is held at 0, so a
    // surplus Unlock cannot make a later lock ineffective.
    if (_lockCount <= 0) {
        _lockCount = 0;
        ApplyPending();
    }
}

void HoxBaseScenario::ApplyPending() {
    // Taken by value: an applied change may itself lock, record and unlock.
    std::vector<Pending> pending = std::move(_pending);
    _pending.clear();
    // Recorded order matters: an add followed by a remove of the same system leaves it out. If a
    // change leaves the scenario locked, the remaining ones are recorded again for the next
    // Unlock.
    for (const Pending& p : pending) {
        if (p.change == PendingChange::Remove)
            Remove(p.pair.System);
        else
            Add(p.pair.System, p.pair.Priority);
    }
}

void HoxBaseScenario::Initialize() {
    RunBackwards(_initializeSystems, [](IInitializeSystem& s) { s.Initialize(); });
}

void HoxBaseScenario::Deinitialize() {
    RunBackwards(_deinitializeSystems, [](IDeinitializeSystem& s) { s.Deinitialize(); });
}

void HoxBaseScenario::Execute() {
    // While disabled, Execute, ExecuteFixed and Cleanup do nothing; the other phases still run.
    if (!_enabled) return;
    RunBackwards(_executeSystems, [](IExecuteSystem& s) { s.Execute(); });
}

void HoxBaseScenario::ExecuteFixed() {
    if (!_enabled) return;
    RunBackwards(_executeFixedSystems, [](IExecuteFixedSystem& s) { s.ExecuteFixed(); });
}

void HoxBaseScenario::Cleanup() {
    if (!_enabled) return;
    RunBackwards(_cleanupSystems, [](ICleanupSystem& s) { s.Cleanup(); });
}

void HoxBaseScenario::Disable() {
    // The systems hear of the change before the flag flips, here and in Enable. The flag is not
    // checked first, so a second Disable notifies them again.
    RunBackwards(_disableSystems, [](IDisableSystem& s) { s.Disable(); });
    _enabled = false;
}

void HoxBaseScenario::Enable() {
    RunBackwards(_enableSystems, [](IEnableSystem& s) { s.Enable(); });
    _enabled = true;
}

void HoxBaseScenario::Reset() {
    RunBackwards(_resetSystems, [](IResetSystem& s) { s.Reset(); });
}

}  // namespace Hoxmire
