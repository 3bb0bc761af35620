/*
 * Drives a SceneLoader through a headless runtime and checks the order of its events, its current
 * scene, its history and its error logs. A request does its work over later frames, so each test
 * calls the loader, runs some frames and then compares the recorded trace. SetUp replaces hooks
 * shared by the whole program (log sink, verbosity, scene builder, scene lookup), and TearDown
 * must undo them before the next test.
 */
#include "framework/scenes/SceneLoader.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "framework/debug/HoxDebug.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/text/CaptureSink.h"
#include "platform/text/Log.h"

using Hoxmire::SceneLoader;
using Engine::LogLevel;

namespace {

// Scenes A, B and C exist (empty); every other name is unknown. The loader sits in a start scene
// that stays loaded; every event and callback is recorded in one list.
class SceneLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Log::SetSink(&log);
        // The verbosity is global, so the old value is kept for TearDown. The tests look for Info
        // lines, which is why it is raised here.
        _verbosity = Hoxmire::HoxDebug::LogVerbosity();
        Hoxmire::HoxDebug::SetLogVerbosity(Hoxmire::Verbosity::Verbose);
        const std::set<std::string> known{"A", "B", "C"};
        // Both hooks copy the set of names, since they are called long after this local is gone.
        // For an unknown name the builder returns false and fills in the error text.
        Engine::SceneManager::SetSceneBuilder([known](const std::string& name, Engine::Scene&, std::string& error) {
            if (known.count(name)) return true;
            error = "no such scene";
            return false;
        });
        Engine::SceneManager::SetSceneExists([known](const std::string& name) { return known.count(name) > 0; });
        Engine::Scene* start = Engine::SceneManager::CreateScene("Start");
        Engine::SceneManager::SetActiveScene(start);
        loader = Engine::SceneObject::Create("Loader")->AddComponent<SceneLoader>();
        loader->EventBeginLoading.Subscribe([this](const std::string& n) { trace.push_back("begin load " + n); });
        loader->EventFinishLoading.Subscribe([this](const std::string& n) { trace.push_back("finish load " + n); });
        loader->EventBeginUnloading.Subscribe([this](const std::string& n) { trace.push_back("begin unload " + n); });
        loader->EventFinishUnloading.Subscribe([this](const std::string& n) { trace.push_back("finish unload " + n); });
        // Progress goes to a list of its own: how many reports arrive depends on the frames, and
        // mixing them in would break the exact comparisons of trace.
        loader->EventProcessLoading.Subscribe([this](const std::string&, float p) { progress.push_back(p); });
    }
    // The sink points at the log member, so it has to be unhooked before the fixture is destroyed.
    void TearDown() override {
        Hoxmire::HoxDebug::SetLogVerbosity(_verbosity);
        Engine::SceneManager::SetSceneExists(nullptr);
        Engine::SceneManager::SetSceneBuilder(nullptr);
        Engine::Log::SetSink(nullptr);
    }
    void Frames(int n) { runtime.RunFrames(n); }

    Engine::CaptureSink log;
    Engine::Runtime runtime;
    Hoxmire::Verbosity _verbosity{};
    SceneLoader* loader = nullptr;
    std::vector<std::string> trace;
    std::vector<float> progress;
};

TEST_F(SceneLoaderTest, LoadsOneFrameAfterTheCallAndReportsInOrder) {
    loader->OnFinishLoading([this](const std::string& n) { trace.push_back("callback " + n); });
    loader->LoadScene("A");
    // LoadScene raises no event inside the call itself; the first one comes with the next frame.
    EXPECT_TRUE(trace.empty());
    Frames(1);
    EXPECT_EQ(trace, std::vector<std::string>{"begin load A"});  // the begin comes a frame late
    Frames(10);
    EXPECT_EQ(trace, (std::vector<std::string>{"begin load A", "finish load A", "callback A"}));
    EXPECT_EQ(loader->CurrentScene(), "A");
    EXPECT_TRUE(loader->HasScene());
    EXPECT_NE(Engine::SceneManager::GetSceneByName("A"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Start loading `A` scene."));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Scene `A` loaded in"));
    // Two neighbouring reports must differ. Starting at 1 keeps the index i - 1 valid, and with
    // fewer than two reports nothing is compared.
    for (std::size_t i = 1; i < progress.size(); ++i) EXPECT_NE(progress[i], progress[i - 1]);  // only changes

    // The one-shot callback was used up: a second load does not run it again.
    trace.clear();
    loader->LoadScene("B");
    Frames(10);
    EXPECT_EQ(trace, (std::vector<std::string>{"begin load B", "finish load B"}));
}

// Unloading B leaves no current scene: the loader does not fall back to A, and the history still
// lists both names because an unload removes nothing from it.
TEST_F(SceneLoaderTest, HistoryKeepsEveryLoadAndUnloadingTheCurrentSceneClearsIt) {
    loader->LoadScene("A");
    Frames(10);
    loader->LoadScene("B");
    Frames(10);
    loader->UnloadScene("B");
    Frames(10);
    EXPECT_EQ(loader->scenesHistory, (std::vector<std::string>{"A", "B"}));
    EXPECT_FALSE(loader->HasScene());
    EXPECT_EQ(loader->CurrentScene(), "");
    EXPECT_EQ(Engine::SceneManager::GetSceneByName("B"), nullptr);
}

TEST_F(SceneLoaderTest, UnloadCurrentAndLoadUnloadsFirstOrLoadsAtOnce) {
    loader->UnloadCurrentAndLoad("A");  // nothing loaded: a plain load
    Frames(10);
    EXPECT_EQ(trace, (std::vector<std::string>{"begin load A", "finish load A"}));
    trace.clear();
    loader->UnloadCurrentAndLoad("C");
    // Twice the usual frames, as an unload and a load run one after the other. The trace proves
    // that C does not begin before A has finished unloading.
    Frames(20);
    EXPECT_EQ(trace, (std::vector<std::string>{"begin unload A", "finish unload A", "begin load C", "finish load C"}));
    EXPECT_EQ(loader->CurrentScene(), "C");
    EXPECT_EQ(Engine::SceneManager::GetSceneByName("A"), nullptr);
}

TEST_F(SceneLoaderTest, AnUnknownSceneIsReportedNotWaitedOn) {
    // Registered before the failing request on purpose: the failure must not use the callback up,
    // so it still fires for A further down.
    loader->OnFinishLoading([this](const std::string& n) { trace.push_back("callback " + n); });
    loader->LoadScene("Nowhere");
    Frames(5);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Scene `Nowhere` is not known"));
    EXPECT_EQ(trace, std::vector<std::string>{"begin load Nowhere"});
    EXPECT_FALSE(loader->HasScene());
    // Nothing is left running for it, and the next request works.
    loader->LoadScene("A");
    Frames(10);
    EXPECT_EQ(trace.back(), "callback A");
    // A failed unload must leave the current scene alone, so A is still current afterwards.
    loader->UnloadScene("Nowhere");
    Frames(5);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Scene `Nowhere` is not loaded"));
    EXPECT_EQ(loader->CurrentScene(), "A");
}

}  // namespace
