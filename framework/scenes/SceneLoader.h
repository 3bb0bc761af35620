#pragma once
// The framework's own scene loader: loads and unloads one scene per call, additively, as a
// routine of this component that advances once per frame. Begin, progress and finish are
// reported through events and one-shot callbacks; every loaded name is kept in scenesHistory
// (oldest first, no limit). The game loads its levels through its own loader; this one has no
// fixed caller.
//
// A request starts one frame after the call. Requests are not queued: two at once run side by side
// and share the progress, the stopwatch and the one-shot callbacks, so callers wait for the finish
// before the next request. A scene the engine does not know, or cannot build, is an error line and
// ends the request at once: no finish is reported and nothing waits on it.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/content/FieldTable.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Routine.h"
#include "platform/core/Scene.h"

namespace Hoxmire {

class SceneLoader : public Engine::Component {
public:
    using SceneLoaderDelegate = Engine::Event<const std::string&>;
    using ProgressSceneLoaderDelegate = Engine::Event<const std::string&, float>;
    using SceneLoaderCallback = std::function<void(const std::string&)>;

    // The engine's background-loading priorities; this engine loads in its frame step whatever
    // the priority, so the value is kept for the scene data only.
    enum class ThreadPriority { Low = 0, BelowNormal = 1, Normal = 2, High = 4 };

    SceneLoaderDelegate EventBeginLoading;
    ProgressSceneLoaderDelegate EventProcessLoading;
    SceneLoaderDelegate EventFinishLoading;
    SceneLoaderDelegate EventBeginUnloading;
    ProgressSceneLoaderDelegate EventProcessUnloading;
    SceneLoaderDelegate EventFinishUnloading;

    ThreadPriority loadThreadPriority = ThreadPriority::Normal;
    std::vector<std::string> scenesHistory;

    static void DescribeFields(Engine::FieldTable<SceneLoader>& t);

    SceneLoader& LoadScene(const std::string& aSceneName);
    SceneLoader& UnloadScene(const std::string& aSceneName);
    // Unloads CurrentScene and loads aSceneName once that has finished; with no scene loaded it
    // loads at once.
    SceneLoader& UnloadCurrentAndLoad(const std::string& aSceneName);

    // One-shot callbacks, each replacing the one set before; it belongs to the next request that
    // reaches its step.
    SceneLoader& OnBeginLoading(SceneLoaderCallback aCallback);
    SceneLoader& OnFinishLoading(SceneLoaderCallback aCallback);
    SceneLoader& OnBeginUnloading(SceneLoaderCallback aCallback);
    SceneLoader& OnFinishUnloading(SceneLoaderCallback aCallback);

    [[nodiscard]] const std::string& CurrentScene() const { return _currentScene; }
    [[nodiscard]] bool HasScene() const { return _hasScene; }
    [[nodiscard]] float Progress() const { return _progress; }

private:
    Engine::Routine LoadRoutine(std::string aSceneName);
    Engine::Routine UnloadRoutine(std::string aSceneName);
    // Raises `event` when the operation's progress moved; true once the operation is done.
    bool Track(const std::string& aSceneName, ProgressSceneLoaderDelegate& event, bool allowActivationAtNinety);
    void RestartStopwatch();
    [[nodiscard]] double ElapsedMilliseconds() const;

    std::shared_ptr<Engine::AsyncOperation> _operation;
    double _stopwatchStart = 0;  // real time, so a time-scale change does not skew the measure
    std::string _nextScene;
    float _progress = 0;
    Engine::OneShot<const std::string&> _beginLoadingCallback;
    Engine::OneShot<const std::string&> _finishLoadingCallback;
    Engine::OneShot<const std::string&> _beginUnloadingCallback;
    Engine::OneShot<const std::string&> _finishUnloadingCallback;
    std::string _currentScene;
    bool _hasScene = false;
    Engine::SubscriptionId _nextSubscription = 0;
};

}  // namespace Hoxmire

template <>
struct Engine::EnumNames<Hoxmire::SceneLoader::ThreadPriority> {
    static std::vector<std::pair<Hoxmire::SceneLoader::ThreadPriority, std::string_view>> Table() {
        using P = Hoxmire::SceneLoader::ThreadPriority;
        return {{P::Low, "Low"}, {P::BelowNormal, "BelowNormal"}, {P::Normal, "Normal"}, {P::High, "High"}};
    }
};
