/*
 * Sends typed command lines to the debug console and checks the reply text, the saved level
 * indices, the log and a scene object. The fixture points the global preferences and log at its
 * own members, clears the console and registers the cheats afresh before each test. The level
 * cheat without a value reports the current level; with a value it saves one.
 */
#include "utilities/console/Cheats.h"

#include <gtest/gtest.h>

#include <climits>

#include "platform/content/Prefs.h"
#include "platform/content/PrefsStore.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/text/CaptureSink.h"
#include "platform/text/Log.h"
#include "template/SaveBoxLoader.h"

namespace {

class CheatsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Prefs::SetCurrent(&store);
        Engine::Log::SetSink(&log);
        Engine::DebugConsole::Reset();
        Scorvale::Utilities::RegisterConsoleCheats();
    }
    // Runs before the members are destroyed, so the globals never keep pointers to a dead store or
    // sink.
    void TearDown() override {
        Engine::DebugConsole::Reset();
        Engine::Log::SetSink(nullptr);
        Engine::Prefs::SetCurrent(nullptr);
    }
    // Loads the box first so that the other saved fields keep their values.
    static void SaveLevel(std::int32_t index) {
        Kestrune::SaveBox box = Kestrune::SaveBoxLoader::Load();
        box.levelIndex = index;
        Kestrune::SaveBoxLoader::Write(box);
    }

    Engine::PrefsStore store;
    Engine::CaptureSink log;
    Engine::Runtime runtime;
};

TEST_F(CheatsTest, LevelShowsTheNextNumberAndSavesBothIndices) {
    // The saved index counts from 0 and the shown number from 1: 4 is shown as 5, and a typed 12
    // is saved as 11.
    SaveLevel(4);
    EXPECT_EQ(Engine::DebugConsole::RunLine("Cheats/Level"), "Cheats/Level _levelIndex=5");
    EXPECT_EQ(Engine::DebugConsole::RunLine("Cheats/Level 12"), "ok: Cheats/Level _levelIndex=12");
    const Kestrune::SaveBox box = Kestrune::SaveBoxLoader::Load();
    EXPECT_EQ(box.levelIndex, 11);
    EXPECT_EQ(box.displayLevelIndex, 12);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "LevelCheat Execute levelIndex = 11 displayLevelIndex = 12"));
}

TEST_F(CheatsTest, LevelClampsWhatItSetsAndWhatItShows) {
    // A typed -5 ends at the lowest level, saved as 0 and shown as 1.
    Engine::DebugConsole::RunLine("Cheats/Level -5");
    EXPECT_EQ(Kestrune::SaveBoxLoader::Load().levelIndex, 0);
    EXPECT_EQ(Kestrune::SaveBoxLoader::Load().displayLevelIndex, 1);
    Engine::DebugConsole::RunLine("Cheats/Level 2147483647");
    EXPECT_EQ(Kestrune::SaveBoxLoader::Load().displayLevelIndex, Ostrelun::LevelCheat::MAX_LEVEL);
    SaveLevel(INT_MAX);  // a changed file: the shown number must not overflow
    EXPECT_EQ(Engine::DebugConsole::RunLine("Cheats/Level"), "Cheats/Level _levelIndex=99999");
}

TEST_F(CheatsTest, WaterHidesAndShowsTheSameObject) {
    Engine::Scene* scene = Engine::SceneManager::CreateScene("Level");
    Engine::SceneManager::SetActiveScene(scene);
    // The pointer is kept so that both commands are checked on one object, even while it is
    // inactive.
    Engine::SceneObject* water = Engine::SceneObject::Create("Water");
    Engine::DebugConsole::RunLine("Cheats/Water false");
    EXPECT_FALSE(water->ActiveSelf());
    Engine::DebugConsole::RunLine("Cheats/Water true");
    EXPECT_TRUE(water->ActiveSelf());
}

}  // namespace
