/*
 * Takes a won level from the hub's win event to the load of the next one. LevelComplete adjusts
 * the difficulty, clears the overlays and may start a delay that ends in the reward screen; its
 * claim leads to ShowBattleCompleteView, and a press there reaches LoadNextLevel and, on Ok,
 * WearSkin. Control passes between these steps through screen callbacks, with _awaitingPress and
 * _wornThisShowing limiting what one showing may trigger. Both flags have to be reset before the
 * screen can answer a press.
 */
#include "gameplay/flow/GameManagerDebriefing.h"

#include "audio/SoundManager.h"
#include "gameplay/flow/FlowSave.h"
#include "gameplay/flow/FlowScreens.h"
#include "gameplay/flow/GameManagerGameStart.h"
#include "gameplay/difficulty/LevelEnemyStatsData.h"
#include "gameplay/duel/BattleMaster.h"
#include "gameplay/fighters/CharacterMaster.h"
#include "gameplay/fighters/DuelServices.h"
#include "gameplay/progression/CharacterData.h"
#include "gameplay/progression/LeagueSettings.h"
#include "gameplay/progression/SkinsLibrary.h"
#include "platform/text/Log.h"
#include "framework/delayed/HoxDelayed.h"
#include "screens/battle_complete/BattleCompleteController.h"
#include "screens/debriefing/DebriefingController.h"
#include "screens/health_bar/HealthBarController.h"
#include "screens/in_game/InGameController.h"
#include "screens/touch_stick/TouchStickController.h"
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
    // The hub can open the reward window directly through this event, without the difficulty
    // change, win sound or delay of LevelComplete.
    Follow(hub.EventShowDebriefingWindow, [this] { ShowDebriefingWindow(); });
}

// The difficulty step and the hiding of the overlays happen on every win. The flag decides just
// whether the win sound and the delayed reward screen follow; with false the flow stops here until
// something else moves it on.
void GameManagerDebriefing::LevelComplete(bool showDebriefingWindow) {
    if (auto difficulty = Utilities::Settings::GetReference<LevelEnemyStatsData>())
        difficulty->ChangeDiff(difficulty->winStep);
    if (auto* bars = DuelServices::HealthBars()) bars->Hide();
    if (Screens::InGameController* hud = Hud()) hud->ShowCashBar(false);
    // Hiding alone would leave the stick's state as it was, so it is also disabled and reset.
    if (auto* stick = FlowScreen<Screens::TouchStickController>("TouchStickController"))
        stick->SetVisible(false).SetEnable(false).Reset();
    if (!showDebriefingWindow) return;
    if (auto sounds = Utilities::ResolveOptional<Ruvo::SoundManager>()) sounds->PlayAudioClip(winSoundName, 1);
    StartRoutine(ShowGameOverViewAfterDelay());
}

Engine::Routine GameManagerDebriefing::ShowGameOverViewAfterDelay() {
    co_await Engine::WaitForSeconds{viewShowDelay};
    ShowDebriefingWindow();
}

void GameManagerDebriefing::ShowDebriefingWindow() {
    auto* reward = FlowScreen<Screens::DebriefingController>("DebriefingController");
    if (!reward) {
        ShowBattleCompleteView();
        return;
    }
    // The claim arrives at some later time, so the callback holds a handle and tests it instead of
    // keeping a raw this that could dangle.
    Engine::Handle<GameManagerDebriefing> self(this);
    reward->OnClaim([self] {
        if (self) self->ShowBattleCompleteView();
    });
    reward->Show();
}

// Progress of the skin and the league is advanced before anything is shown, so a win counts even
// when the screen is absent. Each call advances both again, so it must run once per win.
void GameManagerDebriefing::ShowBattleCompleteView() {
    if (Screens::InGameController* hud = Hud()) hud->ShowCashBar(false).ShowSettingsButton(false);
    if (auto skins = Utilities::Settings::GetReference<SkinsLibrary>()) skins->IncreaseProgress();
    if (auto leagues = Utilities::Settings::GetReference<LeagueSettings>()) leagues->IncreaseProgress();
    // This must be set before the fallback below: LoadNextLevel returns at once while the flag is
    // false, and without the screen the flow would end here.
    _awaitingPress = true;
    _wornThisShowing = false;
    auto* screen = FlowScreen<Screens::BattleCompleteController>("BattleCompleteController");
    if (!screen) {
        LoadNextLevel();
        return;
    }
    // This method runs after each win, but the handlers are subscribed on the first showing alone.
    // Subscribing again would run them several times for one press.
    if (!_screenFollowed) {
        // Close comes first on either button, then Ok: the next level loads, then the skin is worn.
        _screenFollowed = true;
        // The screens outlive the start scene's modules at shut-down.
        Engine::Handle<GameManagerDebriefing> self(this);
        screen->EventClose.Subscribe([self] {
            if (self) self->LoadNextLevel();
        });
        screen->EventOk.Subscribe([self] {
            if (self) self->WearSkin();
        });
    }
    // Read after IncreaseProgress, so GetPrevProgress and GetProgress give the two ends of this
    // win's advance. Missing settings give no sprite and 0 for both.
    auto skins = Utilities::Settings::GetReference<SkinsLibrary>();
    const SkinData* skin = skins ? skins->GetCurrentSkin() : nullptr;
    screen->SetSkinData(skin ? &skin->sprite : nullptr, skins ? skins->GetProgress() : 0, skins ? skins->GetPrevProgress() : 0);
    auto leagues = Utilities::Settings::GetReference<LeagueSettings>();
    const LeagueData* league = leagues ? leagues->GetCurrentLeague() : nullptr;
    const LeagueData* previous = leagues ? leagues->GetPrevLeague() : nullptr;
    // A league without a predecessor passes its own sprite twice, so the screen gets a valid
    // previous sprite. With no league SetRank is not called. A non-null league also proves that
    // leagues is set, which makes the GetRank call valid.
    if (league)
        screen->SetRank(league->sprite, league->ranks, previous ? previous->sprite : league->sprite, leagues->GetRank());
    screen->Show();
}

