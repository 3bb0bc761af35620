// The application's pause notice, and scene operations queued from inside another one.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"

using namespace Engine;

namespace {

// Points at a vector local to the running test and is null otherwise, so a probe that is notified
// outside the recording does nothing.
std::vector<std::string>* g_seen = nullptr;

class PauseProbe : public Component {
public:
    std::string name;

protected:
    void OnApplicationPause(bool paused) override {
        if (g_seen) g_seen->push_back(name + (paused ? " paused" : " resumed"));
    }
};

// Queues unloads of other scenes while its own scene is being unloaded (as a level's flow asks
// for the next level as it goes).
class QueuesOnDestroy : public Component {
public:
    std::vector<std::string> scenes;

protected:
    void OnDestroy() override {
        // Runs while the unload of its own scene is still in progress, so these requests join the
        // queue from inside an operation.
        for (const auto& s : scenes) SceneManager::UnloadSceneAsync(s);
    }
};

}  // namespace

TEST(ApplicationNotice, OnlyChangesReachTheActiveAndEnabledComponentsInOrder) {
    Runtime runtime;
    std::vector<std::string> seen;
    g_seen = &seen;
    auto* a = SceneObject::Create("A")->AddComponent<PauseProbe>();
    a->name = "a";
    auto* b = SceneObject::Create("B")->AddComponent<PauseProbe>();
    b->name = "b";
    auto* off = SceneObject::Create("Off")->AddComponent<PauseProbe>();
    off->name = "off";
    // Disabled before the first frame, so this probe must not appear in the list at all.
    off->SetEnabled(false);
    runtime.RunFrames(1);
    runtime.SetApplicationPaused(true);
    // Repeats the current state, so it must not send a second notice.
    runtime.SetApplicationPaused(true);
    EXPECT_TRUE(runtime.ApplicationPaused());
    runtime.SetApplicationPaused(false);
    // Cleared while seen is still alive; seen is destroyed before runtime, which was declared
    // first.
    g_seen = nullptr;
    EXPECT_EQ(seen, (std::vector<std::string>{"a paused", "b paused", "a resumed", "b resumed"}));
}

TEST(SceneOperations, AnOperationQueuedDuringAnUnloadRunsAfterIt) {
    Runtime runtime;
    Scene* level = SceneManager::CreateScene("Level");
    for (int i = 0; i < 12; ++i) SceneManager::CreateScene("Extra" + std::to_string(i));
    auto* object = SceneObject::Create("Flow");
    // Ties the object to the level, so that unloading the level destroys it and sets off the
    // queued unloads.
    SceneManager::MoveObjectToScene(object, level);
    auto* queue = object->AddComponent<QueuesOnDestroy>();
    for (int i = 0; i < 12; ++i) queue->scenes.push_back("Extra" + std::to_string(i));
    auto op = SceneManager::UnloadSceneAsync(level);
    // There are 13 unloads in all, the level and twelve extras, so 20 frames are enough even at
    // one per frame.
    runtime.RunFrames(20);
    EXPECT_TRUE(op->IsDone());
    EXPECT_EQ(SceneManager::GetSceneByName("Level"), nullptr);
    // The last scene queued; its absence shows that the late requests were carried out and not
    // lost.
    EXPECT_EQ(SceneManager::GetSceneByName("Extra11"), nullptr);
}
