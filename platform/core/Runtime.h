#pragma once
// The engine stand-in's heart: owns scenes, time, input and routines, and runs the frame loop.
#include <climits>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Input.h"
#include "platform/core/Routine.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"

namespace Engine {

class Component;
class SceneObject;

// Platform modules (tweens, physics, audio, UI) hook into the frame at fixed points through this.
class FrameSystem {
public:
    virtual ~FrameSystem() = default;
    virtual void OnInput() {}
    // After the components' FixedUpdate of one fixed step.
    virtual void OnFixedStep(float stepSeconds) {}
    // After the components' Update, before routines resume.
    virtual void OnUpdate() {}
    // After the components' LateUpdate.
    virtual void OnLateUpdate() {}
    // After the end-of-frame waits, before destroyed objects are freed.
    virtual void OnEndOfFrame() {}
    // Once, while the runtime is being destroyed: after the scenes' destroy callbacks ran, while
    // the runtime and the destroyed objects' memory still exist, before any owned system is freed.
    virtual void OnRuntimeShutdown() {}
};

// One frame, in this order:
//   1. time      unscaled delta (clamped to maximumDeltaTime), scaled delta = unscaled x scale
//   2. input     queued pointer/key events applied; FrameSystem::OnInput
//   3. fixed     accumulator += scaled delta; while >= step (capped per frame): Start of new
//                components, FixedUpdate, FrameSystem::OnFixedStep
//   4. scenes    pending scene loads and unloads advance
//   5. update    Start of new components, Update, FrameSystem::OnUpdate
//   6. routines  waits that are due resume
//   7. late      LateUpdate, FrameSystem::OnLateUpdate
//   8. end       end-of-frame waits resume; FrameSystem::OnEndOfFrame
//   9. destroy   objects destroyed during the frame are freed
// Every callback and routine step runs in a guard: an exception is logged and the loop goes on.
class Runtime {
public:
    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The runtime the static facades (Time, Input, SceneManager...) use; the newest one alive.
    static Runtime& Current();
    static bool HasCurrent();

    // Runs one frame of `unscaledDelta` real seconds.
    void Tick(float unscaledDelta);
    // Virtual clock: runs n frames of 1/targetFrameRate (1/60 when unset) each.
    void RunFrames(int n);
    void RunSeconds(float seconds);
    [[nodiscard]] float VirtualFrameDelta() const;

    TimeState& GetTime() { return _time; }
    InputState& GetInput() { return _input; }

    void AddSystem(FrameSystem* system);
    void RemoveSystem(FrameSystem* system);
    // A platform module this runtime owns: it joins the frame like AddSystem and is freed with
    // the runtime (after every system's OnRuntimeShutdown), newest first.
    template <class T>
    T& AdoptSystem(std::unique_ptr<T> system) {
        T& ref = *system;
        AddSystem(&ref);
        _ownedSystems.push_back(std::move(system));
        return ref;
    }
    // The owned system of type T (or derived from it), or nullptr.
    template <class T>
    [[nodiscard]] T* FindSystem() const {
        for (const auto& s : _ownedSystems)
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        return nullptr;
    }

    // The application went to the background (paused) or came back: the window front end raises
    // it when the window is minimised or restored and when it loses or gains the focus; headless
    // tests inject it. Only a change of state is passed on: at once, to OnApplicationPause of
    // every active and enabled component, in execution order.
    void SetApplicationPaused(bool paused);
    [[nodiscard]] bool ApplicationPaused() const { return _applicationPaused; }

    // Runs f in the loop's guard: an exception is logged with `what` and swallowed. A template,
    // so the frame's many callbacks are called directly rather than through a wrapper.
    template <class F>
    static void Guard(const char* what, F&& f) {
        try {
            f();
        } catch (const std::exception& e) {
            LogGuarded(what, &e);
        } catch (...) {
            LogGuarded(what, nullptr);
        }
    }

    // Raised after every frame (for front ends that draw it).
    Event<> FrameEnded;

    // A failure the game cannot go on from (its level scene cannot be built): recorded for the
    // front end, which ends a headless run with it. The first reason is kept.
    void ReportFatal(std::string reason) {
        if (_fatalReason.empty()) _fatalReason = std::move(reason);
    }
    [[nodiscard]] const std::string& FatalReason() const { return _fatalReason; }

