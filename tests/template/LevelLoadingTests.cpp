/*
 * Drives level loading from request to finished scene: the manager turns an index, a name or a
 * weighted draw into a scene name, and the loader on the same object brings that scene in while
 * the test steps frames. A load call only starts the work, so tests run frames before they look at
 * scenes, callbacks or log lines. The fixture writes real scene files to a temporary folder and
 * points the resource root there. Resource root, log verbosity and random source are process-wide
 * state, which the teardown puts back for the next test.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/debug/HoxDebug.h"
#include "framework/math/HoxRandom.h"
#include "platform/text/CaptureSink.h"
#include "platform/math/Random.h"
#include "platform/content/Resources.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "template/LevelLoader.h"
#include "template/LevelManager.h"
#include "template/LevelsPreset.h"
#include "template/LevelTypes.h"

using namespace Kestrune;
using Engine::LogLevel;

namespace {

// A private assets folder with level scenes Level_A ... Level_K, each holding one object named
// after its scene, over a start scene made in code.
class LevelLoading : public ::testing::Test {
protected:
    void SetUp() override {
        static int counter = 0;
        // The process id keeps parallel test processes apart and the counter keeps tests within
        // one process apart, so no test sees another's files.
        _root = std::filesystem::temp_directory_path() /
                ("scorvale-levels-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        std::filesystem::create_directories(_root / "Scenes");
        // Eleven scenes are one more than the history keeps, so the history test can push exactly
        // one name out.
        for (char c = 'A'; c <= 'K'; ++c) {
            const std::string name = std::string("Level_") + c;
            // The temporary stream closes at the end of the statement, so the file is complete
            // before anything reads it. For A it holds a scene named Level_A with one object named
            // InLevel_A.
            std::ofstream(_root / "Scenes" / (name + ".json"))
                << R"({"kind":"scene","name":")" << name << R"(","objects":[{"name":"In)" << name << R"("}]})";
        }
        Engine::Resources::SetRoot(_root);
        Engine::Resources::InstallSceneBuilder();
        RegisterTemplateTypesLevels();
        // Remembered before it is raised, so that the teardown can restore it; the tests look for
        // Info lines in the log.
        _verbosity = Hoxmire::HoxDebug::LogVerbosity();
        Hoxmire::HoxDebug::SetLogVerbosity(Hoxmire::Verbosity::Verbose);

        start = Engine::SceneManager::CreateScene("Start");
        Engine::SceneManager::SetActiveScene(start);
        // Counted after Start exists, so baseScenes + 1 means exactly one level has been added.
        baseScenes = Engine::SceneManager::SceneCount();
        Engine::SceneObject* game = Engine::SceneObject::Create("Game");
        // The loader has to be on the object before the manager: adding a manager without one logs
        // an error at once.
        loader = game->AddComponent<LevelLoader>();
        manager = game->AddComponent<LevelManager>();
        preset = std::make_shared<LevelsPreset>();
        // The flag makes a level eligible for the random draw; loading by index takes the position
        // in this list, 0 to 2 here.
        for (const char* name : {"Level_A", "Level_B", "Level_C"}) preset->levels.push_back({name, true});
        // Fixture and manager share one preset object, so a test can edit preset->levels and the
        // manager sees the change.
        manager->levelsPreset = preset;
    }
    void TearDown() override {
        Hoxmire::HoxDebug::SetLogVerbosity(_verbosity);
        // Generators installed by the tests are locals of the test body, so the pointer must not
        // outlive the test.
        Hoxmire::HoxRandom::SetSource(nullptr);
        Engine::Resources::SetRoot("assets");
        // With an error code a failed removal is ignored instead of throwing out of the teardown.
        std::error_code ec;
        std::filesystem::remove_all(_root, ec);
    }
    // Frames until the manager's load has finished (bounded).
    void RunUntilLoaded(const std::string& scene) {
        // Stops at the first frame in which the loader reports the scene, and runs no frame if it
        // already does. A failed assertion leaves only this helper, not the calling test.
        for (int i = 0; i < 120 && loader->CurrentScene() != scene; ++i) runtime.RunFrames(1);
        ASSERT_EQ(loader->CurrentScene(), scene);
    }

    // Declared ahead of runtime, so it is built first and destroyed last and also captures what
    // the runtime logs while starting and stopping.
    Engine::CaptureSink log;
    Engine::Runtime runtime;
    std::filesystem::path _root;
    Hoxmire::Verbosity _verbosity{};
    // The raw pointers here are not owned: the scene and the components belong to the engine, and
    // nothing in the fixture deletes them.
    Engine::Scene* start = nullptr;
    int baseScenes = 0;
    LevelLoader* loader = nullptr;
    LevelManager* manager = nullptr;
    std::shared_ptr<LevelsPreset> preset;
};

TEST_F(LevelLoading, LoadsAdditivelyWithProgressEventsAndOneShotCallbacks) {
    std::vector<std::string> order;
    std::vector<float> progress;
    loader->EventBeginLoading.Subscribe([&](const std::string& n, float p) {
        order.push_back("begin " + n);
        EXPECT_EQ(p, 0.0f);
    });
    loader->EventProcessLoading.Subscribe([&](const std::string&, float p) { progress.push_back(p); });
    loader->EventFinishLoading.Subscribe([&](const std::string& n, float p) {
        order.push_back("loader finish " + n);
        EXPECT_EQ(p, 1.0f);
    });
    manager->EventFinishLoading.Subscribe([&] { order.push_back("manager finish"); });
    int first = 0;
    int second = 0;
    manager->OnLoaded([&] { ++first; });
    // The slot holds one callback: this registration replaces the one above, which is why first
    // stays 0 below.
    manager->OnLoaded([&] {
        ++second;
        order.push_back("loaded");
    });

    manager->LoadLevel(1);
    // The begin event is raised inside LoadLevel, before any frame runs. Index 1 is the second
    // preset entry, Level_B.
    EXPECT_EQ(order, std::vector<std::string>{"begin Level_B"});
    EXPECT_FALSE(manager->IsLevelLoaded());
    RunUntilLoaded("Level_B");

    // The loader announces the finish first, then the manager raises its own event, and the
    // one-shot callback comes last.
    EXPECT_EQ(order, (std::vector<std::string>{"begin Level_B", "loader finish Level_B", "manager finish", "loaded"}));
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.back(), 1.0f);
    // Progress has to rise strictly, so reporting the same value twice, such as 0.5 and 0.5, would
    // fail as well.
    for (std::size_t i = 1; i < progress.size(); ++i) EXPECT_LT(progress[i - 1], progress[i]);
    EXPECT_TRUE(manager->IsLevelLoaded());
    EXPECT_EQ(manager->LastScene(), "Level_B");
    // Additive: the start scene stays and stays active.
    EXPECT_EQ(Engine::SceneManager::SceneCount(), baseScenes + 1);
    EXPECT_NE(Engine::SceneManager::GetSceneByName("Level_B"), nullptr);
    EXPECT_EQ(Engine::SceneManager::GetActiveScene(), start);
    EXPECT_NE(Engine::FindObject("InLevel_B"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Start loading `Level_B` scene."));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Scene `Level_B` loaded in "));

    // The one-shot callbacks are spent: a second load runs neither again.
    manager->LoadLevel(2);
    RunUntilLoaded("Level_C");
    EXPECT_EQ(second, 1);
}

TEST_F(LevelLoading, WaitsTheDelayInScaledTime) {
    loader->delayAfterSceneLoading = 0.3f;
    Engine::Time::SetTimeScale(3);
    manager->LoadLevel(0);
    // Three frames bring the scene in; 0.3 s at scale 3 is 0.1 s of real time, 6 frames at 60 Hz.
    runtime.RunFrames(3);
    EXPECT_NE(Engine::SceneManager::GetSceneByName("Level_A"), nullptr);
    // The scene is already present, but the loader does not count it as its own until the delay
    // has passed.
    EXPECT_FALSE(loader->HasScene());
    // Eight frames cover the six needed with two to spare. In unscaled time 0.3 s would take 18
    // frames, so this also fails if the scale is ignored.
    runtime.RunFrames(8);
    EXPECT_TRUE(loader->HasScene());
    // The scale is static state. The checks above do not leave the test on failure, so this line
    // is still reached.
    Engine::Time::SetTimeScale(1);
}

TEST_F(LevelLoading, SetsTheLoadedSceneActiveWhenAsked) {
    manager->setLoadedSceneAsActive = true;
    manager->LoadLevel(0);
    RunUntilLoaded("Level_A");
    EXPECT_EQ(Engine::SceneManager::GetActiveScene(), Engine::SceneManager::GetSceneByName("Level_A"));
}

TEST_F(LevelLoading, HistoryKeepsTheTenLatestNames) {
    EXPECT_EQ(manager->LastScene(), "");
    for (char c = 'A'; c <= 'K'; ++c) {
        const std::string name = std::string("Level_") + c;
        manager->LoadLevel(name);
        RunUntilLoaded(name);
    }
    const std::vector<std::string> history = manager->ScenesHistory();
    // Eleven loads went in, so Level_A, the oldest, has dropped out; the front is the oldest name
    // kept and the back the newest.
    ASSERT_EQ(history.size(), 10u);
    EXPECT_EQ(history.front(), "Level_B");
    EXPECT_EQ(history.back(), "Level_K");
}

TEST_F(LevelLoading, AnIndexOutOfRangeWarnsAndLoadsNothing) {
    // These are the nearest invalid values on either side of the valid range 0 to 2.
    for (int index : {-1, 3}) {
        manager->LoadLevel(index);
        manager->UnloadCurrentAndLoad(index);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "Index of level out of bounds (" + std::to_string(index) + ")."));
    }
    // Loading is spread over frames, so a load started by mistake would show up only after some
    // have run.
    runtime.RunFrames(30);
    EXPECT_EQ(Engine::SceneManager::SceneCount(), baseScenes);
    EXPECT_FALSE(manager->IsLevelLoaded());
}

TEST_F(LevelLoading, WithoutAPresetItAsserts) {
    manager->levelsPreset = nullptr;
    // The assertion is a logged error, not an abort: the call returns and the test goes on.
    // Without a preset the level count is 0.
    manager->LoadLevel(0);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "LevelsPreset is not setted!"));
    EXPECT_EQ(manager->TotalLevels(), 0);
}

TEST_F(LevelLoading, WithoutALoaderItAsserts) {
    Engine::SceneObject* lonely = Engine::SceneObject::Create("Lonely");
    // No frame is run here, so the message has to come from adding the component itself.
    lonely->AddComponent<LevelManager>();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "LevelLoader"));
}

TEST_F(LevelLoading, UnloadingAnotherSceneKeepsTheCurrentOne) {
    manager->LoadLevel("Level_A");
    RunUntilLoaded("Level_A");
    // Loading does not unload what was there before: Level_A stays in memory beside Level_B, but
    // only Level_B is current.
    manager->LoadLevel("Level_B");
    RunUntilLoaded("Level_B");
    std::string finished;
    loader->EventFinishUnloading.Subscribe([&](const std::string& n, float) { finished = n; });
    manager->UnloadLevel("Level_A");
    runtime.RunFrames(30);
    EXPECT_EQ(finished, "Level_A");
    EXPECT_EQ(Engine::SceneManager::GetSceneByName("Level_A"), nullptr);
    EXPECT_TRUE(manager->IsLevelLoaded());
    EXPECT_EQ(loader->CurrentScene(), "Level_B");

    // Unloading the current level, unlike the one above, clears the loader's scene name.
    manager->UnloadLevel("Level_B");
    runtime.RunFrames(30);
    EXPECT_FALSE(manager->IsLevelLoaded());
    EXPECT_EQ(loader->CurrentScene(), "");
}

TEST_F(LevelLoading, ReplacesTheCurrentLevel) {
    manager->LoadLevel(0);
    RunUntilLoaded("Level_A");
    std::vector<std::string> order;
    loader->EventBeginUnloading.Subscribe([&](const std::string& n, float) { order.push_back("unload " + n); });
    loader->EventBeginLoading.Subscribe([&](const std::string& n, float) { order.push_back("load " + n); });
    // Registered after Level_A is in, so these callbacks see only the replacement.
    manager->OnUnloaded([&] { order.push_back("unloaded"); });
    manager->OnLoaded([&] { order.push_back("loaded"); });
    manager->UnloadCurrentAndLoad(1);
    RunUntilLoaded("Level_B");
    // The manager's unloaded callback comes even before the loader's begin event for the unload,
    // and the new load begins after that.
    EXPECT_EQ(order, (std::vector<std::string>{"unloaded", "unload Level_A", "load Level_B", "loaded"}));
    EXPECT_EQ(Engine::SceneManager::GetSceneByName("Level_A"), nullptr);
    EXPECT_EQ(Engine::SceneManager::SceneCount(), baseScenes + 1);
    // The handler that chained the load went with it: another unloading loads nothing.
    manager->UnloadLevel("Level_B");
    runtime.RunFrames(30);
    EXPECT_EQ(Engine::SceneManager::SceneCount(), baseScenes);
}

TEST_F(LevelLoading, AMissingSceneIsAnErrorWithoutFinish) {
    bool finished = false;
    manager->OnLoaded([&] { finished = true; });
    manager->LoadLevel("Level_Missing");
    runtime.RunFrames(30);
    EXPECT_FALSE(finished);
    EXPECT_FALSE(manager->IsLevelLoaded());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Level_Missing"));
}

// ------------------------------------------------------------ weighted random levels

TEST_F(LevelLoading, RandomPickIsWeightedAndNeverRepeatsAtOnce) {
    // This entry gets index 3 but is not eligible, so it must appear neither in the weight table
    // nor among the picks.
    preset->levels.push_back({"Level_D", false});
    Engine::Random source(1234);
    Hoxmire::HoxRandom::SetSource(&source);
    // The same seed yields the same sequence, so this copy foretells the manager's first draw
    // without consuming from its source.
    Engine::Random replay(1234);

    const int picked = manager->SelectRandomLevel();
    // The same draw, walked by hand over weights 1, 1, 1.
    const float r = 0.0f + 3.0f * replay.Value();
    // The walk takes the first item whose running sum reaches r: a value of 0.5 gives r = 1.5,
    // past the first sum 1 but within 2, so index 1. An r of exactly 1 still belongs to index 0.
    const int expected = r <= 1.0f ? 0 : (r <= 2.0f ? 1 : 2);
    EXPECT_EQ(picked, expected);

    const auto& table = manager->RandomLevels();
    ASSERT_EQ(table.size(), 3u);  // Level_D is not eligible
    // A pick sets its own weight to 0 and raises the others by 0.05, so the table now holds 0,
    // 1.05 and 1.05 in some order.
    for (const auto& item : table) EXPECT_FLOAT_EQ(item.probability, item.levelIndex == picked ? 0.0f : 1.05f);
    EXPECT_NE(manager->SelectRandomLevel(), picked);
    for (int i = 0; i < 20; ++i) EXPECT_NE(manager->SelectRandomLevel(), 3);
}

TEST_F(LevelLoading, ConsecutivePicksDiffer) {
    Engine::Random source(7);
    Hoxmire::HoxRandom::SetSource(&source);
    int last = manager->SelectRandomLevel();
    for (int i = 0; i < 50; ++i) {
        const int next = manager->SelectRandomLevel();
        EXPECT_NE(next, last);
        last = next;
    }
}

// A draw can land exactly on the edge of the range a weight-0 item would have; that item is the
// level just played and must be passed over. Checked over many seeds, not one, and with two and
// three levels (with two, every pick after the first has one item at weight 0).
TEST_F(LevelLoading, NoSeedRepeatsTheLevelJustPlayed) {
    // A fresh manager per seed: the weight table is built once per manager.
    auto picks = [&](std::uint32_t seed, int count) {
        Engine::Random source(seed);
        Hoxmire::HoxRandom::SetSource(&source);
        Engine::SceneObject* o = Engine::SceneObject::Create("Picker");
        o->AddComponent<LevelLoader>();
        auto* fresh = o->AddComponent<LevelManager>();
        fresh->levelsPreset = preset;
        std::vector<int> out;
        for (int i = 0; i < count; ++i) out.push_back(fresh->SelectRandomLevel());
        // Destruction is deferred until a frame runs, hence the occasional RunFrames in the seed
        // loop.
        Engine::Destroy(o);
        // The generator dies with this call, so it is detached before the return.
        Hoxmire::HoxRandom::SetSource(nullptr);
        return out;
    };
    // A copy, because the first pass cuts the preset to two levels and the second needs the third
    // one back.
    const auto all = preset->levels;
    for (const std::size_t levels : {std::size_t{2}, std::size_t{3}}) {
        preset->levels.assign(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(levels));
        int repeats = 0;
        for (std::uint32_t seed = 0; seed < 10000; ++seed) {
            // Six picks give five neighbouring pairs, so each level count is checked on 50,000
            // pairs.
            const std::vector<int> seq = picks(seed, 6);
            for (std::size_t i = 1; i < seq.size(); ++i)
                if (seq[i] == seq[i - 1]) ++repeats;
            if (seed % 1000 == 999) runtime.RunFrames(1);  // frees the pickers
        }
        EXPECT_EQ(repeats, 0) << levels << " levels";
    }
    // The loop leaves the preset at three levels, so this seed draws over all three.
    const std::vector<int> known = picks(13360077, 2);
    EXPECT_NE(known[0], known[1]);
}

TEST_F(LevelLoading, FirstRandomPickIsUniform) {
    // One generator serves all runs, so each new manager takes the next value of one sequence; a
    // pick shifts the weights, so reusing a manager would not measure first picks.
    Engine::Random source(99);
    Hoxmire::HoxRandom::SetSource(&source);
    std::map<int, int> counts;
    constexpr int RUNS = 3000;
    for (int i = 0; i < RUNS; ++i) {
        Engine::SceneObject* o = Engine::SceneObject::Create("Manager");
        o->AddComponent<LevelLoader>();
        auto* m = o->AddComponent<LevelManager>();
        m->levelsPreset = preset;
        ++counts[m->SelectRandomLevel()];
        Engine::Destroy(o);
    }
    // 3000 runs give 1000 per level on average, and the tolerance of 200 accepts 800 to 1200.
    for (int index = 0; index < 3; ++index) EXPECT_NEAR(counts[index], RUNS / 3, RUNS / 15) << index;
}

TEST_F(LevelLoading, OneEligibleLevelIsPickedEveryTimeAndNoneGivesZero) {
    preset->levels = {{"Level_A", false}, {"Level_B", true}};
    // With a single candidate the rule against repeats gives way, and the same index comes back
    // every time.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(manager->SelectRandomLevel(), 1);

    Engine::SceneObject* o = Engine::SceneObject::Create("Other");
    o->AddComponent<LevelLoader>();
    auto* other = o->AddComponent<LevelManager>();
    other->levelsPreset = std::make_shared<LevelsPreset>();
    // An empty preset also yields 0, so the returned index alone does not tell a caller that a
    // level exists.
    EXPECT_EQ(other->SelectRandomLevel(), 0);
}

TEST_F(LevelLoading, LoadRandomLoadsAPresetLevel) {
    Engine::Random source(5);
    Hoxmire::HoxRandom::SetSource(&source);
    manager->LoadRandom();
    // The picked scene is not known beforehand, so this waits on the manager's state instead of a
    // name.
    for (int i = 0; i < 60 && !manager->IsLevelLoaded(); ++i) runtime.RunFrames(1);
    ASSERT_TRUE(manager->IsLevelLoaded());
    const std::string scene = loader->CurrentScene();
    EXPECT_TRUE(scene == "Level_A" || scene == "Level_B" || scene == "Level_C") << scene;
    manager->UnloadCurrentAndLoadRandom();
    // Both conditions are needed: the old scene still counts as loaded at first, and a changed
    // name alone does not mean the new one is ready.
    for (int i = 0; i < 120 && (loader->CurrentScene() == scene || !manager->IsLevelLoaded()); ++i) runtime.RunFrames(1);
    EXPECT_TRUE(manager->IsLevelLoaded());
    EXPECT_NE(loader->CurrentScene(), scene);
}

}  // namespace
