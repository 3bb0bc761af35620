/*
 * Installs lambdas in the static hooks of the screens and the field, so those layers reach the
 * game flow without naming its classes. Each lambda looks its target up when it is called, not
 * when it is installed, so this can run before a GameManager or Menu exists. A missing target
 * reads as false, or the event is dropped.
 */
#include "gameplay/GameplayScreens.h"

#include "framework/core/HoxEngine.h"
#include "gameplay/GameplayHooks.h"
#include "gameplay/flow/GameManager.h"
#include "gameplay/rounds/GameStats.h"
#include "gameplay/rounds/LevelManagerMaster.h"
#include "screens/common/ScreensHooks.h"
#include "screens/lobby/LobbyController.h"
#include "template/Menu.h"

namespace Scorvale {

void RegisterGameplayScreens() {
    using Screens::ScreensHooks;
    // False while there is no hub or while the hub's level handle is empty.
    ScreensHooks::isLevelSpawned = [] {
        GameManager* hub = GameManager::Instance();
        LevelManagerMaster* level = hub ? hub->levelManager.Get() : nullptr;
        return level && level->IsLevelSpawned();
    };
    ScreensHooks::moneyChange = [](int amount) {
        if (GameManager* hub = GameManager::Instance()) hub->CallEventMoneyChange(amount);
    };
    ScreensHooks::levelPrepare = [] {
        if (GameManager* hub = GameManager::Instance()) hub->CallEventLevelPrepare();
    };
    ScreensHooks::levelStats = [] { return Screens::LevelStatsView{GameStats::turnsInRound, GameStats::blocksDestroyed}; };
    // The first level's aiming tutorial swings while the lobby shows.
    GameplayHooks::lobbyVisible = [] {
        auto* menu = Hoxmire::HoxEngine::Get<Kestrune::Menu>();
        auto* lobby = menu ? menu->GetController<Screens::LobbyController>() : nullptr;
        return lobby && lobby->isVisible();
    };
}

}  // namespace Scorvale