    // --- used by the platform layer itself ---
    void ActivateComponents(std::vector<Component*> components);
    void DeactivateComponents(const std::vector<Component*>& components);
    void RegisterNewComponent(Component* component);
    void DestroyObject(SceneObject* object);
    void DestroyComponent(Component* component);
    void DestroyAfter(SceneObject* object, float delaySeconds);
    void FreeLater(std::unique_ptr<SceneObject> object);
    // Unlinks an object from its owner (scene roots or parent) and hands over ownership.
    static std::unique_ptr<SceneObject> DetachFromOwner(SceneObject* object);
    static void SetObjectScene(SceneObject& object, Scene* scene);
    // Changes whenever an existing object is moved to another scene.
    static std::uint64_t SceneMoveGeneration();
    // Builds an object tree without running callbacks: it stays dormant until Materialize.
    static SceneObject* CreateDormant(std::string name, Transform* parent);
    // Wakes a dormant root (placing it under parent or as a root of scene) and runs its
    // components' creation and enable callbacks in execution order.
    void Materialize(SceneObject* root, Transform* parent, Scene* scene);
    static void SetDormant(SceneObject& root, bool dormant);
    static void AdoptRoot(Scene& scene, std::unique_ptr<SceneObject> root);
    // Runs the scene-operation step outside a frame (blocking loads at start-up).
    void AdvanceSceneOperationsNow() { AdvanceSceneOperations(); }
    void FreeLater(std::unique_ptr<Component> component);
    RoutineHandle StartRoutine(Component* owner, Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopRoutinesOf(const Component* owner);
    // A paused routine (and every routine it waits on) is not resumed, even when its wait is
    // due; it goes on from where it was once unpaused. Its timed waits keep counting meanwhile.
    void SetRoutinePaused(RoutineHandle handle, bool paused);
    [[nodiscard]] bool IsRoutinePaused(RoutineHandle handle) const;
    std::uint64_t StartChildRoutine(Detail::RoutinePromise& parent, Routine child);
    [[nodiscard]] std::size_t RoutineCount() const;

    struct SceneState;
    SceneState& Scenes() { return *_scenes; }

private:
    struct RoutineEntry;
    // A walk over one phase list in progress: the next index to visit and the last key visited,
    // kept right while callbacks add and remove components of the list.
    struct PhaseWalk {
        int phase = 0;
        std::size_t next = 0;
        std::uint64_t awakeLimit = 0;  // components awoken after the walk began wait for the next
        int lastOrder = INT_MIN;
        std::uint64_t lastSequence = 0;
        PhaseWalk* outer = nullptr;
    };
    static void LogGuarded(const char* what, const std::exception* e);
    // (execution order, creation order) of a before or after the given key.
    static bool KeyBefore(const Component* a, int order, std::uint64_t sequence);
    static bool KeyAfter(const Component* a, int order, std::uint64_t sequence);
    static bool ExecutesEarlier(const Component* a, const Component* b);
    void JoinPhases(Component* component);
    void LeavePhases(Component* component);
    void LeavePhase(int phase, Component* component);
    template <class F>
    void WalkSystems(const char* what, F&& call);
    void RunStarts();
    void ResumeRoutines(bool endOfFrame);
    bool RoutineDue(const RoutineEntry& entry) const;
    bool PausedChain(const RoutineEntry& entry) const;
    void Resume(std::size_t index);
    void FreeDestroyed();
    template <class Call>
    void WalkPhase(int phase, const char* what, Call call);
    void AdvanceSceneOperations();

    TimeState _time;
    InputState _input;
    double _fixedAccumulator = 0;
    std::vector<FrameSystem*> _systems;
    std::vector<FrameSystem*> _systemWalk;  // reused snapshot of _systems
    std::vector<std::unique_ptr<FrameSystem>> _ownedSystems;
    // Per frame phase (fixed update, update, late update, then one for application pause), the
    // enabled components sorted by (execution order, creation order), less those known to do
    // nothing in the phase: the walk visits no disabled component only to skip it.
    static constexpr int PhaseCount = 4;
    std::vector<Component*> _phases[PhaseCount];
    PhaseWalk* _phaseWalks = nullptr;  // innermost walk in progress
    std::uint64_t _awakeSerial = 0;    // counts Awake calls; stamps each component's
    // A component was destroyed since the start list was last cleared of the dead.
    bool _sweepPending = false;
    std::vector<Component*> _pendingStart;
    std::uint64_t _nextSequence = 0;
    std::vector<std::unique_ptr<SceneObject>> _freedObjects;
    std::vector<std::unique_ptr<Component>> _freedComponents;
    struct DelayedDestroy {
        Handle<SceneObject> object;
        double at;
    };
    std::vector<DelayedDestroy> _delayedDestroys;
    std::vector<std::unique_ptr<RoutineEntry>> _routines;
    std::uint64_t _nextRoutineId = 0;
    int _pausedRoutines = 0;  // the pause test is skipped while none is paused
    RoutineEntry* _running = nullptr;
    std::unique_ptr<SceneState> _scenes;
    Runtime* _previous = nullptr;
    std::string _fatalReason;
    bool _applicationPaused = false;
};

}  // namespace Engine