// Puts the finished skin on the player's fighter. The flag is set before the checks, so an Ok that
// finds nothing to wear also uses up this showing's one attempt.
void GameManagerDebriefing::WearSkin() {
    if (_wornThisShowing) return;
    _wornThisShowing = true;
    auto skins = Utilities::Settings::GetReference<SkinsLibrary>();
    // The skin is worn when progress equals exactly 1; at 0.75, for example, the fighter keeps its
    // present look.
    if (!skins || skins->GetProgress() != 1.0f) return;
    GameManager* hub = Hub();
    BattleMaster* battle = hub ? hub->battleMaster.Get() : nullptr;
    if (!battle) return;
    CharacterMaster* player = nullptr;
    // Takes the first fighter whose data marks it as the player. Empty entries and fighters
    // without data are skipped, so player->data can be used below without another test.
    for (const auto& fighter : battle->Characters())
        if (fighter && fighter->data && fighter->data->isPlayer) {
            player = fighter.Get();
            break;
        }
    const SkinData* skin = skins->GetCurrentSkin();
    if (!player || !skin) return;
    // The name goes into the data first, and the event then announces the change; in the reverse
    // order listeners would read the old skin.
    player->data->SetSkinName(skin->bodyPart, skin->skinName);
    player->CallEventUpdateSkin();
}

void GameManagerDebriefing::LoadNextLevel() {
    // Taking the flag here makes a repeated call harmless: the second one returns before the saved
    // indices could advance again.
    if (!_awaitingPress) return;
    _awaitingPress = false;
    if (FlowScreen<Screens::BattleCompleteController>("BattleCompleteController"))
        Hoxmire::HoxDelayed::Call(SCREEN_HIDE_DELAY, [] {
            if (auto* screen = FlowScreen<Screens::BattleCompleteController>("BattleCompleteController")) screen->Hide();
        });
    if (Screens::InGameController* hud = Hud()) hud->ShowCashBar(false);
    Kestrune::SaveBox saveBox = LoadFlowSaveBox();
    ++saveBox.levelIndex;
    ++saveBox.displayLevelIndex;
    Kestrune::SaveBoxLoader::Write(saveBox);
    // The load owns a copy of the save data because it may run after this function has returned,
    // once the cover is fully shown. It is mutable so that the index can be capped inside.
    auto load = [saveBox]() mutable {
        auto levelManager = Utilities::ResolveOptional<Kestrune::LevelManager>();
        if (!levelManager) {
            Engine::Log::Error("GameManagerDebriefing: there is no LevelManager; the next level is not loaded");
            return;
        }
        PrepareLevelOnLoad(*levelManager);
        // With 10 levels, a saved index raised from 8 to 9 loads level 9. Raised from 9 to 10 it
        // is past the end, so 9 is written back and a random level is loaded. displayLevelIndex is
        // not capped and goes on counting wins.
        if (saveBox.levelIndex <= levelManager->TotalLevels() - 1) {
            levelManager->UnloadCurrentAndLoad(saveBox.levelIndex);
            return;
        }
        saveBox.levelIndex = levelManager->TotalLevels() - 1;
        Kestrune::SaveBoxLoader::Write(saveBox);
        levelManager->UnloadCurrentAndLoadRandom();
    };
    // With a transition screen the load waits for the cover, so the swap of levels is hidden;
    // without one it runs right away. Just one branch uses the lambda, so moving it in the first
    // is harmless to the second.
    if (auto* transition = FlowScreen<Screens::TransitionController>("TransitionController"))
        transition->OnShowComplete(std::move(load)).Show(0);
    else
        load();
}

}  // namespace Scorvale
