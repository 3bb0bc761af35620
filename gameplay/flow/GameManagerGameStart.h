#pragma once
// The game-flow module of the first level load, beside the hub in the start scene.
//
// GameStart: shows the transition cover at once, registers a one-shot LevelManager::OnLoaded that
// raises the hub's level prepare, then loads the preset level of the saved level index while it
// is below the preset's last entry, otherwise a weighted-random preset level (the start scene
// stays; the level loads additively).
#include "framework/inject/InjectTable.h"
#include "gameplay/flow/FlowModule.h"
#include "platform/core/Handle.h"

namespace Kestrune {
class LevelManager;
}

namespace Scorvale {

class GameManagerGameStart : public FlowModule {
public:
    void GameStart();

    static void DescribeInjections(Hoxmire::InjectTable<GameManagerGameStart>& t);

protected:
    void Awake() override;
    void Subscribe(GameManager& hub) override;
    [[nodiscard]] const char* ModuleName() const override { return "GameManagerGameStart"; }

private:
    Engine::Handle<Kestrune::LevelManager> _levelManager;
};

// The level-prepare step on the hub's registered instance: what every level load ends in.
void PrepareLevelOnLoad(Kestrune::LevelManager& levelManager);

}  // namespace Scorvale
