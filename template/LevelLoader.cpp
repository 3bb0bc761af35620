/*
 * Runs scene loading and unloading as routines that wait frame by frame on an engine operation.
 * The public calls start a routine and return the loader for chaining. Both routines use
 * TrackProgress to report changes and to release activation, and they share the operation,
 * progress and stopwatch members. State is updated before the finish event, and the finish event
 * comes before the one-shot callback; UnloadCurrentAndLoad relies on that event to start its
 * second half.
 */
#include "template/LevelLoader.h"

#include "framework/debug/HoxDebug.h"
#include "platform/math/Mathf.h"
#include "platform/text/TextFormat.h"
#include "platform/core/Time.h"

namespace Kestrune {

namespace {
constexpr const char* SENDER = "[LevelLoader]";
}  // namespace

void LevelLoader::DescribeFields(Engine::FieldTable<LevelLoader>& t) {
    t.Field("loadThreadPriority", &LevelLoader::loadThreadPriority)
        .Field("delayAfterSceneLoading", &LevelLoader::delayAfterSceneLoading)
        .Field("scenesHistory", &LevelLoader::scenesHistory);
}

LevelLoader& LevelLoader::LoadScene(const std::string& aSceneName) {
    StartRoutine(LoadRoutine(aSceneName));
    return *this;
}

LevelLoader& LevelLoader::UnloadScene(const std::string& aSceneName) {
    StartRoutine(UnloadRoutine(aSceneName));
    return *this;
}

LevelLoader& LevelLoader::UnloadCurrentAndLoad(const std::string& aSceneName) {
    _nextScene = aSceneName;
    // A second request before the first unloading finished replaces the scene to load next; it
    // must not load twice.
    if (_reloadSubscription != 0) EventFinishUnloading.Unsubscribe(_reloadSubscription);
    // The handler removes itself and resets the id before loading, so a later unloading does not
    // load the scene again.
    _reloadSubscription = EventFinishUnloading.Subscribe([this](const std::string&, float) {
        EventFinishUnloading.Unsubscribe(_reloadSubscription);
        _reloadSubscription = 0;
        LoadScene(_nextScene);
    });
    StartRoutine(UnloadRoutine(_currentScene));
    return *this;
}

// Set this before LoadScene: the begin callback is invoked ahead of the routine's first wait.
LevelLoader& LevelLoader::OnBeginLoading(LevelLoaderCallback aCallback) {
    _beginLoadingCallback.Set(std::move(aCallback));
    return *this;
}
LevelLoader& LevelLoader::OnFinishLoading(LevelLoaderCallback aCallback) {
    _finishLoadingCallback.Set(std::move(aCallback));
    return *this;
}
LevelLoader& LevelLoader::OnBeginUnloading(LevelLoaderCallback aCallback) {
    _beginUnloadingCallback.Set(std::move(aCallback));
    return *this;
}
LevelLoader& LevelLoader::OnFinishUnloading(LevelLoaderCallback aCallback) {
    _finishUnloadingCallback.Set(std::move(aCallback));
    return *this;
}

void LevelLoader::RestartStopwatch() { _stopwatchStart = Engine::Time::RealtimeSinceStartup(); }

long long LevelLoader::ElapsedMilliseconds() const {
    const double elapsed = static_cast<double>(Engine::Time::RealtimeSinceStartup()) - _stopwatchStart;
    // The fraction is cut off, not rounded: 0.0625 s gives 62.
    return static_cast<long long>(elapsed * 1000.0);
}

void LevelLoader::TrackProgress(const std::string& aSceneName, LevelLoaderDelegate& event) {
    if (!_operation) return;
    const float progress = _operation->Progress();
    // Listeners hear only of changes, so a frame in which progress stands still raises no event.
    if (!Engine::Mathf::Approximately(progress, _progress)) {
        _progress = progress;
        event.Invoke(aSceneName, _progress);
    }
    // Both routines switch activation off, and this is the one place that switches it on again;
    // without it the operation would be held back.
    if (progress >= 0.9f) _operation->SetAllowSceneActivation(true);
}

// The name is taken by value because the routine runs on after the caller's string may be gone.
Engine::Routine LevelLoader::LoadRoutine(std::string aSceneName) {
    Hoxmire::HoxDebug::Verbose("Start loading `" + aSceneName + "` scene.", SENDER);
    RestartStopwatch();
    _progress = 0;
    _beginLoadingCallback.Invoke();
    EventBeginLoading.Invoke(aSceneName, 0);

    auto operation = Engine::SceneManager::LoadSceneAsync(aSceneName, Engine::LoadSceneMode::Additive);
    _operation = operation;
    operation->SetAllowSceneActivation(false);
    while (!operation->IsDone()) {
        TrackProgress(aSceneName, EventProcessLoading);
        co_await Engine::NextFrame{};
    }
    if (operation->Failed()) {
        Hoxmire::HoxDebug::Error("Scene `" + aSceneName + "` could not be loaded.", SENDER);
        // Leaves before any state changes: CurrentScene, HasScene and the history stay as they
        // were, and the finish callback remains set.
        co_return;
    }
    co_await Engine::WaitForSeconds{delayAfterSceneLoading};

    // The loop ends without a last TrackProgress call, so the full value is set and reported here.
    _progress = 1;
    EventProcessLoading.Invoke(aSceneName, 1);
    _currentScene = aSceneName;
    _hasScene = true;
    scenesHistory.push_back(aSceneName);
    // With ten names stored, the eleventh pushes out the oldest.
    if (scenesHistory.size() > MAX_HISTORY) scenesHistory.erase(scenesHistory.begin());

    // The time includes the wait above, so the default 0.25 s adds about 250 ms at normal time
    // scale.
    Hoxmire::HoxDebug::Verbose(Engine::Format("Scene `{0}` loaded in {1} ms.", aSceneName, ElapsedMilliseconds()),
                               SENDER);
    EventFinishLoading.Invoke(_currentScene, 1);
    _finishLoadingCallback.Invoke();
}

Engine::Routine LevelLoader::UnloadRoutine(std::string aSceneName) {
    Hoxmire::HoxDebug::Verbose("Start unloading `" + aSceneName + "` scene.", SENDER);
    RestartStopwatch();
    co_await Engine::WaitForSeconds{UNLOAD_DELAY};

    _progress = 0;
    _beginUnloadingCallback.Invoke();
    EventBeginUnloading.Invoke(aSceneName, 0);

    // Unloading a scene destroys every object in it.
    auto operation = Engine::SceneManager::UnloadSceneAsync(aSceneName);
    _operation = operation;
    operation->SetAllowSceneActivation(false);
    while (!operation->IsDone()) {
        TrackProgress(aSceneName, EventProcessUnloading);
        co_await Engine::NextFrame{};
    }

    _progress = 1;
    EventProcessUnloading.Invoke(aSceneName, 1);
    // Another scene going away leaves the current level as it is.
    if (aSceneName == _currentScene) {
        _hasScene = false;
        _currentScene.clear();
    }

    Hoxmire::HoxDebug::Verbose(Engine::Format("Scene `{0}` unloaded in {1}ms.", aSceneName, ElapsedMilliseconds()),
                               SENDER);
    // CurrentScene and HasScene are already cleared here if this was the current scene, so a
    // listener that starts the next load sees no scene left.
    EventFinishUnloading.Invoke(aSceneName, 1);
    _finishUnloadingCallback.Invoke();
}

}  // namespace Kestrune
