#pragma once
// The game-flow module between a prepared level and its start, beside the hub. On the hub's
// EventShowLevelingView it shows the HUD and, on the first level of a run, goes straight to the
// matchmaking; on every later level it shows the leveling screen with the three upgrade offers
// (and, once per installation, the upgrade tutorial), whose Fight button leads to the
// matchmaking. A successful matchmaking starts the level. The upgrade handlers buy the next row
// of a track of the player's fighter, pay with the wallet and raise the opponent's difficulty.
//
// Screens this build lacks are stepped over: without the leveling screen the flow goes on to
// the matchmaking; without the matchmaking screen the level starts as soon as its field has
// spawned (the search's own last wait).
#include <memory>

#include "gameplay/flow/FlowModule.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"

namespace Scorvale {

namespace Screens {
class LevelingController;
}

class CharacterData;
class LeagueSettings;
class UpgradeData;

class GameManagerLeveling : public FlowModule {
public:
    void ShowLevelingView();
    void StartMatchMaking();
    void StartLevel(bool success);
    void UpgradeHealth();
    void UpgradeKick();
    void UpgradePunch();

    // No level has been shown yet in this run.
    [[nodiscard]] bool FirstStart() const { return _firstStart; }

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void Subscribe(GameManager& hub) override;
    [[nodiscard]] const char* ModuleName() const override { return "GameManagerLeveling"; }

private:
    void Upgrade(const std::shared_ptr<UpgradeData>& track, const char* name);
    void ChangeEnemyStats();
    void RefreshUI();
    void FollowLeveling(Screens::LevelingController& leveling);
    // The three offers (next price, value now) and the league.
    void FillLeveling(Screens::LevelingController& leveling);
    // Waits for the current level's field, then starts the level.
    Engine::Routine StartWhenFieldSpawned();

    std::shared_ptr<CharacterData> _playerData;
    std::shared_ptr<LeagueSettings> _leagueSettings;
    Engine::Handle<Engine::SceneObject> _lobby;
    Engine::RoutineHandle _waiting{};
    bool _searchFollowed = false;
    bool _levelingFollowed = false;
    bool _firstStart = true;
    bool _needShowTutorial = true;
};

}  // namespace Scorvale
