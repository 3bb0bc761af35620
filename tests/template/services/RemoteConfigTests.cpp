/*
 * Checks how remote config answers a query, by id or by name, from the items on its component, and
 * how a debug key takes precedence over them. The static queries look up the live component, so
 * the fixture builds one with three items, and the tests then edit those items or set debug keys
 * to steer the answer. A wrong kind, an unknown name or a wrong number of pieces is logged and not
 * thrown, so several tests check the returned value and the log lines together.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/debug/HoxDebug.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/text/CaptureSink.h"
#include "template/config/ConfigId.h"
#include "template/config/RemoteConfig.h"

using namespace Kestrune;
using Engine::LogLevel;

namespace {

class RemoteConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        Hoxmire::HoxDebug::SetLogVerbosity(Hoxmire::Verbosity::Verbose);
        // Debug keys are static and outlive the component, so they are cleared before and after
        // each test.
        RemoteConfig::ClearDebugKeys();
        _object = Engine::SceneObject::Create("RemoteConfig");
        a = _object->AddComponent<DecisionA>();
        b = _object->AddComponent<DecisionB>();
        config = _object->AddComponent<RemoteConfig>();
        // The tests reach these items by position (0 is InterSetup, 1 is InterDebrief, 2 is
        // InterShow), so the order matters. Queries read them at call time, which lets a test
        // change defaultValue afterwards.
        config->configs = {
            Item(RemoteConfig::Kind::Config, "InterSetup", "0/30"),
            Item(RemoteConfig::Kind::Config, "InterDebrief", "before"),
            Item(RemoteConfig::Kind::ABTest, "InterShow", "A"),
        };
        // The default value "A" is itself one of these keys; the fallback from an unknown debug
        // key relies on that.
        config->configs[2].decisions = {{"A", Engine::Handle<Decision>(a)}, {"B", Engine::Handle<Decision>(b)}};
    }
    void TearDown() override { RemoteConfig::ClearDebugKeys(); }

    static RemoteConfig::ConfigItem Item(RemoteConfig::Kind kind, std::string name, std::string value) {
        RemoteConfig::ConfigItem item;
        item.kind = kind;
        item.name = std::move(name);
        item.defaultValue = std::move(value);
        return item;
    }

    Engine::Runtime _runtime;
    Engine::SceneObject* _object = nullptr;
    RemoteConfig* config = nullptr;
    DecisionA* a = nullptr;
    DecisionB* b = nullptr;
};

// The expected list is the content after a call that starts from {1, 20}; warns says whether the
// number of pieces differs from the list's length.
struct SplitCase {
    const char* value;
    std::vector<int> expected;
    bool warns;
};

class RemoteConfigSplit : public RemoteConfigTest, public ::testing::WithParamInterface<SplitCase> {};

}  // namespace

TEST_P(RemoteConfigSplit, FillsTheCallersListWherePiecesParse) {
    config->configs[0].defaultValue = GetParam().value;
    Engine::CaptureSink log;
    // The list is input as well as output: its length is the number of pieces wanted, and its
    // contents stay where a piece cannot be used.
    std::vector<int> values = {1, 20};
    RemoteConfig::GetConfigAsInt(ConfigId::InterSetup, '/', values);
    EXPECT_EQ(values, GetParam().expected);
    EXPECT_EQ(log.Contains(LogLevel::Warning, "Length of config values is not equals to server version! (value="),
              GetParam().warns);
}

// "x/30" has two pieces, so 30 is taken while the unreadable x leaves the 1. "1/2/3" has three
// pieces for two slots, so nothing is copied and the warning appears. "/" has two empty pieces:
// the count is right, so there is no warning, but neither parses and both defaults stay. Spaces
// around a number are ignored.
INSTANTIATE_TEST_SUITE_P(Values, RemoteConfigSplit,
                         ::testing::Values(SplitCase{"0/30", {0, 30}, false}, SplitCase{"5", {1, 20}, true},
                                           SplitCase{"x/30", {1, 30}, false}, SplitCase{" 7 /-2", {7, -2}, false},
                                           SplitCase{"1/2/3", {1, 20}, true}, SplitCase{"/", {1, 20}, false}));

TEST_F(RemoteConfigTest, TheStringSplitKeepsEmptyPiecesAndTheIntegerReadGivesMinusOneForText) {
    std::vector<std::string> pieces(2);
    RemoteConfig::GetConfig(ConfigId::InterSetup, '/', pieces);
    EXPECT_EQ(pieces, (std::vector<std::string>{"0", "30"}));
    // The value "before" is not a number, so the read gives -1; " 12 " with its spaces still reads
    // as 12.
    EXPECT_EQ(RemoteConfig::GetConfigAsInt(ConfigId::InterDebrief), -1);
    config->configs[1].defaultValue = " 12 ";
    EXPECT_EQ(RemoteConfig::GetConfigAsInt(ConfigId::InterDebrief), 12);
}

TEST_F(RemoteConfigTest, AMissingItemLogsTheNotFoundErrorThenTheKindWarning) {
    Engine::CaptureSink log;
    // InterFromLvl is not among the three items. The failed lookup logs the error and yields an
    // empty item, whose kind counts as ABTest, so the kind warning follows.
    EXPECT_EQ(RemoteConfig::GetConfigAsInt(ConfigId::InterFromLvl), -1);
    const auto entries = log.Entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].level, LogLevel::Error);
    EXPECT_NE(entries[0].message.find("Can't find `InterFromLvl` test! (-1)"), std::string::npos);
    EXPECT_NE(entries[1].message.find("Requesting `InterFromLvl` as config value but it's a `ABTest` value."),
              std::string::npos);
    EXPECT_NE(entries[1].message.find("[RemoteConfig]"), std::string::npos);
}

TEST_F(RemoteConfigTest, DebugKeysOverrideValuesAndSelectDecisions) {
    EXPECT_EQ(RemoteConfig::GetDecision("InterShow"), a);
    RemoteConfig::SetDebugKey("InterShow", "B");
    EXPECT_EQ(RemoteConfig::GetDecision("InterShow"), b);
    EXPECT_EQ(RemoteConfig::GetKey("InterShow"), "B");
    // The list of keys comes from the item's decisions and is not narrowed by the override.
    EXPECT_EQ(RemoteConfig::GetKeys("InterShow"), (std::vector<std::string>{"A", "B"}));

    Engine::CaptureSink log;
    RemoteConfig::SetDebugKey("InterShow", "Z");
    // "Z" matches no decision, so the choice falls back to the item's default "A" and does not
    // keep the earlier "B".
    EXPECT_EQ(RemoteConfig::GetDecision("InterShow"), a);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Can't find `Z` decision! Try to select default decision."));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Selected default `A` decision."));

    // An override answers even for an item that does not exist (after the error line).
    RemoteConfig::SetDebugKey(ConfigId::InterFromLvl, "4");
    EXPECT_EQ(RemoteConfig::GetConfigAsInt(ConfigId::InterFromLvl), 4);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Can't find `InterFromLvl` test!"));
}

TEST_F(RemoteConfigTest, KindMismatchesWarnAndTheDecisionQueryAnswersNone) {
    Engine::CaptureSink log;
    // The two mismatches differ: a decision asked of a Config item is null, while a config value
    // asked of an ABTest item is still returned, with a warning.
    EXPECT_EQ(RemoteConfig::GetDecision(ConfigId::InterSetup), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Requesting `InterSetup` as ABTest value but it's a `Config` value."));
    EXPECT_EQ(RemoteConfig::GetConfig("InterShow"), "A");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Requesting `InterShow` as config value but it's a `ABTest` value."));
}

TEST_F(RemoteConfigTest, WithoutAComponentQueriesAnswerEmpty) {
    // No frame runs before the checks, so the component must stop being current as soon as it is
    // destroyed.
    Engine::Destroy(_object);
    EXPECT_FALSE(RemoteConfig::IsInitialized());
    EXPECT_EQ(RemoteConfig::Current(), nullptr);
    Engine::CaptureSink log;
    EXPECT_TRUE(RemoteConfig::GetConfigItem(ConfigId::InterSetup).name.empty());
    // Having no component at all is silent, unlike an unknown item on a live component, which logs
    // an error.
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    EXPECT_EQ(RemoteConfig::GetConfigAsInt(ConfigId::InterSetup), -1);
    EXPECT_EQ(RemoteConfig::GetDecision("InterShow"), nullptr);
    EXPECT_TRUE(RemoteConfig::GetKeys("InterShow").empty());
}

TEST_F(RemoteConfigTest, AnUpdateRaisesTheEventAndTheOneShotCallbackOnce) {
    int events = 0, callbacks = 0;
    config->EventConfigUpdate().Subscribe([&] { ++events; });
    RemoteConfig::OnConfigUpdate([&] { ++callbacks; });
    // Two updates reach the subscriber twice, but the OnConfigUpdate callback is dropped after its
    // first run and counts 1.
    config->RemoteConfigUpdatedHandler();
    config->RemoteConfigUpdatedHandler();
    EXPECT_EQ(events, 2);
    EXPECT_EQ(callbacks, 1);
    // The start-up object's reader: '/'-separated integers.
    std::vector<int> values = {1, 20};
    // The cast selects the interface's method, which takes no separator argument.
    static_cast<IGameConfig*>(config)->GetConfigAsInt("InterSetup", values);
    EXPECT_EQ(values, (std::vector<int>{0, 30}));
}
