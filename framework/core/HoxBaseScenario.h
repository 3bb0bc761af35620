#pragma once
// A named, priority-ordered collection of systems with one list per phase. A scenario is itself a
// system that takes part in every phase, so scenarios nest: a nested scenario runs its own lists
// inside its parent's phases, at its own priority.
//
// Order: every list is sorted by ascending priority, equal priorities in the order they were
// added (stable). The phase runners walk a list from its last entry to its first, so systems run
// from the highest priority to the lowest and, on equal priority, the later-added first.
//
// Re-entrancy: the runners walk by index without locking. Code that adds or removes systems of a
// scenario from inside one of that scenario's phase methods must Lock() it first; changes made
// while locked are recorded and applied, in the order they were made, by the last Unlock().
//
// Ownership: a system built by Add<T>() belongs to the scenario and lives as long as the scenario
// (also after Remove, so the pointer Remove returns stays valid). A system passed to Add(system)
// stays owned by its caller, who must keep it alive while it is listed.
#include <atomic>
#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/core/HoxPriorityPair.h"
#include "framework/core/ICleanupSystem.h"
#include "framework/core/IDeinitializeSystem.h"
#include "framework/core/IDisableSystem.h"
#include "framework/core/IEnableSystem.h"
#include "framework/core/IExecuteFixedSystem.h"
#include "framework/core/IExecuteSystem.h"
#include "framework/core/IInitializeSystem.h"
#include "framework/core/IResetSystem.h"
#include "framework/core/ISystem.h"
#include "framework/core/KeptLookup.h"

namespace Hoxmire {

class HoxBaseScenario : public ISystem,
                        public IInitializeSystem,
                        public IDeinitializeSystem,
                        public IExecuteSystem,
                        public IExecuteFixedSystem,
                        public ICleanupSystem,
                        public IEnableSystem,
                        public IDisableSystem,
                        public IResetSystem {
public:
    enum class PendingChange { Add = 0, Remove = 1 };

    explicit HoxBaseScenario(std::string name);
    ~HoxBaseScenario() override;
    HoxBaseScenario(const HoxBaseScenario&) = delete;
    HoxBaseScenario& operator=(const HoxBaseScenario&) = delete;

    [[nodiscard]] const std::string& Name() const { return _name; }

    // Builds a T (owned by this scenario) and adds it through the virtual Add.
    template <class T>
    T* Add(std::int32_t priority = 0) {
        static_assert(std::derived_from<T, ISystem>, "a scenario lists systems only");
        auto owned = std::make_unique<T>();
        T* system = owned.get();
        _owned.push_back(std::move(owned));
        Add(static_cast<ISystem*>(system), priority);
        return system;
    }
    // Lists the system (a second add of the same system lists it twice) and calls its
    // AddedToEngine; while locked, only records the change. Returns the system. Throws
    // Engine::NullReferenceError for a null system.
    virtual ISystem* Add(ISystem* system, std::int32_t priority = 0);
    // Unlists every entry of the system and calls its RemovedFromEngine (also when it was not
    // listed); while locked, only records the change. Returns the system.
    virtual ISystem* Remove(ISystem* system);
    // Removes the first system of type T (see Get); returns it, or null when none.
    template <class T>
    T* Remove() {
        T* found = Get<T>();
        if (found) Remove(static_cast<ISystem*>(found));
        return found;
    }
    // The first listed system that is a T: lowest priority, then earliest added; null when none.
    template <class T>
    T* Get() const {
        return FirstOfKindKept<T>(_listVersion, _systems, [](const auto& pair) { return pair.System; });
    }

    void Lock() { ++_lockCount; }
    // Releasing the last lock (or unlocking an unlocked scenario) applies the pending changes.
    void Unlock();
    [[nodiscard]] bool IsLocked() const { return _lockCount > 0; }
    [[nodiscard]] bool IsEnabled() const { return _enabled; }

    void AddedToEngine() override {}
    void RemovedFromEngine() override {}
    void Initialize() override;
    void Deinitialize() override;
    // Execute, ExecuteFixed and Cleanup do nothing while the scenario is disabled.
    void Execute() override;
    void ExecuteFixed() override;
    void Cleanup() override;
    // Runs the disable list, then disables the scenario.
    void Disable() override;
    // Runs the enable list, then enables the scenario.
    void Enable() override;
    void Reset() override;

    [[nodiscard]] int SystemsCount() const { return static_cast<int>(_systems.size()); }
    [[nodiscard]] int InitializeSystemsCount() const { return static_cast<int>(_initializeSystems.size()); }
    [[nodiscard]] int ExecuteSystemsCount() const { return static_cast<int>(_executeSystems.size()); }

protected:
    const std::vector<HoxPriorityPair<ISystem>>& Systems() const { return _systems; }
    const std::vector<HoxPriorityPair<IInitializeSystem>>& InitializeSystems() const { return _initializeSystems; }
    const std::vector<HoxPriorityPair<IExecuteSystem>>& ExecuteSystems() const { return _executeSystems; }

private:
    struct Pending {
        HoxPriorityPair<ISystem> pair;
        PendingChange change;
    };
    void ApplyPending();
    static std::uint64_t NextListVersion() {
        static std::atomic<std::uint64_t> versions{0};
        return ++versions;
    }

    std::int32_t _lockCount = 0;
    bool _enabled = true;
    std::vector<HoxPriorityPair<ISystem>> _systems;
    std::uint64_t _listVersion = NextListVersion();  // changes with _systems
    std::vector<HoxPriorityPair<IInitializeSystem>> _initializeSystems;
    std::vector<HoxPriorityPair<IDeinitializeSystem>> _deinitializeSystems;
    std::vector<HoxPriorityPair<IExecuteSystem>> _executeSystems;
    std::vector<HoxPriorityPair<IExecuteFixedSystem>> _executeFixedSystems;
    std::vector<HoxPriorityPair<IEnableSystem>> _enableSystems;
    std::vector<HoxPriorityPair<IDisableSystem>> _disableSystems;
    std::vector<HoxPriorityPair<ICleanupSystem>> _cleanupSystems;
    std::vector<HoxPriorityPair<IResetSystem>> _resetSystems;
    std::vector<Pending> _pending;
    std::string _name;
    std::vector<std::unique_ptr<ISystem>> _owned;
};

}  // namespace Hoxmire
