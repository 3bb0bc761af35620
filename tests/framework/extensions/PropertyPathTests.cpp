/*
 * Checks that a dotted path evaluated from an engine object reaches a typed value, and that a path
 * which can't be followed gives the type's default. The fixture builds a small scene before each
 * test: a probe under a parent, and a second probe that the first one targets. One test walks the
 * paths that succeed, through transforms, described fields and handles. A parameterised test takes
 * the failing paths and evaluates each one twice, silently and then with logging on, looking for
 * the message in a captured log.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/extensions/StringExtension.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/text/CaptureSink.h"

using namespace Hoxmire;
using Engine::Vector3;

namespace {

struct ProbeStats {
    float speed = 0.0f;
    std::string label;
    // A path uses the names given here. This struct is no component, so the paths below reach it
    // through a component's field, as in "stats.speed".
    static void DescribeFields(Engine::FieldTable<ProbeStats>& t) {
        t.Field("speed", &ProbeStats::speed).Field("label", &ProbeStats::label);
    }
};

struct PathProbe : Engine::Component {
    int health = 0;
    ProbeStats stats;
    // A path steps through the handle to the component behind it: "target.health" reads the health
    // of the other probe, 3.
    Engine::Handle<PathProbe> target;
    static void DescribeFields(Engine::FieldTable<PathProbe>& t) {
        t.Field("health", &PathProbe::health).Field("stats", &PathProbe::stats).Field("target", &PathProbe::target);
    }
};

class PropertyPathTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::TypeRegistry::RegisterComponent<PathProbe>("PathProbe");
        auto* parent = Engine::SceneObject::Create("parent");
        // The parent stands away from the origin so that world and local positions differ: x is 10
        // + 1 = 11 in the world and 1 locally.
        parent->GetTransform().SetPosition({10, 0, 0});
        auto* object = Engine::SceneObject::Create("probe", &parent->GetTransform());
        object->GetTransform().SetLocalPosition({1, 2, 3});
        probe = object->AddComponent<PathProbe>();
        probe->health = 7;
        probe->stats = {2.5f, "fast"};
        // This probe's own target stays unset, which gives the tests an empty reference to end on
        // or to step through.
        other = Engine::SceneObject::Create("other")->AddComponent<PathProbe>();
        other->health = 3;
        probe->target = Engine::Handle<PathProbe>(other);
    }

    Engine::Runtime runtime;
    PathProbe* probe = nullptr;
    PathProbe* other = nullptr;
};

TEST_F(PropertyPathTest, WalksTransformsTablesAndReferences) {
    EXPECT_EQ(StringExtension::EvalAsProperty<Vector3>("transform.position", probe), Vector3(11, 2, 3));
    EXPECT_EQ(StringExtension::EvalAsProperty<Vector3>("transform.localPosition", probe), Vector3(1, 2, 3));
    EXPECT_EQ(StringExtension::EvalAsProperty<std::string>("transform.parent.sceneObject.name", probe), "parent");
    EXPECT_EQ(StringExtension::EvalAsProperty<int>("health", probe), 7);
    EXPECT_FLOAT_EQ(StringExtension::EvalAsProperty<float>("stats.speed", probe), 2.5f);
    EXPECT_EQ(StringExtension::EvalAsProperty<std::string>("stats.label", probe), "fast");
    EXPECT_EQ(StringExtension::EvalAsProperty<int>("target.health", probe), 3);
    EXPECT_EQ(StringExtension::EvalAsProperty<std::string>("target.sceneObject.name", probe), "other");
    EXPECT_EQ(StringExtension::EvalAsProperty<PathProbe*>("target", probe), other);
    // The root need not be a component; here the path starts at the scene object itself.
    EXPECT_EQ(StringExtension::EvalAsProperty<Engine::Transform*>("transform", &probe->GetSceneObject()),
              &probe->GetTransform());
    // None stays none for an object result.
    EXPECT_EQ(StringExtension::EvalAsProperty<PathProbe*>("target", other), nullptr);
}

struct FailCase {
    const char* path;
    bool onObject;
    // Compared with the text right after "EvalAsProperty error (", so the start of the message is
    // enough.
    const char* message;
};

class PropertyPathFailure : public PropertyPathTest, public ::testing::WithParamInterface<FailCase> {};

TEST_P(PropertyPathFailure, GivesTheDefaultAndLogsOnlyWhenAsked) {
    const FailCase& c = GetParam();
    // With no root object the first name of the path is looked up as a type, as in
    // "PathProbe.count".
    const Engine::EngineObject* root = c.onObject ? probe : nullptr;
    Engine::CaptureSink sink;
    // The silent call has to come first, since the error logged by the second call would spoil the
    // count of zero.
    EXPECT_EQ(StringExtension::EvalAsProperty<int>(c.path, root), 0);
    EXPECT_EQ(sink.Count(Engine::LogLevel::Error), 0u);
    EXPECT_EQ(StringExtension::EvalAsProperty<int>(c.path, root, true), 0);
    EXPECT_TRUE(sink.Contains(Engine::LogLevel::Error, std::string("EvalAsProperty error (") + c.message));
}

// In "target.target.health" the first step reaches the other probe and the second its empty
// handle, so "health" is asked of none. Ending on an empty handle is no error when an object is
// wanted.
INSTANTIATE_TEST_SUITE_P(
    Paths, PropertyPathFailure,
    ::testing::Values(FailCase{"mana", true, "PathProbe has no member 'mana'"},
                      FailCase{"stats", true, "expected"},  // an object is not an int
                      FailCase{"stats.speed.x", true, "the value has no member 'x'"},
                      FailCase{"target.target.health", true, "'health' was asked of none"},
                      FailCase{"transform.velocity", true, "Transform has no member 'velocity'"},
                      FailCase{"transform", true, "the value is an object"},
                      FailCase{"Nowhere.Thing", false, "Type Nowhere could not be found in any of the domain assemblies"},
                      FailCase{"PathProbe.count", false, "PathProbe has no static member 'count'"}));

}  // namespace
