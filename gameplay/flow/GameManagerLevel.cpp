#include "gameplay/flow/GameManagerLevel.h"

#include "gameplay/flow/FlowSave.h"
#include "gameplay/flow/FlowScreens.h"
#include "screens/transition/TransitionController.h"
#include "template/stats/GameEvents.h"

namespace Scorvale {

void GameManagerLevel::Subscribe(GameManager& hub) {
    Follow(hub.EventPrepareLevel, [this] { PrepareLevel(); });
    Follow(hub.EventLevelPrepared, [this] { LevelPrepared(); });
    Follow(hub.EventStartLevel, [this] { OnStartLevel(); });
}

void GameManagerLevel::LevelPrepared() {
    if (auto* transition = FlowScreen<Screens::TransitionController>("TransitionController")) transition->Hide();
    if (GameManager* hub = Hub()) hub->EventShowLevelingView.Invoke();
    Kestrune::GameEvents::LevelStart(LoadFlowSaveBox().displayLevelIndex);
}

}  // namespace Scorvale
