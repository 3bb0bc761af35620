/*
 * Takes a lost level from the hub's failure event to a reload of the same scene. LevelFailed eases
 * or shifts the difficulty by the lose step, clears the overlays and starts a delay; the game-over
 * screen, or its absence, then leads to RestartLevel. The restart is a second routine that raises
 * the cover, registers the level-prepare callback, marks the restart in the shared data and starts
 * the reload, in that order.
 */
#include "gameplay/flow/GameManagerGameOver.h"

#include "audio/SoundManager.h"
#include "framework/inject/HoxInject.h"
#include "framework/inject/HoxInjectError.h"
#include "framework/inject/IServiceLocator.h"
#include "gameplay/difficulty/LevelEnemyStatsData.h"
#include "gameplay/fighters/DuelServices.h"
#include "gameplay/flow/FlowScreens.h"
#include "gameplay/flow/GameManagerGameStart.h"
#include "platform/text/Log.h"
#include "screens/game_over/GameOverController.h"
#include "screens/health_bar/HealthBarController.h"
#include "screens/in_game/InGameController.h"
#include "screens/touch_stick/TouchStickController.h"
#include "screens/transition/TransitionController.h"
#include "template/LevelManager.h"
#include "utilities/settings/ServiceLookup.h"
#include "utilities/settings/Settings.h"
#include "utilities/settings/SharedData.h"

namespace Scorvale {

namespace {
// Finds the shared data through the injector. A missing injector, one that is no service locator
// and a Resolve that throws HoxInjectError all end in null, so a caller needs one null test and no
// exception handling.
Utilities::SharedData* Shared() {
    auto* locator = dynamic_cast<Hoxmire::IServiceLocator*>(Hoxmire::HoxInject::Injector());
    if (!locator) return nullptr;
    try {
        return locator->Resolve<Utilities::SharedData>();
    } catch (const Hoxmire::HoxInjectError&) {
        return nullptr;
    }
}
}  // namespace

void GameManagerGameOver::Subscribe(GameManager& hub) { Follow(hub.EventLevelFailed, [this] { LevelFailed(); }); }

void GameManagerGameOver::LevelFailed() {
    if (auto difficulty = Utilities::Settings::GetReference<LevelEnemyStatsData>())
        difficulty->ChangeDiff(difficulty->loseStep);
    if (auto sounds = Utilities::ResolveOptional<Ruvo::SoundManager>()) sounds->PlayAudioClip(loseSoundName, 1);
    if (auto* hud = FlowScreen<Screens::InGameController>("InGameController")) hud->Hide();
    if (auto* bars = DuelServices::HealthBars()) bars->Hide();
    // The stick is hidden, disabled and reset, so that input held at the moment of defeat is not
    // carried on.
    if (auto* stick = FlowScreen<Screens::TouchStickController>("TouchStickController"))
        stick->SetVisible(false).SetEnable(false).Reset();
    StartRoutine(ShowGameOverViewAfterDelay());
}

Engine::Routine GameManagerGameOver::ShowGameOverViewAfterDelay() {
    co_await Engine::WaitForSeconds{viewShowDelay};
    auto* screen = FlowScreen<Screens::GameOverController>("GameOverController");
    // The screen is looked up after the wait, not before it, so the answer is current when it is
    // needed.
    if (!screen) {
        RestartLevel();
        co_return;
    }
    // The player may press much later, so the callback checks a handle to the module before using
    // it.
    Engine::Handle<GameManagerGameOver> self(this);
    screen->OnRestart([self] {
        if (self) self->RestartLevel();
    });
    screen->Show();
}

// Returns at once; the wait and the reload happen in the routine. The screen's callback and the
// path without a screen both come through here, so they get the same delay.
void GameManagerGameOver::RestartLevel() { StartRoutine(RestartAfterDelay()); }

Engine::Routine GameManagerGameOver::RestartAfterDelay() {
    co_await Engine::WaitForSecondsRealtime{RESTART_DELAY};
    // The load starts at once, under the cover's fade.
    if (auto* transition = FlowScreen<Screens::TransitionController>("TransitionController")) transition->Show(0);
    auto levelManager = Utilities::ResolveOptional<Kestrune::LevelManager>();
    // The cover has been requested by this point, so without a LevelManager the routine logs the
    // error and ends with no reload under it.
    if (!levelManager) {
        Engine::Log::Error("GameManagerGameOver: there is no LevelManager; the level is not restarted");
        co_return;
    }
    // Registered before the load begins, so that the callback is in place when the level reports
    // itself loaded. The flag below is likewise set first, so the reloaded level can already see
    // it.
    PrepareLevelOnLoad(*levelManager);
    if (Utilities::SharedData* shared = Shared()) shared->levelRestarted = true;
    levelManager->UnloadCurrentAndLoad(levelManager->LastScene());
}

}  // namespace Scorvale
