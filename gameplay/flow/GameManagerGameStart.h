#pragma once
// The game-flow module of the first level load. It lives in the start scene beside the hub: it
// takes the hub's instance and the bootstrapper's LevelManager (injected) when created, and
// follows the hub's game-start event while enabled.
//
// GameStart: registers a one-shot LevelManager::OnLoaded that raises the hub's level prepare,
// then loads the preset level of the saved level index while it is below the preset's last
// entry, otherwise a weighted-random preset level (the start scene stays; the level loads
// additively). The transition cover and the start analytics event belong to screens and
// services this build does not carry yet; their steps are left out.
#include "framework/inject/InjectTable.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"

namespace Kestrune {
class LevelManager;
}

namespace Scorvale {

class GameManager;

class GameManagerGameStart : public Engine::Component {
public:
    void GameStart();

    static void DescribeInjections(Hoxmire::InjectTable<GameManagerGameStart>& t);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Handle<GameManager> _gameManager;
    Engine::Handle<Kestrune::LevelManager> _levelManager;
    Engine::SubscriptionId _subscription = 0;
};

}  // namespace Scorvale
