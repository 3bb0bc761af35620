/*
 * Drives the popup for a failed level, from its creation under the UI root to the choice between
 * restart and skip. Show reloads the saved progress, reports the failure and subscribes to the
 * view's two events. Restart runs the stored action and hides the popup; Skip writes the advanced
 * progress, hides the popup and, after a short delay, goes through the optional transition cover
 * to LoadNext. Both paths, like Hide and RemovedFromEngine, let go of the view's events through
 * RemoveHandlers.
 */
#include "screens/game_over/GameOverController.h"

#include <string>

#include "framework/debug/HoxDebug.h"
#include "framework/delayed/HoxDelayed.h"
#include "framework/inject/HoxInject.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/widgets/UIRoot.h"
#include "screens/common/ScreensHooks.h"
#include "template/ObjectFactory.h"
#include "template/SaveBoxLoader.h"
#include "utilities/settings/ServiceLookup.h"

namespace Scorvale::Screens {

namespace {
constexpr const char* SENDER = "[GameOverController]";
constexpr float SKIP_DELAY = 0.25f;
}  // namespace

void GameOverController::AddedToEngine() {
    if (Hoxmire::HoxInject::Injector()) Hoxmire::HoxInject::Inject(this);
    auto* root = _game ? dynamic_cast<Engine::UIRoot*>(_game->UiRoot()) : nullptr;
    if (!root) {
        Hoxmire::HoxDebug::Error("There is no UI root: the game-over popup is not built", SENDER);
        return;
    }
    _view = Kestrune::ObjectFactory::Create<GameOverView>(VIEW_PATH, &root->GetTransform());
    if (!_view) return;
    _view->SetAnchor(&root->GetSceneObject(), -10, 10, 10, -10);
    _view->SetActive(false);
    _saveBox = Kestrune::SaveBox{};
}

void GameOverController::RemovedFromEngine() {
    RemoveHandlers();
    if (_view) Engine::Destroy(&_view->GetSceneObject());
    _view.Reset();
}

// The action lasts for one popup: RemoveHandlers clears it, so the caller has to set it again for
// the next one.
GameOverController& GameOverController::OnRestart(std::function<void()> restartLevel) {
    _onRestartLevel.Set(std::move(restartLevel));
    return *this;
}

void GameOverController::Show() {
    GameOverView* view = _view.Get();
    if (!view) return;
    _wasRewarded = false;
    // A second Show without a Hide keeps the existing subscriptions, so one press still runs its
    // handler once.
    if (!_hasHandlers) {
        _hasHandlers = true;
        _onRestart = view->EventRestart.Subscribe([this] { RestartHandler(); });
        _onSkip = view->EventSkip.Subscribe([this] { SkipHandler(); });
    }
    Kestrune::SaveBoxLoader::Load(_saveBox);
    view->SetLevelValue(_saveBox.displayLevelIndex);
    const LevelStatsView stats = ScreensHooks::LevelStats();
    ScreensHooks::Track("LevelFailed", {{"level", std::to_string(_saveBox.displayLevelIndex)},
                                        {"turns_count", std::to_string(stats.turnsInRound)},
                                        {"blocks_destroyed", std::to_string(stats.blocksDestroyed)}});
    view->Show();
    view->ShowSkipButton(true);
}

void GameOverController::RemoveHandlers() {
    // Cleared ahead of the flag test, so an action stored for a popup that was never shown is
    // dropped too.
    _onRestartLevel.Clear();
    if (!_hasHandlers) return;
    _hasHandlers = false;
    if (GameOverView* view = _view.Get()) {
        view->EventRestart.Unsubscribe(_onRestart);
        view->EventSkip.Unsubscribe(_onSkip);
    }
}

void GameOverController::Hide() {
    RemoveHandlers();
    if (_view) _view->Hide();
}

void GameOverController::RestartHandler() {
    // Taken before the subscriptions go, which drop the stored action.
    Engine::OneShot<> restart = std::exchange(_onRestartLevel, {});
    restart.Invoke();
    RemoveHandlers();
    if (GameOverView* view = _view.Get()) {
        view->ShowSkipButton(false);
        view->ShowRestartButton(false);
    }
    Hide();
}

void GameOverController::SkipHandler() {
    RemoveHandlers();
    GameOverView* view = _view.Get();
    if (view) {
        view->ShowSkipButton(false);
        view->ShowRestartButton(false);
        view->Hide();
    }
    _wasRewarded = true;
    Kestrune::SaveBoxLoader::Load(_saveBox);
    ++_saveBox.levelIndex;
    ++_saveBox.displayLevelIndex;
    // Saved before the delay, so the progress holds even if the next level is never loaded.
    Kestrune::SaveBoxLoader::Write(_saveBox);
    Hoxmire::HoxDelayed::Call(SKIP_DELAY, _alive.Guard([this] {
        if (ScreensHooks::coverThen)
            ScreensHooks::coverThen(_alive.Guard([this] { LoadNext(); }));
        else
            LoadNext();
    }));
}

void GameOverController::LoadNext() {
    // Looked up when needed: the level manager is a service of the start-up object that a run
    // may lack.
    Kestrune::LevelManager* levelManager = Utilities::ResolveOptional<Kestrune::LevelManager>().Get();
    if (!levelManager) {
        Hoxmire::HoxDebug::Error("There is no level manager: the next level is not loaded", SENDER);
        return;
    }
    levelManager->OnLoaded([] {
        if (ScreensHooks::levelPrepare) ScreensHooks::levelPrepare();
    });
    const int total = levelManager->TotalLevels();
    // With 10 levels the valid indexes are 0 to 9. Skipping level 9 gives index 10, which is put
    // back to 9 and saved before a random level loads; the next skip then ends the same way.
    // displayLevelIndex isn't put back, so the number shown keeps growing.
    if (_saveBox.levelIndex <= total - 1) {
        levelManager->UnloadCurrentAndLoad(_saveBox.levelIndex);
        return;
    }
    _saveBox.levelIndex = total - 1;
    Kestrune::SaveBoxLoader::Write(_saveBox);
    levelManager->UnloadCurrentAndLoadRandom();
}

}  // namespace Scorvale::Screens
