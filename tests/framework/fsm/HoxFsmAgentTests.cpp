/*
 * Checks that the state machine agent makes a child object for each state of its preset, runs the
 * callbacks of the current state, and changes state along listed transitions unless forced. The
 * states' callbacks append to a shared trace, so the tests can compare the exact order of calls.
 * Make builds the preset and starts an agent on it; the tests then drive it with PerformState and
 * RunFrames, and read the trace, the captured log and the children's active flags.
 */
#include "framework/fsm/HoxFsmAgent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/FrameworkTypes.h"
#include "platform/content/Resources.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/Runtime.h"
#include "platform/text/CaptureSink.h"
#include "platform/text/Log.h"

using namespace Hoxmire;
using Engine::LogLevel;

namespace {

// Global because the agent creates the states from a template, so a test can't hand them a list of
// its own. It outlives the fixture, so SetUp clears it.
std::vector<std::string> gTrace;

// Records every callback with its object's name.
class TraceState : public HoxFsmState {
public:
    void Create(Engine::SceneObject&) override { gTrace.push_back("create " + GetSceneObject().Name()); }
    void Enter() override { gTrace.push_back("enter " + GetSceneObject().Name()); }
    void Execute() override { gTrace.push_back("execute " + GetSceneObject().Name()); }
    void Exit() override { gTrace.push_back("exit " + GetSceneObject().Name()); }
};

class HoxFsmAgentTest : public ::testing::Test {
protected:
    void SetUp() override {
        gTrace.clear();
        Engine::Log::SetSink(&log);
        RegisterFrameworkTypes();
        // Registers the name by which the template text below refers to the component.
        Engine::TypeRegistry::RegisterComponent<TraceState>("TraceState");
        std::string error;
        stateTemplate = Engine::Resources::TemplateFromText(
            R"({"kind": "template", "root": {"name": "State", "components": [{"type": "TraceState"}]}})", "State.json", error);
        // A fatal failure in SetUp makes the test framework skip the test body, so no test runs
        // without a template.
        ASSERT_NE(stateTemplate, nullptr) << error;
    }
    // The logger would otherwise keep a pointer to the sink after the fixture is destroyed.
    void TearDown() override { Engine::Log::SetSink(nullptr); }

    // An agent over states named by `names`, `defaultIndex` the default (-1: none), transitions as given.
    HoxFsmAgent* Make(const std::vector<std::string>& names, int defaultIndex, std::vector<std::pair<int, int>> transitions) {
        auto preset = std::make_shared<HoxFsmPreset>();
        for (std::size_t i = 0; i < names.size(); ++i) {
            HoxFsmPreset::StateItem item;
            item.name = names[i];
            item.sample = stateTemplate;
            // With a default index of -1 no position matches, so no state is marked.
            item.isDefault = static_cast<int>(i) == defaultIndex;
            preset->states.push_back(item);
        }
        for (auto [from, to] : transitions) preset->transitions.push_back({from, to});
        Engine::SceneObject* object = Engine::SceneObject::Create("Agent");
        // The object stays inactive until the preset is assigned. On an active object the agent
        // would start inside AddComponent and find no preset, which is the case the "Bare" object
        // tests.
        object->SetActive(false);
        auto* agent = object->AddComponent<HoxFsmAgent>();
        agent->finiteStateMachinePreset = preset;
        agent->debugLog = true;
        object->SetActive(true);
        return agent;
    }
    bool Active(HoxFsmAgent* agent, const std::string& name) {
        for (int i = 0; i < agent->GetTransform().ChildCount(); ++i) {
            auto& child = agent->GetTransform().GetChild(i)->GetSceneObject();
            if (child.Name() == name) return child.ActiveSelf();
        }
        // A missing child fails the test here; returning false alone would let an EXPECT_FALSE
        // pass for a state that doesn't exist.
        ADD_FAILURE() << "no state object " << name;
        return false;
    }

