#include "gameplay/flow/GameManagerDebriefing.h"

#include "audio/SoundManager.h"
#include "gameplay/flow/FlowSave.h"
#include "gameplay/flow/FlowScreens.h"
#include "gameplay/flow/GameManagerGameStart.h"
#include "gameplay/progression/LeagueSettings.h"
#include "gameplay/progression/SkinsLibrary.h"
#include "platform/text/Log.h"
#include "screens/in_game/InGameController.h"
#include "screens/transition/TransitionController.h"
#include "template/LevelManager.h"
#include "template/SaveBoxLoader.h"
#include "utilities/settings/ServiceLookup.h"
#include "utilities/settings/Settings.h"

namespace Scorvale {

namespace {
Screens::InGameController* Hud() { return FlowScreen<Screens::InGameController>("InGameController"); }
}  // namespace

void GameManagerDebriefing::Subscribe(GameManager& hub) {
    Follow(hub.EventLevelComplete, [this](bool show) { LevelComplete(show); });
    Follow(hub.EventShowDebriefingWindow, [this] { ShowDebriefingWindow(); });
}

void GameManagerDebriefing::LevelComplete(bool showDebriefingWindow) {
    if (Screens::InGameController* hud = Hud()) hud->ShowCashBar(false);
    if (!showDebriefingWindow) return;
    if (auto sounds = Utilities::ResolveOptional<Ruvo::SoundManager>()) sounds->PlayAudioClip(winSoundName, 1);
    StartRoutine(ShowGameOverViewAfterDelay());
}

Engine::Routine GameManagerDebriefing::ShowGameOverViewAfterDelay() {
    co_await Engine::WaitForSeconds{viewShowDelay};
    ShowDebriefingWindow();
}

void GameManagerDebriefing::ShowDebriefingWindow() {
    FlowScreenMissing("DebriefingController");
    ShowBattleCompleteView();
}

void GameManagerDebriefing::ShowBattleCompleteView() {
    if (Screens::InGameController* hud = Hud()) hud->ShowCashBar(false).ShowSettingsButton(false);
    if (auto skins = Utilities::Settings::GetReference<SkinsLibrary>()) skins->IncreaseProgress();
    if (auto leagues = Utilities::Settings::GetReference<LeagueSettings>()) leagues->IncreaseProgress();
    _awaitingPress = true;
    _wornThisShowing = false;
    FlowScreenMissing("BattleCompleteController");
    LoadNextLevel();
}

void GameManagerDebriefing::WearSkin() {
    if (_wornThisShowing) return;
    _wornThisShowing = true;
}

void GameManagerDebriefing::LoadNextLevel() {
    if (!_awaitingPress) return;
    _awaitingPress = false;
    if (Screens::InGameController* hud = Hud()) hud->ShowCashBar(false);
    Kestrune::SaveBox saveBox = LoadFlowSaveBox();
    ++saveBox.levelIndex;
    ++saveBox.displayLevelIndex;
    Kestrune::SaveBoxLoader::Write(saveBox);
    auto load = [saveBox]() mutable {
        auto levelManager = Utilities::ResolveOptional<Kestrune::LevelManager>();
        if (!levelManager) {
            Engine::Log::Error("GameManagerDebriefing: there is no LevelManager; the next level is not loaded");
            return;
        }
        PrepareLevelOnLoad(*levelManager);
        if (saveBox.levelIndex <= levelManager->TotalLevels() - 1) {
            levelManager->UnloadCurrentAndLoad(saveBox.levelIndex);
            return;
        }
        saveBox.levelIndex = levelManager->TotalLevels() - 1;
        Kestrune::SaveBoxLoader::Write(saveBox);
        levelManager->UnloadCurrentAndLoadRandom();
    };
    if (auto* transition = FlowScreen<Screens::TransitionController>("TransitionController"))
        transition->OnShowComplete(std::move(load)).Show(0);
    else
        load();
}

}  // namespace Scorvale
