/*
 * Runs each load or unload request as a coroutine that waits a frame, reports the beginning,
 * starts the engine's operation and polls it through Track once per frame until it is done. The
 * public calls only start a routine and return the loader for chaining, so results arrive later
 * through the events and one-shot callbacks. UnloadCurrentAndLoad joins the two routines by
 * listening for the finish of the unloading. The current scene and the history change only after
 * the engine has finished its work, and before the finish is reported.
 */
#include "framework/scenes/SceneLoader.h"

#include "framework/debug/HoxDebug.h"
#include "platform/core/Time.h"
#include "platform/math/Mathf.h"
#include "platform/text/TextFormat.h"

namespace Hoxmire {

namespace {
constexpr const char* SENDER = "SceneLoader";
}  // namespace

void SceneLoader::DescribeFields(Engine::FieldTable<SceneLoader>& t) {
    t.Field("loadThreadPriority", &SceneLoader::loadThreadPriority).Field("scenesHistory", &SceneLoader::scenesHistory);
}

SceneLoader& SceneLoader::LoadScene(const std::string& aSceneName) {
    StartRoutine(LoadRoutine(aSceneName));
    return *this;
}

SceneLoader& SceneLoader::UnloadScene(const std::string& aSceneName) {
    StartRoutine(UnloadRoutine(aSceneName));
    return *this;
}

SceneLoader& SceneLoader::UnloadCurrentAndLoad(const std::string& aSceneName) {
    _nextScene = aSceneName;
    if (!_hasScene) return LoadScene(aSceneName);
    // A second request before the unloading finished only changes the scene to load next.
    if (_nextSubscription == 0)
        _nextSubscription = EventFinishUnloading.Subscribe([this](const std::string&) {
            // Unsubscribing and zeroing the id before the load makes this handler serve one
            // unloading and lets a later request subscribe again.
            EventFinishUnloading.Unsubscribe(_nextSubscription);
            _nextSubscription = 0;
            LoadScene(_nextScene);
        });
    return UnloadScene(_currentScene);
}

// The four setters only store the callback; a routine invokes it on reaching that step, so it can
// be chained after LoadScene or UnloadScene.
SceneLoader& SceneLoader::OnBeginLoading(SceneLoaderCallback aCallback) {
    _beginLoadingCallback.Set(std::move(aCallback));
    return *this;
}
SceneLoader& SceneLoader::OnFinishLoading(SceneLoaderCallback aCallback) {
    _finishLoadingCallback.Set(std::move(aCallback));
    return *this;
}
SceneLoader& SceneLoader::OnBeginUnloading(SceneLoaderCallback aCallback) {
    _beginUnloadingCallback.Set(std::move(aCallback));
    return *this;
}
SceneLoader& SceneLoader::OnFinishUnloading(SceneLoaderCallback aCallback) {
    _finishUnloadingCallback.Set(std::move(aCallback));
    return *this;
}

void SceneLoader::RestartStopwatch() { _stopwatchStart = Engine::Time::RealtimeSinceStartup(); }

// Seconds become milliseconds: a start at 12.0 read at 12.25 gives 250.
double SceneLoader::ElapsedMilliseconds() const {
    return (static_cast<double>(Engine::Time::RealtimeSinceStartup()) - _stopwatchStart) * 1000.0;
}

// Compares with the last reported value, so a frame without movement raises nothing: readings of
// 0.3, 0.3 and 0.5 raise the event for 0.3 and 0.5 only. _operation must be set before the first
// call.
bool SceneLoader::Track(const std::string& aSceneName, ProgressSceneLoaderDelegate& event, bool allowActivationAtNinety) {
    const float progress = _operation->Progress();
    if (!Engine::Mathf::Approximately(progress, _progress)) {
        _progress = progress;
        event.Invoke(aSceneName, _progress);
    }
    if (allowActivationAtNinety && progress >= 0.9f) _operation->SetAllowSceneActivation(true);
    return _operation->IsDone();
}

Engine::Routine SceneLoader::LoadRoutine(std::string aSceneName) {
    HoxDebug::Verbose("Start loading `" + aSceneName + "` scene.", SENDER);
    RestartStopwatch();
    // The begin callback is invoked after this wait, so one set in the same chain as LoadScene is
    // still in time.
    co_await Engine::NextFrame{};

    // Restarted so that the logged time leaves out the frame just waited.
    RestartStopwatch();
    _progress = 0;
    _beginLoadingCallback.Invoke(aSceneName);
    EventBeginLoading.Invoke(aSceneName);

    // An unknown name would never complete: report it instead of waiting on it.
    if (!Engine::SceneManager::SceneExists(aSceneName)) {
        HoxDebug::Error("Scene `" + aSceneName + "` is not known: it is not loaded.", SENDER);
        co_return;
    }
    auto operation = Engine::SceneManager::LoadSceneAsync(aSceneName, Engine::LoadSceneMode::Additive);
    _operation = operation;
    // Activation is held back here and released by Track once progress reaches 0.9.
    operation->SetAllowSceneActivation(false);
    while (!Track(aSceneName, EventProcessLoading, true)) co_await Engine::NextFrame{};
    // Covers an operation that is done with progress below 0.9, for which Track has not released
    // the hold.
    operation->SetAllowSceneActivation(true);
    // The begin has already been reported by now, but the current scene and the history stay as
    // they were.
    if (operation->Failed()) {
        HoxDebug::Error("Scene `" + aSceneName + "` could not be loaded.", SENDER);
        co_return;
    }
    co_await Engine::NextFrame{};

    _progress = 1;
    // Set before the finish is reported, so a handler that reads CurrentScene or calls
    // UnloadCurrentAndLoad sees the new scene.
    _currentScene = aSceneName;
    _hasScene = true;
    scenesHistory.push_back(aSceneName);
    HoxDebug::Verbose(Engine::Format("Scene `{0}` loaded in {1} ms.", aSceneName, ElapsedMilliseconds()), SENDER);
    EventFinishLoading.Invoke(aSceneName);
    _finishLoadingCallback.Invoke(aSceneName);
}

// The name is taken by value because UnloadCurrentAndLoad passes _currentScene, which is cleared
// below before the name is logged and reported.
Engine::Routine SceneLoader::UnloadRoutine(std::string aSceneName) {
    HoxDebug::Verbose("Start unloading `" + aSceneName + "` scene.", SENDER);
    RestartStopwatch();
    co_await Engine::NextFrame{};

    RestartStopwatch();
    _progress = 0;
    _beginUnloadingCallback.Invoke(aSceneName);
    EventBeginUnloading.Invoke(aSceneName);

    if (!Engine::SceneManager::GetSceneByName(aSceneName)) {
        HoxDebug::Error("Scene `" + aSceneName + "` is not loaded: nothing to unload.", SENDER);
        co_return;
    }
    // Unloading a scene destroys every object in it.
    auto operation = Engine::SceneManager::UnloadSceneAsync(aSceneName);
    _operation = operation;
    operation->SetAllowSceneActivation(false);
    while (!Track(aSceneName, EventProcessUnloading, true)) co_await Engine::NextFrame{};
    operation->SetAllowSceneActivation(true);
    co_await Engine::NextFrame{};

    _progress = 1;
    // Unloading another scene leaves the current one loaded and known.
    if (aSceneName == _currentScene) {
        _hasScene = false;
        _currentScene.clear();
    }
    HoxDebug::Verbose(Engine::Format("Scene `{0}` unloaded in {1} ms.", aSceneName, ElapsedMilliseconds()), SENDER);
    // The event comes before the one-shot callback here, the reverse of the order at the
    // beginning. A pending UnloadCurrentAndLoad starts its load from this event.
    EventFinishUnloading.Invoke(aSceneName);
    _finishUnloadingCallback.Invoke(aSceneName);
}

}  // namespace Hoxmire
