#pragma once
// Components: behaviour attached to a scene object, called back by the frame loop.
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/Routine.h"

namespace Engine {

class SceneObject;
class Transform;
class Runtime;

// Execution order of the start-up object: its creation step runs before every other component's.
inline constexpr int BootstrapperExecutionOrder = INT_MIN;

// Callbacks run in this order over a component's life: Awake (once, when its object is first
// active), OnEnable (each time it becomes active and enabled), Start (once, before its first
// Update or FixedUpdate), then every frame FixedUpdate/Update/LateUpdate, OnDisable, OnDestroy.
// Every callback runs inside the frame loop's guard: an exception is logged and the loop goes on.
class Component : public EngineObject {
public:
    Component() = default;
    ~Component() override;

    [[nodiscard]] SceneObject& GetSceneObject() const { return *_object; }
    [[nodiscard]] Transform& GetTransform() const;
    [[nodiscard]] const std::string& Name() const;

    [[nodiscard]] bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // True while OnEnable has run and OnDisable has not since.
    [[nodiscard]] bool IsActiveAndEnabled() const { return _onEnabled; }

    // The per-class execution order: lower runs first; ties in creation order. Classes override
    // this with a constant.
    [[nodiscard]] virtual int ExecutionOrder() const { return 0; }

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    // Starts a routine owned by this component: it runs at once up to its first wait. Routines
    // stop when stopped by handle, when this component is disabled or destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The frame loop stops calling a component whose class does not override these (the first
    // call, to the empty one here, says so).
    virtual void Update() { _quietPhases |= QuietUpdate; }
    virtual void FixedUpdate() { _quietPhases |= QuietFixedUpdate; }
    virtual void LateUpdate() { _quietPhases |= QuietLateUpdate; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // The application went to the background (true) or came back (false); see
    // Runtime::SetApplicationPaused.
    virtual void OnApplicationPause(bool paused) {}

private:
    friend class SceneObject;
    friend class Runtime;
    SceneObject* _object = nullptr;
    std::uint64_t _sequence = 0;  // creation order, ties the execution order
    std::uint64_t _awakeSerial = 0;  // when it was awoken, in the runtime's count of Awake calls
    int _order = 0;
    bool _enabled = true;
    bool _awoken = false;
    bool _onEnabled = false;
    bool _started = false;
    bool _destroyed = false;
    static constexpr std::uint8_t QuietFixedUpdate = 1, QuietUpdate = 2, QuietLateUpdate = 4;
    std::uint8_t _quietPhases = 0;
};

}  // namespace Engine
