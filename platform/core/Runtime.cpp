/*
 * Drives the frame loop: Tick advances the clock, then calls components, frame systems and
 * coroutines in a fixed order, and destroyed objects keep their memory until its last step.
 * Enabling a component puts it in the sorted phase lists and, before its first Start, in the start
 * queue. Walks over the phase lists are chained together, so a callback that changes a list can
 * correct the position of each walk in progress. Coroutines live in one list of entries that are
 * only flagged when they end or are stopped, and swept after a resume pass. Awaiters record their
 * waits through the current runtime, so one must exist while routines run.
 */
#include "platform/core/Runtime.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "platform/core/Component.h"
#include "platform/text/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SceneState.h"

namespace Engine {

namespace {
// Top of a stack of runtimes linked through _previous: the constructor pushes and the destructor
// restores, so nested runtimes must end in reverse order of creation.
Runtime* g_current = nullptr;

bool ExecutesBefore(const Component* a, const Component* b);
}  // namespace

// Scheduler record of one coroutine. Entries are held by unique_ptr, so a pointer to one stays
// valid when a routine starts others and the list grows.
struct Runtime::RoutineEntry {
    std::uint64_t id = 0;
    Component* owner = nullptr;
    Handle<Component> ownerHandle;
    Detail::RoutineCoroutine coroutine;
    std::uint64_t parent = 0;  // entry waiting on this one
    // Set by Resume when the body ran to its end or threw; stopped is set from outside. Either one
    // keeps the entry from being resumed and marks it for the sweep.
    bool finished = false;
    bool stopped = false;
    bool paused = false;
};

Runtime::Runtime() : _scenes(std::make_unique<SceneState>()), _previous(g_current) {
    g_current = this;
    _scenes->active = &_scenes->Create("Untitled");
    _scenes->active->_loaded = true;
}

Runtime::~Runtime() {
    // Scenes go first so that destroy callbacks still find a runtime to talk to.
    for (auto& scene : _scenes->scenes) {
        for (SceneObject* root : scene->RootObjects()) DestroyObject(root);
    }
    // Iterates over a copy because a system may remove itself or others while shutting down.
    for (FrameSystem* s : std::vector<FrameSystem*>(_systems)) Guard("shutdown", [s] { s->OnRuntimeShutdown(); });
    // Destroying a coroutine frame runs the destructors of its locals, so this comes before the
    // memory of the destroyed components and objects is released.
    for (auto& entry : _routines)
        if (entry->coroutine) entry->coroutine.destroy();
    _routines.clear();
    _freedComponents.clear();
    _freedObjects.clear();
    _scenes->scenes.clear();
    while (!_ownedSystems.empty()) {
        std::unique_ptr<FrameSystem> s = std::move(_ownedSystems.back());
        // Taken off both lists before its destructor runs, so neither list holds a system that is
        // being destroyed.
        _ownedSystems.pop_back();
        RemoveSystem(s.get());
        s.reset();
    }
    g_current = _previous;
}

Runtime& Runtime::Current() {
    if (!g_current) throw std::logic_error("no engine runtime exists");
    return *g_current;
}
bool Runtime::HasCurrent() { return g_current != nullptr; }

// A null e means that Guard caught something not derived from std::exception.
void Runtime::LogGuarded(const char* what, const std::exception* e) {
    if (e)
        Log::Exception(*e, what);
    else
        Log::Error(std::string(what) + ": unknown exception");
}

float Runtime::VirtualFrameDelta() const {
    return _time.targetFrameRate > 0 ? 1.0f / static_cast<float>(_time.targetFrameRate) : 1.0f / 60.0f;
}

void Runtime::RunFrames(int n) {
    for (int i = 0; i < n; ++i) Tick(VirtualFrameDelta());
}

void Runtime::RunSeconds(float seconds) {
    // The small subtraction absorbs float error before rounding up: 0.5 s at 60 frames per second
    // may divide to slightly over 30 and must not become 31 frames, while 0.51 s gives 30.6 and
    // runs 31.
    const int frames = static_cast<int>(std::ceil(seconds / VirtualFrameDelta() - 1e-4f));
    RunFrames(std::max(frames, 0));
}

void Runtime::AddSystem(FrameSystem* system) {
    // Adding a system twice has no effect; systems are called in the order they were added.
    if (std::find(_systems.begin(), _systems.end(), system) == _systems.end()) _systems.push_back(system);
}
void Runtime::RemoveSystem(FrameSystem* system) { std::erase(_systems, system); }


template <class F>
void Runtime::WalkSystems(const char* what, F&& call) {
    // A snapshot, since a system may add or remove systems; its buffer is reused every phase.
    _systemWalk = _systems;
    // A system removed during the walk is still called in this phase; one added during it is first
    // called in the next phase.
    for (FrameSystem* s : _systemWalk) Guard(what, [&] { call(*s); });
}

namespace {
// Component::QuietFixedUpdate, QuietUpdate, QuietLateUpdate; application pause has no quiet form.
constexpr std::uint8_t QuietBits[4] = {1, 2, 4, 0};
}  // namespace

template <class Call>
void Runtime::WalkPhase(int phase, const char* what, Call call) {
    // The table is indexed by phase number, so it must stay in step with the component's flags and
    // with the phase numbers passed in Tick.
    static_assert(QuietBits[0] == Component::QuietFixedUpdate && QuietBits[1] == Component::QuietUpdate &&
                  QuietBits[2] == Component::QuietLateUpdate);
    // The live list is walked by index: callbacks may enable, disable, add or destroy components,
    // and JoinPhases/LeavePhase move the index so that each component in the list when the walk
    // began is visited once, in order, if still enabled when its turn comes. Components awoken
    // during the walk wait for the next one; the memory of a destroyed one stays until the end
    // of the frame.
    std::vector<Component*>& list = _phases[phase];
    PhaseWalk walk;
    walk.phase = phase;
    // Awakening stamps a component with the next serial: with a limit of 7, one awoken during this
    // walk gets 8 or more and is skipped.
    walk.awakeLimit = _awakeSerial;
    walk.outer = _phaseWalks;
    // Linked in before the first callback so that JoinPhases and LeavePhase can find this walk,
    // even from inside a nested one.
    _phaseWalks = &walk;
    const std::uint8_t bit = QuietBits[phase];
    bool quiet = false;
    while (walk.next < list.size()) {
        // The index moves on before the call. If the component at index 2 leaves the list during
        // its own call, next drops from 3 back to 2, which now holds its successor.
        Component* c = list[walk.next++];
        // The key is copied because the component may leave the list during its call, and
        // JoinPhases still has to compare newcomers with this position.
        walk.lastOrder = c->_order;
        walk.lastSequence = c->_sequence;
        if (c->_awakeSerial > walk.awakeLimit || !c->IsAlive() || !c->_onEnabled) continue;
        Guard(what, [c, &call] { call(c); });
        quiet = quiet || (c->_quietPhases & bit) != 0;
    }
    _phaseWalks = walk.outer;
    // The silent ones leave in one sweep, once no other walk of this list holds a position in it.
    for (const PhaseWalk* w = _phaseWalks; w && quiet; w = w->outer) quiet = w->phase != phase;
    // This erase does not correct any walk's index, hence the check above. When it is skipped, the
    // quiet components stay listed until a later walk sweeps them.
    if (quiet) std::erase_if(list, [bit](const Component* c) { return (c->_quietPhases & bit) != 0; });
}

// Sequence numbers are unique, so two components never tie; a component is neither before nor
// after its own key.
bool Runtime::KeyBefore(const Component* a, int order, std::uint64_t sequence) {
    if (a->_order != order) return a->_order < order;
    return a->_sequence < sequence;
}

bool Runtime::KeyAfter(const Component* a, int order, std::uint64_t sequence) {
    if (a->_order != order) return a->_order > order;
    return a->_sequence > sequence;
}

bool Runtime::ExecutesEarlier(const Component* a, const Component* b) { return KeyBefore(a, b->_order, b->_sequence); }

// The component must not be listed yet; ActivateComponents ensures this by testing _onEnabled
// first.
void Runtime::JoinPhases(Component* component) {
    for (int phase = 0; phase < PhaseCount; ++phase) {
        if ((component->_quietPhases & QuietBits[phase]) != 0) continue;
        std::vector<Component*>& list = _phases[phase];
        const auto at = std::upper_bound(list.begin(), list.end(), component, ExecutesEarlier);
        // Example: with orders 0, 5, 10 and 5 just visited, next is 2. Joining with order 3 shifts
        // 10 to index 3, so next becomes 3; joining with order 7 lands at index 2 and is visited
        // next.
        list.insert(at, component);
        // At or behind a walk's position (itself re-enabled, say) it waits for the next walk;
        // ahead, it runs in this one.
        for (PhaseWalk* w = _phaseWalks; w; w = w->outer)
            if (w->phase == phase && !KeyAfter(component, w->lastOrder, w->lastSequence)) ++w->next;
    }
}

void Runtime::LeavePhase(int phase, Component* component) {
    std::vector<Component*>& list = _phases[phase];
    // The binary search relies on a component's order and sequence staying unchanged while it is
    // listed.
    const auto at = std::lower_bound(list.begin(), list.end(), component, ExecutesEarlier);
    // Absence is normal: a component that is quiet in this phase was never inserted or has been
    // swept out.
    if (at == list.end() || *at != component) return;
    const auto index = static_cast<std::size_t>(at - list.begin());
    list.erase(at);
    for (PhaseWalk* w = _phaseWalks; w; w = w->outer)
        if (w->phase == phase && index < w->next) --w->next;
}

void Runtime::LeavePhases(Component* component) {
    for (int phase = 0; phase < PhaseCount; ++phase) LeavePhase(phase, component);
}

void Runtime::Tick(float unscaledDelta) {
    // 1. time
    const float unscaled = std::clamp(unscaledDelta, 0.0f, _time.maximumDeltaTime);
    _time.unscaledDeltaTime = unscaled;
    _time.deltaTime = unscaled * _time.timeScale;
    _time.unscaledTime += unscaled;
    _time.time += _time.deltaTime;
    // Counted before any callback, so a wait begun in the previous frame already sees a later
    // frame in step 6.
    ++_time.frameCount;

    // 2. input
    _input.BeginFrame();
    WalkSystems("input", [](FrameSystem& s) { s.OnInput(); });

    // 3. fixed steps: the time scale scales the accumulated time, never the step length.
    _fixedAccumulator += _time.deltaTime;
    int steps = 0;
    // The tiny tolerance lets a step run when rounding leaves the accumulator just short of it.
    // With a 0.02 s step, 0.05 s runs two steps and carries 0.01 s over. With a cap of 3, 0.2 s
    // runs three steps and the remaining 0.14 s is cut to 0.02 s.
    while (_fixedAccumulator + 1e-9 >= _time.fixedDeltaTime && steps < _time.maxFixedStepsPerFrame) {
        _fixedAccumulator -= _time.fixedDeltaTime;
        ++steps;
        _time.inFixedStep = true;
        // Run before each step so that a component's Start precedes its first FixedUpdate, even
        // when an earlier step of this frame enabled it.
        RunStarts();
        WalkPhase(0, "FixedUpdate", [](Component* c) { c->FixedUpdate(); });
        WalkSystems("fixed step", [this](FrameSystem& s) { s.OnFixedStep(_time.fixedDeltaTime); });
        // Advanced after the callbacks, so during a step fixedTime is the time at which that step
        // begins.
        _time.fixedTime += _time.fixedDeltaTime;
        _time.inFixedStep = false;
    }
    // Steps dropped by the cap are forgotten, so a slow frame does not snowball.
    if (steps == _time.maxFixedStepsPerFrame) _fixedAccumulator = std::min<double>(_fixedAccumulator, _time.fixedDeltaTime);

    // 4. scenes
    AdvanceSceneOperations();

    // 5. update
    RunStarts();
    WalkPhase(1, "Update", [](Component* c) { c->Update(); });
    WalkSystems("update", [](FrameSystem& s) { s.OnUpdate(); });
    // Walked by index because destroy callbacks may append entries. After an erase the index stays
    // put, since the next entry has slid into its place.
    for (std::size_t i = 0; i < _delayedDestroys.size();) {
        if (_delayedDestroys[i].at <= _time.time) {
            // The handle is read and the entry erased before destroying, so nothing here refers to
            // the list while callbacks run. An object that died earlier yields null and is
            // skipped.
            SceneObject* o = _delayedDestroys[i].object.Get();
            _delayedDestroys.erase(_delayedDestroys.begin() + static_cast<std::ptrdiff_t>(i));
            if (o) DestroyObject(o);
        } else {
            ++i;
        }
    }

    // 6. routines
    ResumeRoutines(false);

    // 7. late
    WalkPhase(2, "LateUpdate", [](Component* c) { c->LateUpdate(); });
    WalkSystems("late update", [](FrameSystem& s) { s.OnLateUpdate(); });

    // 8. end of frame
    ResumeRoutines(true);
    WalkSystems("end of frame", [](FrameSystem& s) { s.OnEndOfFrame(); });

    // 9. destroy
    FreeDestroyed();
    FrameEnded.Invoke();
}

void Runtime::SetApplicationPaused(bool paused) {
    if (paused == _applicationPaused) return;
    // Stored before the walk so that callbacks asking for the pause state get the new one.
    _applicationPaused = paused;
    // A walk of its own: a component may raise this from inside a frame walk.
    WalkPhase(3, "OnApplicationPause", [paused](Component* c) { c->OnApplicationPause(paused); });
}

void Runtime::RunStarts() {
    if (_pendingStart.empty()) return;
    // Components enabled by a Start wait for the next pass.
    std::vector<Component*> batch;
    // Swapping leaves an empty queue for components that a Start enables, and keeps the batch from
    // changing while it is walked.
    batch.swap(_pendingStart);
    std::stable_sort(batch.begin(), batch.end(), ExecutesBefore);
    for (Component* c : batch) {
        // A component enabled, disabled and enabled again before its Start is queued twice;
        // _started drops the second entry.
        if (!c->IsAlive() || c->_started) continue;
        if (!c->_onEnabled) continue;  // re-queued by its next OnEnable
        // Set before the call, so a Start that throws is not tried again.
        c->_started = true;
        Guard("Start", [c] { c->Start(); });
    }
}

namespace {
bool ExecutesBefore(const Component* a, const Component* b) {
    if (a->ExecutionOrder() != b->ExecutionOrder()) return a->ExecutionOrder() < b->ExecutionOrder();
    return false;
}
}  // namespace

void Runtime::RegisterNewComponent(Component* component) {
    component->_sequence = ++_nextSequence;
    // The order is read once here and cached as the sort key of the phase lists, so this must run
    // before the component is first activated.
    component->_order = component->ExecutionOrder();
}

void Runtime::ActivateComponents(std::vector<Component*> components) {
    // Creation order breaks ties, and the list arrives in creation (pre-)order.
    std::stable_sort(components.begin(), components.end(), ExecutesBefore);
    // Each component gets Awake and then OnEnable before the next one is touched. Any of these
    // callbacks may destroy or deactivate others in the list, so the state is tested again at each
    // turn.
    for (Component* c : components) {
        if (!c->IsAlive() || !c->_object->ActiveInHierarchy()) continue;
        if (!c->_awoken) {
            c->_awoken = true;
            c->_awakeSerial = ++_awakeSerial;
            Guard("Awake", [c] { c->Awake(); });
        }
        // Tested again after Awake, which may have disabled, destroyed or already enabled this
        // component.
        if (c->IsAlive() && c->_enabled && !c->_onEnabled && c->_object->ActiveInHierarchy()) {
            // The flag, the lists and the start queue are updated before OnEnable runs, so
            // disabling the component from inside that callback undoes a complete registration.
            c->_onEnabled = true;
            JoinPhases(c);
            if (!c->_started) _pendingStart.push_back(c);
            Guard("OnEnable", [c] { c->OnEnable(); });
        }
    }
}

void Runtime::DeactivateComponents(const std::vector<Component*>& components) {
    for (Component* c : components) {
        if (!c->_onEnabled) continue;
        // Cleared before OnDisable, so a nested deactivation of the same component finds nothing
        // left to do.
        c->_onEnabled = false;
        LeavePhases(c);
        StopRoutinesOf(c);
        Guard("OnDisable", [c] { c->OnDisable(); });
    }
}

// Walks and callers further up the stack may still hold pointers to the object, so its memory is
// kept until FreeDestroyed.
void Runtime::FreeLater(std::unique_ptr<SceneObject> object) { _freedObjects.push_back(std::move(object)); }
void Runtime::FreeLater(std::unique_ptr<Component> component) { _freedComponents.push_back(std::move(component)); }

void Runtime::DestroyAfter(SceneObject* object, float delaySeconds) {
    _delayedDestroys.push_back({Handle<SceneObject>(object), _time.time + delaySeconds});
}

void Runtime::FreeDestroyed() {
    // Freeing may run destructors that destroy more; loop until quiet. The lists let go of the
    // dead before their memory goes.
    while (_sweepPending || !_freedComponents.empty() || !_freedObjects.empty()) {
        // Reset at the start of the round, so a destruction triggered by the destructors below
        // causes another round.
        _sweepPending = false;
        std::erase_if(_pendingStart, [](const Component* c) { return !c->IsAlive(); });
        auto components = std::move(_freedComponents);
        auto objects = std::move(_freedObjects);
        _freedComponents.clear();
        _freedObjects.clear();
        // Components go before objects, so a component's destructor still finds the objects of
        // this batch in memory.
        components.clear();
        objects.clear();
    }
}

// ---------------------------------------------------------------- routines

RoutineHandle Runtime::StartRoutine(Component* owner, Routine routine) {
    if (!routine.Valid()) return {};
    auto entry = std::make_unique<RoutineEntry>();
    // Ids start at 1, which leaves 0 free to mean no routine.
    entry->id = ++_nextRoutineId;
    entry->owner = owner;
    entry->ownerHandle = Handle<Component>(owner);
    entry->coroutine = routine.Release();
    // Lets StartChildRoutine find this entry again from the promise when the body awaits another
    // routine.
    entry->coroutine.promise().ownerId = entry->id;
    const std::uint64_t id = entry->id;
    _routines.push_back(std::move(entry));
    // Runs the body up to its first wait within this call. The entry is already listed, so the
    // body can start children, and the returned handle may name a routine that has already
    // finished.
    Resume(_routines.size() - 1);
    return RoutineHandle{id};
}

std::uint64_t Runtime::StartChildRoutine(Detail::RoutinePromise& parent, Routine child) {
    RoutineEntry* p = nullptr;
    for (auto& e : _routines)
        if (e->id == parent.ownerId) p = e.get();
    Component* owner = p ? p->owner : nullptr;
    const RoutineHandle h = StartRoutine(owner, std::move(child));
    // The child has already run to its first wait here. If it ended, or was empty and got id 0,
    // nothing matches and the result 0 lets the parent continue without suspending.
    for (auto& e : _routines)
        if (e->id == h.id && !e->finished && !e->stopped) {
            e->parent = parent.ownerId;
            return h.id;
        }
    return 0;
}

void Runtime::StopRoutine(RoutineHandle handle) {
    for (auto& e : _routines)
        if (e->id == handle.id) {
            // Only flags the entry, so a routine may stop itself while running; it then continues
            // to its next suspension and is swept later.
            e->stopped = true;
            // A routine waiting on a child owns it.
            for (auto& child : _routines)
                if (child->parent == e->id) StopRoutine(RoutineHandle{child->id});
        }
}

void Runtime::SetRoutinePaused(RoutineHandle handle, bool paused) {
    for (auto& e : _routines)
        if (e->id == handle.id && e->paused != paused) {
            e->paused = paused;
            // Changes only on a real switch, so the counter equals the number of paused entries;
            // the sweep in ResumeRoutines takes off those that end while paused.
            _pausedRoutines += paused ? 1 : -1;
        }
}

bool Runtime::IsRoutinePaused(RoutineHandle handle) const {
    for (const auto& e : _routines)
        if (e->id == handle.id) return e->paused;
    return false;
}

bool Runtime::PausedChain(const RoutineEntry& entry) const {
    // A child routine runs on behalf of the routine waiting on it (its parent).
    const RoutineEntry* e = &entry;
    // Example: if A waits on B and B on C, pausing A also holds back C. The depth limit bounds the
    // climb, and a parent no longer listed ends it as not paused.
    for (int depth = 0; e && depth < 256; ++depth) {
        if (e->paused) return true;
        if (e->parent == 0) return false;
        const RoutineEntry* next = nullptr;
        for (const auto& r : _routines)
            if (r->id == e->parent) next = r.get();
        e = next;
    }
    return false;
}

void Runtime::StopRoutinesOf(const Component* owner) {
    for (auto& e : _routines)
        if (e->owner == owner) e->stopped = true;
}

std::size_t Runtime::RoutineCount() const {
    std::size_t n = 0;
    for (auto& e : _routines)
        if (!e->stopped && !e->finished) ++n;
    return n;
}

bool Runtime::RoutineDue(const RoutineEntry& entry) const {
    const Detail::WaitState& w = entry.coroutine.promise().wait;
    // A wait begun in frame 10 is due in frame 11 at the earliest, even with zero seconds or a
    // condition that is already true.
    const bool laterFrame = _time.frameCount > w.frame;
    switch (w.kind) {
        case Detail::WaitKind::None: return false;
        case Detail::WaitKind::NextFrame: return laterFrame;
        case Detail::WaitKind::Seconds: return laterFrame && _time.time >= w.until;
        case Detail::WaitKind::RealSeconds: return laterFrame && _time.unscaledTime >= w.until;
        // An empty condition never comes due here, whereas in the While case it is due on the next
        // frame.
        case Detail::WaitKind::Until: return laterFrame && w.condition && w.condition();
        case Detail::WaitKind::While: return laterFrame && !(w.condition && w.condition());
        case Detail::WaitKind::EndOfFrame: return false;
        case Detail::WaitKind::Child: {
            // A child is listed after its parent, so the parent usually notices the end one pass
            // later, when the child's entry has been swept and the search finds nothing.
            for (const auto& e : _routines)
                if (e->id == w.child) return e->finished || e->stopped;
            return true;
        }
    }
    return false;
}

void Runtime::Resume(std::size_t index) {
    RoutineEntry* entry = _routines[index].get();
    RoutineEntry* outer = _running;
    _running = entry;
    // Cleared so that the wait found after this run is one the body recorded during it; None is
    // never due.
    entry->coroutine.promise().wait.kind = Detail::WaitKind::None;
    entry->coroutine.resume();
    _running = outer;
    // Still readable after the body has ended, because final_suspend keeps the frame until it is
    // destroyed explicitly.
    auto& promise = entry->coroutine.promise();
    if (promise.exception) {
        try {
            std::rethrow_exception(promise.exception);
        } catch (const std::exception& e) {
            Log::Exception(e, "routine");
        } catch (...) {
            Log::Error("routine: unknown exception");
        }
        promise.exception = nullptr;
        entry->finished = true;
    }
    if (entry->coroutine.done()) entry->finished = true;
}

void Runtime::ResumeRoutines(bool endOfFrame) {
    // Routines started during this pass run on a later pass (they already ran to their first wait).
    const std::size_t count = _routines.size();
    for (std::size_t i = 0; i < count && i < _routines.size(); ++i) {
        RoutineEntry& e = *_routines[i];
        if (e.finished || e.stopped) continue;
        // The handle is tested first because the raw owner pointer may be dangling. Routines
        // without an owner skip this check.
        if (e.owner && (!e.ownerHandle || !e.owner->_onEnabled)) {
            e.stopped = true;
            continue;
        }
        if (_pausedRoutines > 0 && PausedChain(e)) continue;
        const Detail::WaitState& w = e.coroutine.promise().wait;
        // End-of-frame waits resume only in the late pass, and all other kinds only in the earlier
        // one.
        const bool due = endOfFrame ? w.kind == Detail::WaitKind::EndOfFrame : RoutineDue(e);
        if (due) Resume(i);
    }
    // Drop what ended; frames are destroyed here, never while they run.
    std::erase_if(_routines, [this](const std::unique_ptr<RoutineEntry>& e) {
        if (!(e->finished || e->stopped)) return false;
        if (e->paused) --_pausedRoutines;
        // The coroutine handle does not own its frame, so dropping the entry without this call
        // would leak it.
        e->coroutine.destroy();
        return true;
    });
}

namespace Detail {
void BeginWait(WaitState& state, WaitKind kind) {
    // The reset drops the previous condition, time stamp and child id, so callers must fill in
    // their own values after this call.
    state = WaitState{};
    state.kind = kind;
    state.frame = Runtime::Current().GetTime().frameCount;
}
void SetWaitSeconds(WaitState& state, float seconds, bool realTime) {
    const TimeState& t = Runtime::Current().GetTime();
    // Stores an absolute time on the chosen clock: 0.5 s requested at 12.0 is due from 12.5 on.
    state.until = (realTime ? t.unscaledTime : t.time) + seconds;
}
std::uint64_t StartChild(RoutinePromise& parent, Routine child) {
    return Runtime::Current().StartChildRoutine(parent, std::move(child));
}
}  // namespace Detail

}  // namespace Engine
