/*
 * Reacts to the hub's level events by moving the camera, lifting the transition cover and passing
 * control on to the leveling step through EventShowLevelingView. It keeps no state of its own.
 */
#include "gameplay/flow/GameManagerLevel.h"

#include "gameplay/fighters/DuelServices.h"
#include "gameplay/flow/FlowSave.h"
#include "gameplay/flow/FlowScreens.h"
#include "screens/transition/TransitionController.h"
#include "template/stats/GameEvents.h"
#include "utilities/camera/CameraController.h"

namespace Scorvale {

void GameManagerLevel::Subscribe(GameManager& hub) {
    Follow(hub.EventPrepareLevel, [this] { PrepareLevel(); });
    Follow(hub.EventLevelPrepared, [this] { LevelPrepared(); });
    Follow(hub.EventStartLevel, [this] { OnStartLevel(); });
}

void GameManagerLevel::OnStartLevel() {
    if (auto* cameras = DuelServices::Cameras()) cameras->SwitchCamera(Utilities::VirtualCameraName::Game);
}

void GameManagerLevel::LevelPrepared() {
    // Each part is optional: a missing cover, hub or camera service skips its own step and the
    // rest still run.
    if (auto* transition = FlowScreen<Screens::TransitionController>("TransitionController")) transition->Hide();
    if (GameManager* hub = Hub()) hub->EventShowLevelingView.Invoke();
    if (auto* cameras = DuelServices::Cameras()) cameras->SwitchCamera(Utilities::VirtualCameraName::Wait);
    // Reports the display index because it grows with every win, whereas levelIndex is capped once
    // the preset levels run out.
    Kestrune::GameEvents::LevelStart(LoadFlowSaveBox().displayLevelIndex);
}

}  // namespace Scorvale