    // Declared before the runtime, so it is destroyed after it.
    Engine::CaptureSink log;
    Engine::Runtime runtime;
    std::shared_ptr<const Engine::ObjectTemplate> stateTemplate;
};

TEST_F(HoxFsmAgentTest, MovesOnlyAlongListedTransitionsUnlessForced) {
    HoxFsmAgent* agent = Make({"A", "B"}, 0, {{0, 1}});
    // The default state is entered as soon as it is created, before the next state exists, so
    // "enter A" comes ahead of "create B".
    EXPECT_EQ(gTrace, (std::vector<std::string>{"create A", "enter A", "create B"}));
    EXPECT_TRUE(Active(agent, "A"));
    EXPECT_FALSE(Active(agent, "B"));
    gTrace.clear();
    runtime.RunFrames(1);
    EXPECT_EQ(gTrace, std::vector<std::string>{"execute A"});

    gTrace.clear();
    EXPECT_TRUE(agent->PerformState(1));
    EXPECT_EQ(gTrace, (std::vector<std::string>{"exit A", "enter B"}));
    EXPECT_FALSE(Active(agent, "A"));
    EXPECT_TRUE(Active(agent, "B"));
    // The list holds 0 to 1 but not the way back, so B stays current. The forced call below skips
    // that check.
    EXPECT_FALSE(agent->PerformState(0));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Can't find transition from `B` to `A` state!"));
    EXPECT_TRUE(agent->PerformState(0, true));
    EXPECT_EQ(agent->CurrentStateIndex(), 0);
    EXPECT_FALSE(agent->PerformState(7, true));  // no state there: nothing changes
    EXPECT_EQ(agent->CurrentStateIndex(), 0);
}

TEST_F(HoxFsmAgentTest, WithoutADefaultNothingRuns) {
    HoxFsmAgent* agent = Make({"A", "B"}, -1, {});
    EXPECT_EQ(agent->CurrentStateIndex(), -1);
    EXPECT_EQ(agent->DefaultStateIndex(), -1);
    // Drops whatever was traced while the agent was built, so that the trace shows the two frames
    // alone.
    gTrace.clear();
    runtime.RunFrames(2);
    EXPECT_TRUE(gTrace.empty());
}

TEST_F(HoxFsmAgentTest, TransitionsAreListsAndRemovalsRenumberThePositions) {
    // The second {0, 1} brings a warning but is still added, so it takes two removals to get rid
    // of both.
    HoxFsmAgent* agent = Make({"A", "B", "C"}, 0, {{0, 1}, {0, 1}, {1, 2}, {2, 0}});
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Transition from `A` to `B already exists!"));
    agent->RemoveTransition(0, 1);
    EXPECT_TRUE(agent->ContainsTransition(0, 1));  // one of the two is left
    agent->RemoveTransition(0, 1);
    EXPECT_FALSE(agent->ContainsTransition(0, 1));

    // Removing B drops its transitions; C moves to position 1 and keeps its transition to A.
    HoxFsmState* b = agent->GetTransform().GetChild(1)->GetSceneObject().GetComponent<HoxFsmState>();
    agent->RemoveState(b);
    EXPECT_EQ(agent->StateCount(), 2);
    EXPECT_FALSE(agent->ContainsTransition(1, 2));
    // Renumbering turns {2, 0} into {1, 0} once position 1 is taken out.
    EXPECT_TRUE(agent->ContainsTransition(1, 0));
    // Forced because no transition leads out of A any more.
    EXPECT_TRUE(agent->PerformState(1, true));
    EXPECT_TRUE(agent->PerformState(0));  // C -> A, by its new position
}

TEST_F(HoxFsmAgentTest, RemovingTheCurrentStateStopsItsExecution) {
    HoxFsmAgent* agent = Make({"A", "B"}, 0, {{0, 1}});
    agent->RemoveState(agent->CurrentState());
    EXPECT_EQ(agent->CurrentStateIndex(), -1);
    EXPECT_EQ(agent->CurrentState(), nullptr);
    gTrace.clear();
    runtime.RunFrames(2);
    EXPECT_TRUE(gTrace.empty());
    // Forced too: there is no current state to leave, and the one transition went away with A.
    EXPECT_TRUE(agent->PerformState(0, true));  // B, now at position 0
    runtime.RunFrames(1);
    EXPECT_EQ(gTrace.back(), "execute B");
}

TEST_F(HoxFsmAgentTest, ClearDestroysStatesWithoutExitAndAMissingPresetWarns) {
    HoxFsmAgent* agent = Make({"A", "B"}, 0, {{0, 1}});
    gTrace.clear();
    agent->Clear();
    // The frame gives any execution left over after clearing a chance to show in the trace.
    runtime.RunFrames(1);
    EXPECT_TRUE(gTrace.empty());
    EXPECT_EQ(agent->StateCount(), 0);
    EXPECT_EQ(agent->GetTransform().ChildCount(), 0);

    // The object is active here, so the agent starts at once with a null preset and warns.
    Engine::SceneObject::Create("Bare")->AddComponent<HoxFsmAgent>();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "HoxFsmAgent `Bare` have no FSM preset."));
}

}  // namespace
