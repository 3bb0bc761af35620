#pragma once
// Loads and unloads one level scene at a time, additively over the start scene, as a routine of
// this component: begin, progress and finish are reported through events and one-shot callbacks.
//
// Loading aSceneName: begin callback and EventBeginLoading(name, 0) at once; EventProcessLoading
// whenever the engine's progress changes; once the scene is in, delayAfterSceneLoading seconds of
// scaled time, then EventProcessLoading(name, 1), CurrentScene = name, HasScene, the name joins the
// history (the last MAX_HISTORY names, oldest first), EventFinishLoading(name, 1) and the finish
// callback. A scene the engine cannot load is an error line: no finish is reported.
//
// Unloading aSceneName: after 0.1 s of scaled time the begin callback and EventBeginUnloading;
// progress as for loading; when done EventProcessUnloading(name, 1), EventFinishUnloading(name, 1)
// and the finish callback, without a delay. Only the unloading of the current scene clears
// CurrentScene and HasScene. A scene that is not loaded is an error line; the unloading still
// finishes, since the scene is gone either way.
//
// Requests are not queued: two at once run side by side and share the progress and stopwatch;
// callers wait for the finish callback before the next request. Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/content/FieldTable.h"
#include "platform/core/Routine.h"
#include "platform/core/Scene.h"

namespace Kestrune {

class LevelLoader : public Engine::Component {
public:
    // (scene name, progress 0 to 1)
    using LevelLoaderDelegate = Engine::Event<const std::string&, float>;
    using LevelLoaderCallback = std::function<void()>;

    // The engine's background-loading priorities. This engine loads in its frame step whatever
    // the priority, so the setting is kept for the scene data only.
    enum class ThreadPriority { Low = 0, BelowNormal = 1, Normal = 2, High = 4 };

    static constexpr std::size_t MAX_HISTORY = 10;
    static constexpr float UNLOAD_DELAY = 0.1f;

    LevelLoaderDelegate EventBeginLoading;
    LevelLoaderDelegate EventProcessLoading;
    LevelLoaderDelegate EventFinishLoading;
    LevelLoaderDelegate EventBeginUnloading;
    LevelLoaderDelegate EventProcessUnloading;
    LevelLoaderDelegate EventFinishUnloading;

    // --- content fields ---
    ThreadPriority loadThreadPriority = ThreadPriority::Low;
    // Seconds of scaled time between the scene's arrival and the finish.
    float delayAfterSceneLoading = 0.25f;
    // Loaded scene names, oldest first.
    std::vector<std::string> scenesHistory;

    static void DescribeFields(Engine::FieldTable<LevelLoader>& t);

    LevelLoader& LoadScene(const std::string& aSceneName);
    LevelLoader& UnloadScene(const std::string& aSceneName);
    // Unloads CurrentScene, then loads aSceneName as soon as the unloading has finished.
    LevelLoader& UnloadCurrentAndLoad(const std::string& aSceneName);

    // One-shot callbacks; each replaces the one set before.
    LevelLoader& OnBeginLoading(LevelLoaderCallback aCallback);
    LevelLoader& OnFinishLoading(LevelLoaderCallback aCallback);
    LevelLoader& OnBeginUnloading(LevelLoaderCallback aCallback);
    LevelLoader& OnFinishUnloading(LevelLoaderCallback aCallback);

    // The scene loaded last, and whether one is loaded.
    [[nodiscard]] const std::string& CurrentScene() const { return _currentScene; }
    [[nodiscard]] bool HasScene() const { return _hasScene; }
    // The loading progress, 0 to 1.
    [[nodiscard]] float Progress() const { return _progress; }

private:
    Engine::Routine LoadRoutine(std::string aSceneName);
    Engine::Routine UnloadRoutine(std::string aSceneName);
    void RestartStopwatch();
    [[nodiscard]] long long ElapsedMilliseconds() const;
    void TrackProgress(const std::string& aSceneName, LevelLoaderDelegate& event);

    std::shared_ptr<Engine::AsyncOperation> _operation;
    // The stopwatch reads real time, so that a time-scale change does not skew the measure.
    double _stopwatchStart = 0;
    std::string _nextScene;
    float _progress = 0;
    Engine::OneShot<> _beginLoadingCallback;
    Engine::OneShot<> _finishLoadingCallback;
    Engine::OneShot<> _beginUnloadingCallback;
    Engine::OneShot<> _finishUnloadingCallback;
    std::string _currentScene;
    bool _hasScene = false;
    Engine::SubscriptionId _reloadSubscription = 0;
};

}  // namespace Kestrune

template <>
struct Engine::EnumNames<Kestrune::LevelLoader::ThreadPriority> {
    static std::vector<std::pair<Kestrune::LevelLoader::ThreadPriority, std::string_view>> Table() {
        using P = Kestrune::LevelLoader::ThreadPriority;
        return {{P::Low, "Low"}, {P::BelowNormal, "BelowNormal"}, {P::Normal, "Normal"}, {P::High, "High"}};
    }
};
