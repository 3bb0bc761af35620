/*
 * Steps a runtime through a chosen number of frames and compares the order in which callbacks,
 * routines and systems report in. Components push strings into a list reached through a global
 * pointer, which is set only while a test needs it, and tests clear that list between steps to
 * single out the frame they study. Routine tests keep their marks in the host component instead.
 * The parameterised suite at the end changes the set of walkers in the middle of an Update walk
 * and checks both that frame and the next.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/text/CaptureSink.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

using namespace Engine;

namespace {

// Points at the running fixture's log from SetUp to TearDown and is null outside that time.
std::vector<std::string>* g_log = nullptr;

// Records its callbacks as "<name>.<callback>".
class Recorder : public Component {
public:
    // A visible placeholder: what is logged before a test names the component starts with "?.".
    std::string id = "?";
    int order = 0;
    int ExecutionOrder() const override { return order; }
    void Record(const char* what) {
        // The fixture's runtime is destroyed after TearDown has cleared the pointer, so a callback
        // arriving that late is dropped here instead of writing through null.
        if (g_log) g_log->push_back(id + "." + what);
    }
    void Awake() override { Record("Awake"); }
    void OnEnable() override { Record("OnEnable"); }
    void Start() override { Record("Start"); }
    void Update() override {
        if (recordUpdate) Record("Update");
    }
    void FixedUpdate() override {
        // Counts whether or not recordFixed is set, so the timing tests can read totals without
        // filling the log.
        ++fixedSteps;
        if (recordFixed) Record("FixedUpdate");
    }
    void LateUpdate() override {
        if (recordUpdate) Record("LateUpdate");
    }
    void OnDisable() override { Record("OnDisable"); }
    void OnDestroy() override { Record("OnDestroy"); }
    // The per-frame callbacks are silent by default, which leaves only lifecycle entries in the
    // log. This one flag switches on both Update and LateUpdate.
    bool recordUpdate = false;
    bool recordFixed = false;
    int fixedSteps = 0;
};

class Bootstrap : public Recorder {
public:
    // Takes the runtime's constant and ignores the order member. In the batch test it therefore
    // still comes before a component of order -100000, although its own order member is set to 0.
    int ExecutionOrder() const override { return BootstrapperExecutionOrder; }
};

// Fixes the order by type. AddComponent<T>() on an active object returns only after Awake and
// OnEnable have run, too late to set the order member before them; a template value is in place
// from construction.
template <int N>
class Ordered : public Recorder {
public:
    int ExecutionOrder() const override { return N; }
};

// A runtime whose test components record their callbacks into `log`.
template <class Base>
class Logged : public Base {
protected:
    void SetUp() override { g_log = &log; }
    void TearDown() override { g_log = nullptr; }
    // Declared before the runtime and so destroyed after it, as members go in reverse order. Each
    // test gets a new pair of both.
    std::vector<std::string> log;
    Runtime runtime;
};

class RuntimeTest : public Logged<::testing::Test> {};

}  // namespace

TEST_F(RuntimeTest, BatchActivationRunsCreationInExecutionOrderBootstrapperFirst) {
    // A dormant tree is what a scene or template load builds before waking it in one batch.
    SceneObject* root = Runtime::CreateDormant("root", nullptr);
    SceneObject* child = SceneObject::Create("child", &root->GetTransform());
    // Hands over a finished component: id and order are set before AddComponent takes ownership,
    // so even the first callback sees them.
    auto add = [](SceneObject* o, std::unique_ptr<Recorder> r, std::string id, int order) {
        r->id = std::move(id);
        r->order = order;
        o->AddComponent(std::move(r));
    };
    add(root, std::make_unique<Recorder>(), "plain", 0);
    add(child, std::make_unique<Recorder>(), "early", -999);
    add(child, std::make_unique<Bootstrap>(), "boot", 0);
    add(root, std::make_unique<Recorder>(), "earliest", -100000);
    add(root, std::make_unique<Recorder>(), "plain2", 0);
    EXPECT_TRUE(log.empty()) << "a dormant tree runs no callback";

    // Wakes the whole tree as one batch. Which object holds a component does not matter for the
    // order: -100000 on the root comes before -999 on the child, and the two of order 0 follow as
    // they were added.
    runtime.Materialize(root, nullptr, SceneManager::GetActiveScene());
    runtime.RunFrames(1);
    // Awake and OnEnable run as a pair for one component before the next one wakes. The Starts
    // form a pass of their own, after all the pairs but in the same order.
    const std::vector<std::string> expected = {
        "boot.Awake",  "boot.OnEnable",  "earliest.Awake", "earliest.OnEnable", "early.Awake", "early.OnEnable",
        "plain.Awake", "plain.OnEnable", "plain2.Awake",   "plain2.OnEnable",   "boot.Start",  "earliest.Start",
        "early.Start", "plain.Start",    "plain2.Start"};
    EXPECT_EQ(log, expected);
}

TEST_F(RuntimeTest, AddComponentOnActiveObjectRunsAwakeAndEnableAtOnceStartBeforeFirstUpdate) {
    SceneObject* o = SceneObject::Create("o");
    auto* r = o->AddComponent<Recorder>();
    r->id = "r";
    // Awake ran inside AddComponent, before the id was set.
    EXPECT_EQ(log, (std::vector<std::string>{"?.Awake", "?.OnEnable"}));
    log.clear();
    r->recordUpdate = true;
    runtime.RunFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"r.Start", "r.Update", "r.LateUpdate"}));
}

TEST_F(RuntimeTest, ActivationInsideACallbackIsSynchronous) {
    SceneObject* sleeper = SceneObject::Create("sleeper");
    // Switched off before the component is added, so AddComponent runs neither Awake nor OnEnable
    // and both are still due when the waker turns the object on.
    sleeper->SetActive(false);
    auto* s = sleeper->AddComponent<Recorder>();
    s->id = "s";
    struct Waker : Component {
        SceneObject* target = nullptr;
        void Update() override {
            if (target && !target->ActiveSelf()) {
                // This mark and the one after SetActive bracket the call: whatever is logged
                // between them ran inside it.
                g_log->push_back("waker.before");
                target->SetActive(true);
                g_log->push_back("waker.after");
            }
        }
    };
    auto* w = SceneObject::Create("waker")->AddComponent<Waker>();
    w->target = sleeper;
    runtime.RunFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"waker.before", "s.Awake", "s.OnEnable", "waker.after"}));
    log.clear();
    runtime.RunFrames(1);
    // The frame that woke the sleeper was already in its Update walk, past the point where Start
    // runs, so Start comes one frame later.
    EXPECT_EQ(log, (std::vector<std::string>{"s.Start"}));
}

TEST_F(RuntimeTest, DestroyInsideACallbackNullsHandlesAtOnceAndStopsCallbacks) {
    SceneObject* victim = SceneObject::Create("victim");
    SceneObject* child = SceneObject::Create("child", &victim->GetTransform());
    auto* v = victim->AddComponent<Recorder>();
    v->id = "v";
    auto* c = child->AddComponent<Recorder>();
    c->id = "c";
    // Handles do not keep their target alive. They turn null when it is destroyed, and going
    // through a null one throws NullReferenceError, which is checked below on the child's
    // component.
    Handle<SceneObject> hv(victim);
    Handle<Recorder> hc(c);
    struct Killer : Component {
        SceneObject* target = nullptr;
        // Points at the test's own handle on the victim, so the killer can look at it directly
        // after Destroy, while still inside its callback.
        Handle<SceneObject>* watch = nullptr;
        bool sawNull = false;
        void Update() override {
            if (!target) return;
            Destroy(target);
            // A raw pointer is not nulled by Destroy. Without this line the next frame would
            // destroy the same object again.
            target = nullptr;
            sawNull = !*watch;
        }
    };
    auto* k = SceneObject::Create("killer")->AddComponent<Killer>();
    k->target = victim;
    k->watch = &hv;
    v->recordUpdate = true;
    runtime.RunFrames(1);  // victims' Start ran first (created earlier), then the killer struck
    EXPECT_TRUE(k->sawNull);
    EXPECT_FALSE(hc);
    EXPECT_EQ(hv, nullptr);
    EXPECT_THROW((void)hc->id, NullReferenceError);
    // Awake, Start and Update entries come earlier, so only the last four count. OnDisable goes
    // through the whole tree, parent first, before the first OnDestroy runs.
    const std::vector<std::string> tail(log.end() - 4, log.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"v.OnDisable", "c.OnDisable", "v.OnDestroy", "c.OnDestroy"}));
    log.clear();
    runtime.RunFrames(2);
    EXPECT_TRUE(log.empty());
    // Only the killer is left as a root: the victim is gone, and its child was never a root.
    EXPECT_EQ(SceneManager::GetActiveScene()->RootCount(), 1);
}

// Components that do nothing in a phase drop out of its walk after the first frame; those that
// do keep (execution order, creation order) in every phase, also when added or destroyed later.
TEST_F(RuntimeTest, EachPhaseWalksItsComponentsInOrderAroundSilentOnes) {
    struct Silent : Component {};
    // The second argument only carries a type: decltype(ordered) names the component class to
    // create, and the object passed in is dropped.
    auto add = [](const std::string& id, auto ordered) {
        auto* r = SceneObject::Create(id)->AddComponent<decltype(ordered)>();
        r->id = id;
        r->recordUpdate = true;
        return r;
    };
    auto silent = [] { SceneObject::Create("silent")->AddComponent<Silent>(); };
    silent();
    add("b", Ordered<5>{});
    silent();
    add("a", Ordered<-3>{});
    silent();
    Recorder* c = add("c", Ordered<5>{});
    // Two frames, so that the one logged afterwards walks lists the silent components have already
    // left.
    runtime.RunFrames(2);
    log.clear();
    runtime.RunFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a.Update", "b.Update", "c.Update", "a.LateUpdate", "b.LateUpdate",
                                             "c.LateUpdate"}));
    // New ones join at their place among the rest.
    silent();
    // Order 0 puts d between a (-3) and b (5). The e added next shares 5 with b and follows it,
    // being newer.
    add("d", Ordered<0>{});
    add("e", Ordered<5>{});
    Destroy(&c->GetSceneObject());
    // Drops the Awake and OnEnable of d and e and the teardown entries of c. Those ran at once,
    // outside a frame, so the expected list starts with the two Starts.
    log.clear();
    runtime.RunFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"d.Start", "e.Start", "a.Update", "d.Update", "b.Update", "e.Update",
                                             "a.LateUpdate", "d.LateUpdate", "b.LateUpdate", "e.LateUpdate"}));
}

// Freeing may destroy more (a destructor that lets go of what it holds): those leave the frame
// walks before their memory goes, and are never called again.
TEST_F(RuntimeTest, WhatADestructorDestroysWhileFreeingLeavesTheWalksFirst) {
    struct Holder : Component {
        SceneObject* held = nullptr;
        // Runs when the holder's memory is released, not when Destroy(holder) is called, so this
        // second Destroy arrives while the runtime is busy freeing.
        ~Holder() override {
            if (held) Destroy(held);
        }
    };
    SceneObject* held = SceneObject::Create("held");
    auto* r = held->AddComponent<Recorder>();
    r->id = "held";
    r->recordUpdate = true;
    SceneObject* holder = SceneObject::Create("holder");
    holder->AddComponent<Holder>()->held = held;
    // Puts the held recorder into the Update and LateUpdate walks first; otherwise there would be
    // no entry that could be left behind.
    runtime.RunFrames(1);
    Destroy(holder);
    runtime.RunFrames(1);  // the holder is freed at this frame's end, and with it the held one
    log.clear();
    runtime.RunFrames(2);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(SceneManager::GetActiveScene()->RootCount(), 0);
}

TEST_F(RuntimeTest, AnExceptionInACallbackIsLoggedAndTheLoopGoesOn) {
    CaptureSink capture;
    struct Thrower : Component {
        int updates = 0;
        void Update() override {
            ++updates;
            throw std::runtime_error("boom");
        }
    };
    auto* t = SceneObject::Create("t")->AddComponent<Thrower>();
    auto* r = SceneObject::Create("r")->AddComponent<Recorder>();
    r->id = "r";
    r->recordUpdate = true;
    // The thrower was created first, so r takes its turn after the throw in each frame. Three
    // frames give three errors, three updates of r and three of the thrower, which is not switched
    // off for throwing.
    runtime.RunFrames(3);
    EXPECT_EQ(t->updates, 3);
    EXPECT_EQ(capture.Count(LogLevel::Error), 3u);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "boom"));
    EXPECT_EQ(std::count(log.begin(), log.end(), "r.Update"), 3);
}

TEST_F(RuntimeTest, FixedStepsFollowScaledTimeWithConstantLength) {
    auto* r = SceneObject::Create("r")->AddComponent<Recorder>();
    struct StepProbe : Component {
        std::vector<float> deltas;
        void FixedUpdate() override { deltas.push_back(Time::DeltaTime()); }
    };
    auto* probe = SceneObject::Create("p")->AddComponent<StepProbe>();
    runtime.RunSeconds(1.0f);  // 60 frames of 1/60 s
    // A fixed step is 0.02 s of game time, so 1 s makes 50 steps. At time scale 3 the same 60
    // frames cover 3 s and make 150.
    EXPECT_EQ(r->fixedSteps, 50);
    Time::SetTimeScale(3);
    r->fixedSteps = 0;
    runtime.RunSeconds(1.0f);
    EXPECT_EQ(r->fixedSteps, 150);
    // Inside FixedUpdate, Time::DeltaTime gives the step length and not the frame's, whether the
    // scale is 1 or 3.
    for (float d : probe->deltas) EXPECT_FLOAT_EQ(d, 0.02f);
    // With scale 0 the frames go on but no game time passes, so no step ever falls due.
    Time::SetTimeScale(0);
    r->fixedSteps = 0;
    runtime.RunFrames(30);
    EXPECT_EQ(r->fixedSteps, 0);
}

TEST_F(RuntimeTest, FixedStepsPerFrameAreCapped) {
    auto* r = SceneObject::Create("r")->AddComponent<Recorder>();
    runtime.Tick(5.0f);  // clamped to maximumDeltaTime (1/3 s) = 16 steps, capped at 8
    EXPECT_EQ(r->fixedSteps, runtime.GetTime().maxFixedStepsPerFrame);
    r->fixedSteps = 0;
    runtime.Tick(0.02f);
    // The new 0.02 s is worth one step, and a leftover shorter than a step can add at most one
    // more. Replaying the 8 steps dropped above (16 less 8) would go well past 2.
    EXPECT_LE(r->fixedSteps, 2) << "dropped steps are not replayed later";
}

// ------------------------------------------------------------------ routines

namespace {
// Each routine writes marks as it passes its waits, some with the frame count, so a test can check
// both the order and the very frame of a resume.
struct RoutineHost : Component {
    std::vector<std::string> marks;
    Routine Seconds(float s) {
        marks.push_back("start");
        co_await WaitForSeconds{s};
        marks.push_back("after@" + std::to_string(Time::FrameCount()));
    }
    Routine Realtime(float s) {
        co_await WaitForSecondsRealtime{s};
        marks.push_back("real@" + std::to_string(Time::FrameCount()));
    }
    Routine Child() {
        marks.push_back("child.start");
        co_await NextFrame{};
        marks.push_back("child.end");
    }
    Routine Parent() {
        // Awaiting another routine starts it without a wait of its own: child.start is marked
        // before any frame has run. The parent goes on only when the child has finished.
        co_await Child();
        marks.push_back("parent.after");
    }
    Routine Zero() {
        co_await WaitForSeconds{0};
        marks.push_back("zero@" + std::to_string(Time::FrameCount()));
    }
    Routine Throws() {
        co_await NextFrame{};
        throw std::runtime_error("routine boom");
    }
    // Never ends by itself, so the number of ticks tells for how many frames the routine was
    // alive.
    Routine Forever() {
        for (;;) {
            co_await NextFrame{};
            marks.push_back("tick");
        }
    }
    Routine EndOfFrame() {
        co_await WaitForEndOfFrame{};
        marks.push_back("eof");
    }
    void LateUpdate() override {
        // Speaks up only when a test has left "wait-eof" as the last mark, so the other routine
        // tests see nothing of this override. Pushing "late" changes the last mark, so it happens
        // once.
        if (!marks.empty() && marks.back() == "wait-eof") marks.push_back("late");
    }
};
}  // namespace

TEST_F(RuntimeTest, RoutineRunsAtOnceToItsFirstWaitAndResumesInScaledTime) {
    auto* h = SceneObject::Create("h")->AddComponent<RoutineHost>();
    Time::SetTimeScale(3);
    h->StartRoutine(h->Seconds(1.0f));
    EXPECT_EQ(h->marks, (std::vector<std::string>{"start"}));
    runtime.RunFrames(19);  // 19 frames x 1/60 x 3 = 0.95 s of game time
    EXPECT_EQ(h->marks.size(), 1u);
    runtime.RunFrames(1);  // 1.0 s
    ASSERT_EQ(h->marks.size(), 2u);
    // The wait began before the first frame and ended in the twentieth, and Time::FrameCount reads
    // 20 within that frame.
    EXPECT_EQ(h->marks[1], "after@20");
}

TEST_F(RuntimeTest, TimeScaleZeroFreezesScaledWaitsButNotRealTimeOnes) {
    auto* h = SceneObject::Create("h")->AddComponent<RoutineHost>();
    Time::SetTimeScale(0);
    h->StartRoutine(h->Seconds(0.1f));
    h->StartRoutine(h->Realtime(0.5f));
    // 600 frames are 10 s of real time. The scaled wait of 0.1 s gets no game time and never ends,
    // while the real-time wait of 0.5 s ends in frame 30.
    runtime.RunFrames(600);
    EXPECT_EQ(h->marks, (std::vector<std::string>{"start", "real@30"}));
}

TEST_F(RuntimeTest, ZeroSecondWaitStillTakesAFrameAndNestedRoutinesResumeTheirParent) {
    auto* h = SceneObject::Create("h")->AddComponent<RoutineHost>();
    h->StartRoutine(h->Zero());
    h->StartRoutine(h->Parent());
    EXPECT_EQ(h->marks, (std::vector<std::string>{"child.start"}));
    runtime.RunFrames(1);
    runtime.RunFrames(1);
    // Two frames ran, but zero@1 places the end of the zero wait in the first: it neither finishes
    // within StartRoutine nor takes a frame too many.
    EXPECT_EQ(h->marks, (std::vector<std::string>{"child.start", "zero@1", "child.end", "parent.after"}));
}

TEST_F(RuntimeTest, RoutinesStopByHandleOnDisableAndOnDestroy) {
    auto* h = SceneObject::Create("h")->AddComponent<RoutineHost>();
    RoutineHandle a = h->StartRoutine(h->Forever());
    runtime.RunFrames(2);
    h->StopRoutine(a);
    runtime.RunFrames(2);
    // One tick for each of the two frames before the stop and none for the two after it.
    EXPECT_EQ(h->marks.size(), 2u);

    h->StartRoutine(h->Forever());
    h->SetEnabled(false);
    h->SetEnabled(true);
    runtime.RunFrames(2);
    // The new routine had not ticked before the disable, since its first tick was due in the next
    // frame. Enabling the host again does not revive it, so the count is still 2.
    EXPECT_EQ(h->marks.size(), 2u) << "disabling stops routines for good";

    h->StartRoutine(h->Forever());
    Destroy(&h->GetSceneObject());
    runtime.RunFrames(2);
    // The host and its marks are gone by now, so the runtime's own count has to show that the
    // routine went with them.
    EXPECT_EQ(runtime.RoutineCount(), 0u);
}

TEST_F(RuntimeTest, ExceptionInRoutineIsLoggedAndEndsOnlyThatRoutine) {
    CaptureSink capture;
    auto* h = SceneObject::Create("h")->AddComponent<RoutineHost>();
    h->StartRoutine(h->Throws());
    h->StartRoutine(h->Forever());
    runtime.RunFrames(3);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "routine boom"));
    // One tick for each frame, including the one in which the other routine threw.
    EXPECT_EQ(h->marks.size(), 3u);
}

TEST_F(RuntimeTest, EndOfFrameWaitResumesAfterLateUpdate) {
    auto* h = SceneObject::Create("h")->AddComponent<RoutineHost>();
    // Arms the host's LateUpdate, whose "late" then shows on which side of it the end-of-frame
    // wait resumes.
    h->marks.push_back("wait-eof");
    h->StartRoutine(h->EndOfFrame());
    runtime.RunFrames(1);
    EXPECT_EQ(h->marks, (std::vector<std::string>{"wait-eof", "late", "eof"}));
}

// ------------------------------------------------------------------ the phases of one frame

namespace {
// Each test that uses this points it at a local list and sets it back to null at the end. The
// writers below do not check for null, so it must be set before the first frame that records
// anything.
std::vector<std::string>* g_phases = nullptr;

struct PhaseSystem : FrameSystem {
    void OnInput() override { g_phases->push_back("system.input"); }
    void OnFixedStep(float) override { g_phases->push_back("system.fixed"); }
    void OnUpdate() override { g_phases->push_back("system.update"); }
    void OnLateUpdate() override { g_phases->push_back("system.late"); }
    void OnEndOfFrame() override { g_phases->push_back("system.end"); }
};

// Reports the moment the memory is released, which is later than the call to Destroy. The flag it
// points at has to outlive the component.
struct Freed : Component {
    bool* flag = nullptr;
    ~Freed() override {
        if (flag) *flag = true;
    }
};

struct PhaseHost : Component {
    bool condition = false;
    bool recordCallbacks = true;
    SceneObject* destroyInUpdate = nullptr;
    bool* freedFlag = nullptr;
    // Starts as true, the value the test rejects, so a run in which the destroy never took place
    // fails too.
    bool freedRightAfterDestroy = true;
    void FixedUpdate() override {
        if (recordCallbacks) g_phases->push_back("FixedUpdate");
    }
    void Update() override {
        if (recordCallbacks) g_phases->push_back("Update");
        if (destroyInUpdate) {
            // The exchange empties the member before Destroy is called, so the object is destroyed
            // once, in a single frame.
            Destroy(std::exchange(destroyInUpdate, nullptr));
            freedRightAfterDestroy = freedFlag && *freedFlag;
        }
    }
    void LateUpdate() override {
        if (recordCallbacks) g_phases->push_back("LateUpdate");
    }
    Routine EachFrame() {
        for (;;) {
            co_await NextFrame{};
            g_phases->push_back("routine");
        }
    }
    Routine EachEndOfFrame() {
        for (;;) {
            co_await WaitForEndOfFrame{};
            g_phases->push_back("end-of-frame wait");
        }
    }
    Routine Until() {
        // The condition is read through this at each check, so a test can flip the member between
        // frames.
        co_await WaitUntil{[this] { return condition; }};
        g_phases->push_back("until@" + std::to_string(Time::FrameCount()));
    }
};
}  // namespace

TEST_F(RuntimeTest, OneFrameRunsItsPhasesInTheWrittenOrder) {
    std::vector<std::string> phases;
    g_phases = &phases;
    PhaseSystem system;
    runtime.AddSystem(&system);
    SceneObject* host = SceneObject::Create("host");
    auto* h = host->AddComponent<PhaseHost>();
    runtime.Tick(0.02f);  // Start runs in this first frame
    // Both routines start after the first frame, so the watched frame finds each of them already
    // standing at its wait.
    h->StartRoutine(h->EachFrame());
    h->StartRoutine(h->EachEndOfFrame());
    bool freed = false;
    SceneObject* doomed = SceneObject::Create("doomed");
    doomed->AddComponent<Freed>()->flag = &freed;
    bool freedAtEnd = false;
    // Copies the flag at the moment FrameEnded is raised. Reading freed after Tick would not show
    // whether the release came before that.
    const auto id = runtime.FrameEnded.Subscribe([&] { freedAtEnd = freed; });
    phases.clear();

    h->destroyInUpdate = doomed;
    h->freedFlag = &freed;
    runtime.Tick(0.02f);  // exactly one fixed step
    // In a phase they share, the components' callback comes before the system's. A NextFrame wait
    // resumes between Update and LateUpdate, and an end-of-frame wait after LateUpdate but before
    // the system's own end-of-frame call.
    EXPECT_EQ(phases, (std::vector<std::string>{"system.input", "FixedUpdate", "system.fixed", "Update",
                                                "system.update", "routine", "LateUpdate", "system.late",
                                                "end-of-frame wait", "system.end"}));
    EXPECT_FALSE(h->freedRightAfterDestroy) << "destroy marks at once and frees later";
    EXPECT_TRUE(freedAtEnd) << "objects destroyed during the frame are freed before it ends";
    runtime.FrameEnded.Unsubscribe(id);
    // The runtime holds the address of a local and, as a fixture member, outlives it, so the
    // system must be taken out before the test body ends.
    runtime.RemoveSystem(&system);
    g_phases = nullptr;
}

TEST_F(RuntimeTest, WaitUntilChecksFromTheNextFrameOn) {
    std::vector<std::string> phases;
    g_phases = &phases;
    auto* h = SceneObject::Create("host")->AddComponent<PhaseHost>();
    // Keeps the per-frame callbacks out of the list, which leaves only the routine's mark to
    // compare.
    h->recordCallbacks = false;
    h->condition = true;
    h->StartRoutine(h->Until());
    EXPECT_TRUE(phases.empty()) << "a condition already true still waits for the next frame";
    runtime.RunFrames(1);
    EXPECT_EQ(phases, std::vector<std::string>{"until@1"});

    phases.clear();
    h->condition = false;
    h->StartRoutine(h->Until());
    runtime.RunFrames(3);
    EXPECT_TRUE(phases.empty());
    h->condition = true;
    runtime.RunFrames(1);
    // One frame came before, three more found the condition false, and the fifth is the first to
    // find it true.
    EXPECT_EQ(phases, std::vector<std::string>{"until@5"});
    g_phases = nullptr;
}

// ------------------------------------------------------------------ changes during a walk

namespace {
// Records its Update as its id, then runs its one-shot action.
struct Walker : Component {
    std::string id;
    int order = 0;
    std::function<void()> act;
    std::function<void()> onPause;
    int ExecutionOrder() const override { return order; }
    void Update() override {
        g_log->push_back(id);
        // Moved out and emptied before the call, so it runs in one frame only, though the walker
        // updates in each. The callable lives in a temporary until it returns, so nothing done to
        // the walker meanwhile can pull it away.
        if (act) std::exchange(act, nullptr)();
    }
    // Leaves the argument unused, so pausing and resuming would log the same entry; the cases only
    // ever pause.
    void OnApplicationPause(bool) override {
        g_log->push_back("pause:" + id);
        if (onPause) std::exchange(onPause, nullptr)();
    }
};

// a to e in creation order (all of execution order 0), plus z: created last on an inactive
// object, so never awoken.
struct Cast {
    Walker* a;
    Walker* b;
    Walker* c;
    Walker* d;
    Walker* e;
    Walker* z;
};

struct WalkCase {
    std::string name;
    std::function<void(Cast&)> before;  // between the first frame and the one watched
    std::function<void(Cast&)> during;  // sets one walker's action
    std::vector<std::string> thisFrame;
    std::vector<std::string> nextFrame;
};

// GoogleTest finds this through argument-dependent lookup and prints the case's name instead of
// the raw bytes of the struct.
void PrintTo(const WalkCase& c, std::ostream* os) { *os << c.name; }

Walker* AddWalker(const std::string& id, int order = 0, bool active = true) {
    SceneObject* o = SceneObject::Create(id);
    // Must come before the component is added: on an active object AddComponent would run Awake at
    // once, and z would no longer be a walker that was never awoken.
    if (!active) o->SetActive(false);
    auto w = std::make_unique<Walker>();
    w->id = id;
    w->order = order;
    return static_cast<Walker*>(o->AddComponent(std::move(w)));
}

void Off(Walker* w) { w->SetEnabled(false); }
void On(Walker* w) { w->SetEnabled(true); }

class WalkChanges : public Logged<::testing::TestWithParam<WalkCase>> {};
}  // namespace

// Each component in a phase list when its walk begins runs once, in (execution order, creation
// order), if it is still enabled when its turn comes, whatever the callbacks before it enable,
// disable, add or destroy; what is awoken during the walk, or enabled behind its position, waits
// for the next frame.
TEST_P(WalkChanges, EachComponentRunsOnceInOrderWhateverTheWalkChanges) {
    const WalkCase& wc = GetParam();
    // A braced list evaluates its initialisers from left to right, so a to e really are created in
    // that order and z last. Plain function arguments would not promise this.
    Cast cast{AddWalker("a"), AddWalker("b"), AddWalker("c"), AddWalker("d"), AddWalker("e"),
              AddWalker("z", 0, false)};
    // Runs before an action is set, so the change falls in the second frame, when a to e are
    // already in the walk.
    runtime.RunFrames(1);
    if (wc.before) wc.before(cast);
    // The actions stored here refer to cast and run during the next frame, so it has to stay alive
    // in this function.
    wc.during(cast);
    log.clear();
    runtime.RunFrames(1);
    EXPECT_EQ(log, wc.thisFrame) << "the frame of the change";
    log.clear();
    runtime.RunFrames(1);
    EXPECT_EQ(log, wc.nextFrame) << "the frame after";
}

namespace {
using L = std::vector<std::string>;
const L all = {"a", "b", "c", "d", "e"};
}  // namespace

// A row holds its name, the step before the watched frame, the action, and the ids expected in
// that frame and the next. The name becomes part of the test's name, so it must be unique and made
// of letters, digits or underscores. DestroyOneAhead removes just the component, the other destroy
// rows the whole object. With AddOneFirstInOrder, f of order -5 sorts before a but wakes in
// mid-walk, so it shows up one frame later.
INSTANTIATE_TEST_SUITE_P(
    Runtime, WalkChanges,
    ::testing::Values(
        WalkCase{"DisableOneAhead", nullptr, [](Cast& k) { k.b->act = [&k] { Off(k.d); }; }, {"a", "b", "c", "e"},
                 {"a", "b", "c", "e"}},
        WalkCase{"DisableAndEnableOneAhead", nullptr,
                 [](Cast& k) {
                     // Only the state at d's turn counts. It is on again by then, so d runs, and
                     // the switch does not earn it a second run.
                     k.b->act = [&k] {
                         Off(k.d);
                         On(k.d);
                     };
                 },
                 all, all},
        WalkCase{"EnableOneAhead", [](Cast& k) { Off(k.d); }, [](Cast& k) { k.b->act = [&k] { On(k.d); }; }, all,
                 all},
        WalkCase{"EnableOneBehindWaitsAndKeepsItsPlace", [](Cast& k) { Off(k.a); },
                 [](Cast& k) { k.c->act = [&k] { On(k.a); }; }, {"b", "c", "d", "e"}, all},
        WalkCase{"DisableOneBehindSkipsNoneAhead", nullptr, [](Cast& k) { k.c->act = [&k] { Off(k.a); }; }, all,
                 {"b", "c", "d", "e"}},
        WalkCase{"DisableTwoBehindSkipsNoneAhead", nullptr,
                 [](Cast& k) {
                     // The walk stands at the fourth entry when the first two go off. If they were
                     // cut from the list on the spot, e would slide from fifth to third place and
                     // be skipped.
                     k.d->act = [&k] {
                         k.a->GetSceneObject().SetActive(false);
                         k.b->GetSceneObject().SetActive(false);
                     };
                 },
                 all, {"c", "d", "e"}},
        WalkCase{"DisableItself", nullptr, [](Cast& k) { k.c->act = [&k] { Off(k.c); }; }, all,
                 {"a", "b", "d", "e"}},
        WalkCase{"DisableAndEnableItselfRunsOnce", nullptr,
                 [](Cast& k) {
                     // c is in the middle of its turn. Switching it back on must not enter it a
                     // second time into the walk that is under way.
                     k.c->act = [&k] {
                         Off(k.c);
                         On(k.c);
                     };
                 },
                 all, all},
        WalkCase{"DestroyOneBehind", nullptr, [](Cast& k) { k.c->act = [&k] { Destroy(&k.a->GetSceneObject()); }; },
                 all, {"b", "c", "d", "e"}},
        WalkCase{"DestroyOneAhead", nullptr, [](Cast& k) { k.b->act = [&k] { Destroy(k.d); }; },
                 {"a", "b", "c", "e"}, {"a", "b", "c", "e"}},
        WalkCase{"DestroyItself", nullptr, [](Cast& k) { k.c->act = [&k] { Destroy(&k.c->GetSceneObject()); }; },
                 all, {"a", "b", "d", "e"}},
        WalkCase{"WakeOneAheadThatNeverRan", nullptr,
                 [](Cast& k) { k.b->act = [&k] { k.z->GetSceneObject().SetActive(true); }; }, all,
                 {"a", "b", "c", "d", "e", "z"}},
        WalkCase{"AddOneFirstInOrder", nullptr, [](Cast& k) { k.c->act = [] { AddWalker("f", -5); }; }, all,
                 {"f", "a", "b", "c", "d", "e"}},
        WalkCase{"AddOneLastInOrder", nullptr, [](Cast& k) { k.c->act = [] { AddWalker("f", 5); }; }, all,
                 {"a", "b", "c", "d", "e", "f"}},
        WalkCase{"PauseHeardByAllAndTheWalkGoesOn", nullptr,
                 [](Cast& k) { k.c->act = [] { Runtime::Current().SetApplicationPaused(true); }; },
                 {"a", "b", "c", "pause:a", "pause:b", "pause:c", "pause:d", "pause:e", "d", "e"}, all},
        WalkCase{"WhatThePauseWalkDisablesMissesBothWalks", nullptr,
                 [](Cast& k) {
                     // The pause walk runs nested inside b's Update, so its entries come before c
                     // gets its turn in the outer walk.
                     k.b->act = [] { Runtime::Current().SetApplicationPaused(true); };
                     // When a hears the pause, d is still ahead in both walks, so neither
                     // "pause:d" nor "d" appears, in contrast to the row above.
                     k.a->onPause = [&k] { Off(k.d); };
                 },
                 {"a", "b", "pause:a", "pause:b", "pause:c", "pause:e", "c", "e"}, {"a", "b", "c", "e"}}),
    [](const ::testing::TestParamInfo<WalkCase>& info) { return info.param.name; });
