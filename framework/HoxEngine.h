#pragma once
// The framework's process-wide engine: one root scenario named "Systems" to which every system
// operation is forwarded. The start-up object ticks Execute once per frame and ExecuteFixed once
// per physics step. The root lives for the whole process; SetScenario replaces it (the old root
// and every system it built are destroyed), which tests use to start from a clean engine.
#include <cstdint>
#include <memory>

#include "framework/HoxScenario.h"

namespace Hoxmire {

class HoxEngine {
public:
    HoxEngine() = delete;

    static HoxScenario& Scenario();
    static void SetScenario(std::unique_ptr<HoxScenario> scenario);

    template <class T>
    static T* Add(std::int32_t priority = 0) {
        return Scenario().Add<T>(priority);
    }
    static ISystem* Add(ISystem* system, std::int32_t priority = 0) { return Scenario().Add(system, priority); }
    template <class T>
    static T* Remove() {
        return Scenario().Remove<T>();
    }
    static ISystem* Remove(ISystem* system) { return Scenario().Remove(system); }
    template <class T>
    static T* Get() {
        return Scenario().Get<T>();
    }

    static void Initialize() { Scenario().Initialize(); }
    static void Deinitialize() { Scenario().Deinitialize(); }
    static void Execute() { Scenario().Execute(); }
    static void ExecuteFixed() { Scenario().ExecuteFixed(); }
    static void Cleanup() { Scenario().Cleanup(); }
    static void Disable() { Scenario().Disable(); }
    static void Enable() { Scenario().Enable(); }
    static void Reset() { Scenario().Reset(); }
};

}  // namespace Hoxmire
