#pragma once
// The game-flow hub as far as the field needs it: the game-over and level-started flags, the
// game start, level start and result events, the field camera and the current level's round hub.
// The flow modules (game start, level, debriefing, game over) hang off these events.
#include "platform/render/Camera.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/content/FieldTable.h"
#include "platform/core/Handle.h"

namespace Scorvale {

class BattleMaster;
class LevelManagerMaster;

// One per run, in the start scene; registered in the injection container at start-up.
class GameManager : public Engine::Component {
public:
    // The registered instance (the first one created and alive), or null.
    static GameManager* Instance();

    // The camera that renders the block field (content).
    Engine::Handle<Engine::Camera> vellupCamera;
    // The current level's round hub; it writes itself here when it is created.
    Engine::Handle<LevelManagerMaster> levelManager;
    // The current level's battle hub; it writes itself here when it is created.
    Engine::Handle<BattleMaster> battleMaster;

    // Set while a level is won or lost, until the next level is prepared.
    [[nodiscard]] bool GameOver() const { return _gameOver; }
    void SetGameOver(bool value) { _gameOver = value; }
    [[nodiscard]] bool LevelStarted() const { return _levelStarted; }
    void SetLevelStarted(bool value) { _levelStarted = value; }

    Engine::Event<> EventGameStart;
    Engine::Event<> EventPrepareLevel;
    Engine::Event<> EventLevelPrepared;
    Engine::Event<> EventStartLevel;
    Engine::Event<bool> EventLevelComplete;  // showDebriefingWindow
    Engine::Event<> EventLevelFailed;
    Engine::Event<> EventShowLevelingView;

    // Raised once by the start-up object on its first frame: the first level load.
    void CallEventGameStart();
    // Clears both flags, then EventPrepareLevel and EventLevelPrepared.
    void CallEventLevelPrepare();
    // Invokes, then levelStarted = true.
    void CallEventStartLevel();
    // Nothing when game over is set; else game over on, level started off, then invokes.
    void CallEventLevelComplete(bool showDebriefingWindow);
    void CallEventLevelFailed();
    void CallEventShowLevelingView();

    [[nodiscard]] int ExecutionOrder() const override { return -999; }

    static void DescribeFields(Engine::FieldTable<GameManager>& t) { t.Field("vellupCamera", &GameManager::vellupCamera); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool _gameOver = false;
    bool _levelStarted = false;
};

}  // namespace Scorvale
