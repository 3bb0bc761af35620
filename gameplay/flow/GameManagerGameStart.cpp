/*
 * Loads the first level after the hub's game-start event and supplies PrepareLevelOnLoad, which
 * the win and loss modules also use for their loads. Each load registers that callback first, and
 * its completion passes control back to the hub as the level-prepare step.
 */
#include "gameplay/flow/GameManagerGameStart.h"

#include "gameplay/LevelInject.h"
#include "gameplay/flow/FlowSave.h"
#include "gameplay/flow/FlowScreens.h"
#include "platform/text/Log.h"
#include "screens/transition/TransitionController.h"
#include "template/LevelManager.h"
#include "template/stats/GameEvents.h"

namespace Scorvale {

// The hub is looked up when the level has loaded, not captured now; if there is none by then,
// nothing is raised.
void PrepareLevelOnLoad(Kestrune::LevelManager& levelManager) {
    levelManager.OnLoaded([] {
        if (GameManager* hub = GameManager::Instance()) hub->CallEventLevelPrepare();
    });
}

void GameManagerGameStart::DescribeInjections(Hoxmire::InjectTable<GameManagerGameStart>& t) {
    // This entry names the field that receives the LevelManager when Awake runs the injection;
    // GameStart depends on it.
    t.Field<Kestrune::LevelManager>(&GameManagerGameStart::_levelManager);
}

void GameManagerGameStart::Awake() {
    FlowModule::Awake();
    InjectLevel(this, "GameManagerGameStart");
}

void GameManagerGameStart::Subscribe(GameManager& hub) { Follow(hub.EventGameStart, [this] { GameStart(); }); }

void GameManagerGameStart::GameStart() {
    if (auto* transition = FlowScreen<Screens::TransitionController>("TransitionController"))
        transition->ShowImmediately();
    Kestrune::LevelManager* levelManager = _levelManager.Get();
    if (!levelManager) {
        Engine::Log::Error("GameManagerGameStart: there is no LevelManager; no level is loaded");
        return;
    }
    PrepareLevelOnLoad(*levelManager);
    const Kestrune::SaveBox saveBox = LoadFlowSaveBox();
    // With 10 levels, a saved index of 8 loads level 8, while 9 or more gives a random level.
    if (saveBox.levelIndex < levelManager->TotalLevels() - 1)
        levelManager->LoadLevel(saveBox.levelIndex);
    else
        levelManager->LoadRandom();
    Kestrune::GameEvents::GameStarted();
}

}  // namespace Scorvale
