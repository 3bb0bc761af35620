/*
 * Checks how a scenario orders, looks up, locks and runs the systems added to it, and how the
 * global engine and the debug scenario build on that. Probe systems write each phase call into a
 * shared log, and the tests compare that log with the expected sequence. Adding a system also
 * writes to the log, so tests clear it before the phase they want to see. Scenarios are given
 * plain pointers to most of these systems, which the tests themselves keep alive.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/debug/HoxDebugScenario.h"
#include "framework/debug/HoxDebugScenarioBehaviour.h"
#include "framework/core/HoxEngine.h"
#include "framework/core/HoxScenario.h"
#include "framework/core/HoxSimpleSystem.h"
#include "platform/core/Runtime.h"

using namespace Hoxmire;

namespace {

// Records every phase it takes part in as "<id>.<phase>".
class Probe : public ISystem,
              public IExecuteSystem,
              public IExecuteFixedSystem,
              public ICleanupSystem,
              public IInitializeSystem {
public:
    Probe() = default;
    Probe(std::string id, std::vector<std::string>* log) : id(std::move(id)), log(log) {}
    std::string id = "?";
    std::vector<std::string>* log = nullptr;
    // Without a log the probe stays silent, so a default-built one can be used where calls do not
    // matter.
    void Record(const char* what) {
        if (log) log->push_back(id + "." + what);
    }
    void AddedToEngine() override { Record("Added"); }
    void RemovedFromEngine() override { Record("Removed"); }
    void Execute() override { Record("Execute"); }
    void ExecuteFixed() override { Record("Fixed"); }
    void Cleanup() override { Record("Cleanup"); }
    void Initialize() override { Record("Init"); }
};

// Only executes: must join no other phase list.
class ExecuteOnly : public HoxSimpleSystem<> {
public:
    int runs = 0;
    void Execute() override { ++runs; }
};

class Other : public ISystem {
public:
    void AddedToEngine() override {}
    void RemovedFromEngine() override {}
};

// Keeps the entries that end in the suffix and cuts off the suffix and the dot before it:
// "A.Execute" with "Execute" has 9 characters against 7, so substr(0, 1) gives "A". The strict
// size check keeps that length from wrapping below zero.
std::vector<std::string> Only(const std::vector<std::string>& log, const std::string& suffix) {
    std::vector<std::string> out;
    for (const auto& e : log)
        if (e.size() > suffix.size() && e.compare(e.size() - suffix.size(), suffix.size(), suffix) == 0)
            out.push_back(e.substr(0, e.size() - suffix.size() - 1));
    return out;
}

class ScenarioFixture : public ::testing::Test {
protected:
    // Declared ahead of the probes, which store its address and so must not outlive it.
    std::vector<std::string> log;
    HoxScenario scenario{"Test"};
    Probe a{"A", &log}, b{"B", &log}, c{"C", &log};
};

// The order every phase runner walks: highest priority first, equal priority later-added first.
struct OrderCase {
    const char* name;
    std::vector<std::pair<std::string, int>> adds;
    std::vector<std::string> expected;
};

class ScenarioOrder : public ::testing::TestWithParam<OrderCase> {};

TEST_P(ScenarioOrder, ExecuteRunsHighestPriorityFirstThenLaterAdded) {
    std::vector<std::string> log;
    HoxScenario scenario;
    // Held by pointer so that a probe's address stays the same while the vector grows; the
    // scenario refers to that address.
    std::vector<std::unique_ptr<Probe>> probes;
    for (const auto& [id, priority] : GetParam().adds) {
        probes.push_back(std::make_unique<Probe>(id, &log));
        scenario.Add(probes.back().get(), priority);
    }
    log.clear();
    scenario.Execute();
    EXPECT_EQ(Only(log, "Execute"), GetParam().expected);
    log.clear();
    scenario.ExecuteFixed();
    EXPECT_EQ(Only(log, "Fixed"), GetParam().expected);
}

// In ZeroZeroFive, C leads with 5, then B comes before A because both have 0 and B was added
// later. In Negative the same tie rule puts C before A at -1. The row names become part of the
// test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Priorities, ScenarioOrder,
                         ::testing::Values(OrderCase{"ZeroZeroFive", {{"A", 0}, {"B", 0}, {"C", 5}}, {"C", "B", "A"}},
                                           OrderCase{"Negative", {{"A", -1}, {"B", 0}, {"C", -1}}, {"B", "C", "A"}},
                                           OrderCase{"FiveFirst", {{"A", 5}, {"B", 0}, {"C", 0}}, {"A", "C", "B"}},
                                           OrderCase{"Single", {{"A", 3}}, {"A"}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Lookup prefers the opposite end from execution: these three run as C, B, A, yet Get returns A. A
// type that is not listed gives null.
TEST_F(ScenarioFixture, GetReturnsLowestPriorityEarliestAdded) {
    scenario.Add(&a, 0);
    scenario.Add(&b, 0);
    scenario.Add(&c, 5);
    EXPECT_EQ(scenario.Get<Probe>(), &a);
    EXPECT_EQ(scenario.Get<ExecuteOnly>(), nullptr);
}

// The answer is kept between asks; every change to the list, applied at once or on unlock, and
// every other scenario must still be seen.
TEST_F(ScenarioFixture, GetFollowsTheListThroughChangesLocksAndOtherScenarios) {
    scenario.Add(&a, 0);
    scenario.Add(&b, 0);
    EXPECT_EQ(scenario.Get<Probe>(), &a);
    scenario.Remove(&a);
    EXPECT_EQ(scenario.Get<Probe>(), &b);
    // Asks for a missing type on purpose, so that a remembered miss would be exposed once the
    // runner is added below.
    EXPECT_EQ(scenario.Get<ExecuteOnly>(), nullptr);
    ExecuteOnly runner;
    scenario.Add(&runner);
    EXPECT_EQ(scenario.Get<ExecuteOnly>(), &runner);
    scenario.Lock();
    scenario.Remove(&b);
    EXPECT_EQ(scenario.Get<Probe>(), &b);  // still listed until the unlock
    scenario.Unlock();
    EXPECT_EQ(scenario.Get<Probe>(), nullptr);
    // The same type is asked of two scenarios in turn, so an answer remembered per type alone
    // would leak from one to the other.
    HoxScenario other("Other");
    other.Add(&c);
    EXPECT_EQ(other.Get<Probe>(), &c);
    EXPECT_EQ(scenario.Get<Probe>(), nullptr);
    scenario.Add(&a, 0);
    EXPECT_EQ(scenario.Get<Probe>(), &a);
    EXPECT_EQ(other.Get<Probe>(), &c);
    // The runner is a local and is destroyed before the fixture's scenario, so it is unlisted
    // first.
    scenario.Remove(&runner);
}

// Adding the same system twice makes two entries, and it runs once for each. One Remove clears
// both, but RemovedFromEngine is called a single time.
TEST_F(ScenarioFixture, AddCallsAddedToEngineAtOnceAndTwiceAddedRunsTwice) {
    scenario.Add(&a);
    EXPECT_EQ(log, std::vector<std::string>{"A.Added"});
    scenario.Add(&a);
    log.clear();
    scenario.Execute();
    EXPECT_EQ(Only(log, "Execute"), (std::vector<std::string>{"A", "A"}));
    log.clear();
    scenario.Remove(&a);  // every entry of it goes
    scenario.Execute();
    EXPECT_EQ(log, std::vector<std::string>{"A.Removed"});
}

// Both systems count as listed, but phase membership follows the interfaces a class implements:
// the plain ISystem joins no phase, so the execute list holds one entry and the initialize list
// none.
TEST_F(ScenarioFixture, SystemJoinsOnlyThePhasesItImplements) {
    ExecuteOnly e;
    Other o;
    scenario.Add(&e);
    scenario.Add(&o);
    EXPECT_EQ(scenario.SystemsCount(), 2);
    EXPECT_EQ(scenario.ExecuteSystemsCount(), 1);
    EXPECT_EQ(scenario.InitializeSystemsCount(), 0);
    scenario.Initialize();
    scenario.Execute();
    EXPECT_EQ(e.runs, 1);
}

// A nested scenario takes one slot in its parent, here 3 between 5 and 0. The 9 of N2 ranks it
// only against N1; it does not lift it above A, which has 5 in the parent.
TEST_F(ScenarioFixture, NestedScenarioRunsItsWholeListBetweenItsNeighbours) {
    HoxScenario nested{"Nested"};
    Probe n1{"N1", &log}, n2{"N2", &log};
    nested.Add(&n1, 0);
    nested.Add(&n2, 9);  // its own order, inside the parent's slot
    scenario.Add(&a, 5);
    scenario.Add(&nested, 3);
    scenario.Add(&b, 0);
    log.clear();
    scenario.Execute();
    EXPECT_EQ(Only(log, "Execute"), (std::vector<std::string>{"A", "N2", "N1", "B"}));
    log.clear();
    scenario.Cleanup();
    EXPECT_EQ(Only(log, "Cleanup"), (std::vector<std::string>{"A", "N2", "N1", "B"}));
}

// Locks are counted, so two Lock calls need two Unlock calls before the queue is applied. Add and
// Remove return their argument at once even though the list and the callbacks wait. The queue
// replays in call order: were the remove applied after the second add, A would be gone. Afterwards
// A runs before B because its new priority is 2 against 1.
TEST_F(ScenarioFixture, ChangesWhileLockedWaitAndApplyInOrderAtLastUnlock) {
    scenario.Add(&a);
    log.clear();
    scenario.Lock();
    scenario.Lock();
    EXPECT_EQ(scenario.Add(&b, 1), &b);
    EXPECT_EQ(scenario.Remove(&a), &a);
    scenario.Add(&a, 2);  // after the remove: a stays listed
    EXPECT_TRUE(log.empty());
    scenario.Execute();
    EXPECT_EQ(Only(log, "Execute"), std::vector<std::string>{"A"});  // b not listed yet
    log.clear();
    scenario.Unlock();
    EXPECT_TRUE(scenario.IsLocked());
    EXPECT_TRUE(log.empty());
    scenario.Unlock();
    EXPECT_EQ(log, (std::vector<std::string>{"B.Added", "A.Removed", "A.Added"}));
    log.clear();
    scenario.Execute();
    EXPECT_EQ(Only(log, "Execute"), (std::vector<std::string>{"A", "B"}));
}

// A surplus Unlock must not be carried into the next Lock and Unlock pair, and an Add after it
// still takes effect immediately.
TEST_F(ScenarioFixture, ExtraUnlockKeepsCountAtZeroAndAppliesEachTime) {
    scenario.Unlock();
    EXPECT_FALSE(scenario.IsLocked());
    scenario.Lock();
    scenario.Unlock();
    EXPECT_FALSE(scenario.IsLocked());
    scenario.Add(&a);
    EXPECT_EQ(log, std::vector<std::string>{"A.Added"});  // unlocked: at once
}

// Initialize is the exception to the gate: it reaches A while the scenario is disabled, whereas
// the other three phases leave the log empty.
TEST_F(ScenarioFixture, DisableGatesExecuteFixedAndCleanupButNotInitialize) {
    scenario.Add(&a);
    scenario.Disable();
    log.clear();
    scenario.Execute();
    scenario.ExecuteFixed();
    scenario.Cleanup();
    EXPECT_TRUE(log.empty());
    scenario.Initialize();
    EXPECT_EQ(log, std::vector<std::string>{"A.Init"});
    scenario.Enable();
    log.clear();
    scenario.Execute();
    scenario.ExecuteFixed();
    scenario.Cleanup();
    EXPECT_EQ(log, (std::vector<std::string>{"A.Execute", "A.Fixed", "A.Cleanup"}));
}

// A system that removes another from inside the tick without locking: the walk fails loudly
// rather than reading past the shrunk list.
class Remover : public HoxSimpleSystem<> {
public:
    HoxScenario* scenario = nullptr;
    std::vector<ISystem*> victims;
    void Execute() override {
        for (ISystem* v : victims) scenario->Remove(v);
    }
};

// The remover has the highest priority, so it runs while both victims are still to come. It cuts
// the list from three entries to one, and the walk's next position no longer exists.
TEST_F(ScenarioFixture, UnlockedRemovalDuringTickFailsLoudly) {
    ExecuteOnly low;
    ExecuteOnly low2;
    Remover remover;
    remover.scenario = &scenario;
    remover.victims = {&low, &low2};
    scenario.Add(&low, 0);
    scenario.Add(&low2, 0);
    scenario.Add(&remover, 5);
    EXPECT_THROW(scenario.Execute(), std::out_of_range);
}

TEST(HoxEngineTests, RootScenarioIsNamedSystemsAndBuildsOwnedSystems) {
    HoxEngine::SetScenario(std::make_unique<HoxScenario>());
    EXPECT_EQ(HoxEngine::Scenario().Name(), "Systems");
    // This form of Add builds the system itself and returns a pointer to it. Remove only unlists
    // the system and does not destroy it, which is why e can still be read further down.
    auto* nested = HoxEngine::Add<HoxScenario>(0);
    auto* e = nested->Add<ExecuteOnly>(0);
    EXPECT_EQ(HoxEngine::Get<HoxScenario>(), nested);
    HoxEngine::Execute();
    HoxEngine::Execute();
    EXPECT_EQ(e->runs, 2);
    EXPECT_EQ(HoxEngine::Remove<HoxScenario>(), nested);
    HoxEngine::Execute();
    EXPECT_EQ(e->runs, 2);  // unlisted, still alive
    // The root is global, so a fresh one is put in to keep the nested scenario out of later tests.
    HoxEngine::SetScenario(std::make_unique<HoxScenario>());
}

class SlowSystem : public HoxSimpleSystem<> {
public:
    int runs = 0;
    void Execute() override { ++runs; }
};

// A debug scenario has a scene object that mirrors it, so the runtime is created first. Adding a
// child hangs its object under the parent's, and removing it drops the object again.
TEST(HoxDebugScenarioTests, TimesItsSystemsAndNamesItsObject) {
    Engine::Runtime runtime;
    HoxDebugScenario debug{"Debug"};
    HoxDebugScenario child{"Child"};
    SlowSystem slow;
    debug.Add(&slow);
    debug.Add(&child, 1);
    ASSERT_NE(debug.Container(), nullptr);
    EXPECT_EQ(debug.Container()->GetComponent<HoxDebugScenarioBehaviour>()->Scenario(), &debug);
    EXPECT_EQ(child.Container()->GetTransform().Parent(), &debug.Container()->GetTransform());
    debug.Execute();
    debug.Execute();
    EXPECT_EQ(slow.runs, 2);
    ASSERT_EQ(debug.ExecuteSystemInfos().size(), 2u);
    // The infos run from low to high priority, the reverse of the execution order, and the name
    // drops the "System" ending of the class.
    EXPECT_EQ(debug.ExecuteSystemInfos()[0]->Name(), "Slow");
    EXPECT_EQ(debug.ExecuteSystemInfos()[1]->Name(), "Child");
    EXPECT_EQ(debug.TotalExecuteSystemsCount(), 2);
    // Searching backwards from position 0 can match only at the start, so this tests a prefix and
    // ignores the rest of the name. Both entries count as executing; the one initializing is the
    // child, since a simple system that only executes joins no initialize list.
    EXPECT_EQ(debug.Container()->Name().rfind("Debug (1 ini, 2 exe, ", 0), 0u) << debug.Container()->Name();
    debug.isPaused = true;
    debug.Execute();
    EXPECT_EQ(slow.runs, 2);
    debug.Remove(&child);
    EXPECT_EQ(child.Container(), nullptr);
    EXPECT_EQ(debug.ExecuteSystemInfos().size(), 1u);
}

}  // namespace
