/*
 * Checks the lookup of shared settings assets by type, the base class that admits a single
 * registered instance, and the data kept for one round. Publish creates a Settings component over
 * a list, after which the static GetReference calls answer from that list. The singleton tests add
 * several managers to scene objects and count which of them got to run their start-up hooks. Both
 * fixtures capture the log, because some of the outcomes show up there as warnings or errors.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/text/CaptureSink.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "utilities/settings/MasterSingleton.h"
#include "utilities/settings/RoundData.h"
#include "utilities/saving/SaveableScriptable.h"
#include "utilities/settings/Settings.h"
#include "utilities/settings/SettingsRegistry.h"
#include "utilities/settings/SharedData.h"

using namespace Scorvale::Utilities;

namespace {

class Tuning : public Engine::DataAsset {};
class SpecialTuning : public Tuning {};
class Other : public Engine::DataAsset {};

class Saved : public SaveableScriptable {
public:
    int value = 1;
    void DescribeSavedFields(SavedFieldTable& t) override { t.Field("value", value); }
};

template <class T>
std::shared_ptr<T> Asset(const char* name) {
    auto a = std::make_shared<T>();
    a->SetName(name);
    return a;
}

class SettingsTest : public ::testing::Test {
protected:
    // The registry is static and outlives each test, so it is emptied before and after to keep one
    // test's assets out of the next.
    void SetUp() override { Settings::ClearRegistry(); }
    void TearDown() override { Settings::ClearRegistry(); }

    // A Settings component created over the given list, as the start scene would create it.
    void Publish(std::vector<std::shared_ptr<Engine::DataAsset>> references) {
        auto registry = std::make_shared<SettingsRegistry>();
        registry->references = std::move(references);
        Engine::SceneObject* o = Engine::SceneObject::Create("Settings");
        // While the object is inactive the component's start-up is held back. This leaves time to
        // assign the registry, which must be there when SetActive(true) lets the component run.
        o->SetActive(false);
        o->AddComponent<Settings>()->registry = registry;
        o->SetActive(true);
    }

    Engine::Runtime runtime;
    Engine::CaptureSink log;
};

TEST_F(SettingsTest, LookupIsByExactTypeInListOrder) {
    auto special = Asset<SpecialTuning>("Special");
    auto first = Asset<Tuning>("First");
    auto second = Asset<Tuning>("Second");
    auto other = Asset<Other>("Other");
    EXPECT_EQ(Settings::GetReference<Tuning>(), nullptr);  // no Settings component yet

    Publish({special, first, second, other});
    EXPECT_EQ(Settings::GetReference<Tuning>(), first);  // the derived asset ahead does not match
    EXPECT_EQ(Settings::GetReference<SpecialTuning>(), special);
    EXPECT_EQ(Settings::GetReference<Other>(), other);
    EXPECT_EQ(Settings::GetReference<Saved>(), nullptr);
    // Neither the lookup before publishing nor the one for a type not in the list counts as an
    // error; both just return null.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
}

TEST_F(SettingsTest, ALaterComponentReplacesTheListAndEmptySlotsAreReported) {
    Publish({Asset<Tuning>("A")});
    auto b = Asset<Tuning>("B");
    // The new list replaces the old one, so "A" is no longer found. The null slot is reported by
    // its index, 0, and left out, so one reference remains.
    Publish({nullptr, b});
    EXPECT_EQ(Settings::GetReference<Tuning>(), b);
    EXPECT_EQ(Settings::References().size(), 1u);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "entry 0"));
}

TEST_F(SettingsTest, PublishingLoadsSavedAssets) {
    auto saved = Asset<Saved>("Wallet");
    Publish({saved});
    // Nothing here calls EnsureLoaded directly; creating the Settings component is what loads the
    // asset.
    EXPECT_TRUE(saved->IsLoaded());
}

// Counts the work that only the registered instance may do.
class Manager : public MasterSingleton<Manager> {
public:
    // Static, so that a hook run by any instance is counted, including one that is then destroyed.
    // SetUp has to zero them for each test.
    static inline int awakes = 0;
    static inline int enables = 0;

protected:
    void OnSingletonAwake() override { ++awakes; }
    void OnSingletonEnable() override { ++enables; }
};

class Extra : public Engine::Component {};

class MasterSingletonTest : public ::testing::Test {
protected:
    void SetUp() override { Manager::awakes = Manager::enables = 0; }
    Engine::Runtime runtime;
    Engine::CaptureSink log;
};

TEST_F(MasterSingletonTest, ADuplicateIsDestroyedBeforeItsOwnStartUp) {
    Engine::SceneObject* a = Engine::SceneObject::Create("A");
    Manager* first = a->AddComponent<Manager>();
    EXPECT_EQ(Manager::Instance(), first);
    EXPECT_EQ(first->ExecutionOrder(), -999);

    Engine::SceneObject* alone = Engine::SceneObject::Create("Alone");
    alone->AddComponent<Manager>();
    EXPECT_FALSE(alone->IsAlive());  // nothing else on it: the whole object goes

    Engine::SceneObject* shared = Engine::SceneObject::Create("Shared");
    shared->AddComponent<Extra>();
    Manager* duplicate = shared->AddComponent<Manager>();
    EXPECT_TRUE(shared->IsAlive());
    // The pointer is still read after the component was destroyed, which works here because no
    // frame has run since.
    EXPECT_FALSE(duplicate->IsAlive());  // only the component goes

    EXPECT_EQ(Manager::Instance(), first);
    // Still one after three managers were added, so neither duplicate reached its own hooks.
    EXPECT_EQ(Manager::awakes, 1);
    EXPECT_EQ(Manager::enables, 1);
    // One warning for each duplicate: the one alone on its object and the one sharing it.
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 2u);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "More than one singleton object of type Manager exists."));
    // Runs after the last use of the duplicates' pointers, to let frames pass over what was
    // destroyed.
    runtime.RunFrames(2);
}

TEST_F(MasterSingletonTest, ADestroyedInstanceReadsNullAndTheNextOneRegisters) {
    Engine::SceneObject* a = Engine::SceneObject::Create("A");
    a->AddComponent<Manager>();
    a->SetActive(false);
    a->SetActive(true);  // re-enabling the registered instance registers nothing new
    // One enable comes from adding the component and one from switching the object back on.
    EXPECT_EQ(Manager::enables, 2);
    Engine::Destroy(a);
    // No frame has run since Destroy, so the instance must be given up at once.
    EXPECT_FALSE(Manager::HasInstance());
    EXPECT_EQ(Manager::Instance(), nullptr);

    Engine::SceneObject* b = Engine::SceneObject::Create("B");
    Manager* next = b->AddComponent<Manager>();
    EXPECT_EQ(Manager::Instance(), next);
    // The destroyed instance no longer holds the place, so the new one isn't taken for a
    // duplicate.
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0u);
}

TEST(RoundData, FirstObjectAtAPositionUntilReset) {
    SharedData shared;
    EXPECT_FALSE(shared.levelRestarted);
    shared.roundData.AddSpawnedObject(3, Engine::AssetReference("Bosses/A"));
    // Position 3 is already taken, so this second object is ignored and "Bosses/A" stays.
    shared.roundData.AddSpawnedObject(3, Engine::AssetReference("Bosses/B"));
    // Stops the test on null, since the next line dereferences the result. A position with no
    // object gives null, as the check on 4 shows.
    ASSERT_NE(shared.roundData.GetObjectOn(3), nullptr);
    EXPECT_EQ(shared.roundData.GetObjectOn(3)->AssetGuid(), "Bosses/A");
    EXPECT_EQ(shared.roundData.GetObjectOn(4), nullptr);
    shared.levelRestarted = true;
    // Clears the flag and the recorded objects together, so position 3 is free again.
    shared.Reset();
    EXPECT_FALSE(shared.levelRestarted);
    EXPECT_EQ(shared.roundData.GetObjectOn(3), nullptr);
}

}  // namespace
