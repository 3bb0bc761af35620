#pragma once
// The event hub of the game flow: one per run, in the start scene (registered in the injection
// container at start-up). It carries the flow's events with one raiser per event, the
// game-over and level-started flags, the coin wallet, the field camera and the current level's
// battle and round hubs. The flow itself lives in the modules beside it (game start, level,
// leveling, debriefing, game over, money), each following these events while enabled.
//
// Flags: gameOver is set from the moment a level is won or lost until the next level is
// prepared; while it is set aiming is ignored, results are dropped and no further round starts.
// levelStarted is set from the level start until the level ends or is prepared again.
#include <cstdint>
#include <memory>

#include "platform/content/FieldTable.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/render/Camera.h"
#include "utilities/variables/IntVariable.h"

namespace Scorvale {

class BattleMaster;
class LevelManagerMaster;

class GameManager : public Engine::Component {
public:
    // The registered instance (the first one created and alive), or null.
    static GameManager* Instance();

    // The saved coin wallet (content).
    std::shared_ptr<Utilities::IntVariable> money;
    // The camera that renders the block field (content).
    Engine::Handle<Engine::Camera> vellupCamera;
    // The current level's round hub; it writes itself here when it is created.
    Engine::Handle<LevelManagerMaster> levelManager;
    // The current level's battle hub; it writes itself here when it is created.
    Engine::Handle<BattleMaster> battleMaster;

    [[nodiscard]] bool GameOver() const { return _gameOver; }
    void SetGameOver(bool value) { _gameOver = value; }
    [[nodiscard]] bool LevelStarted() const { return _levelStarted; }
    void SetLevelStarted(bool value) { _levelStarted = value; }

    Engine::Event<std::int32_t> EventMoneyChange;  // delta
    Engine::Event<std::int32_t> EventSetMoney;     // new balance
    Engine::Event<> EventMoneyChanged;
    Engine::Event<> EventGameStart;
    Engine::Event<> EventPrepareLevel;
    Engine::Event<> EventLevelPrepared;
    Engine::Event<> EventStartLevel;
    Engine::Event<bool> EventLevelComplete;  // showDebriefingWindow
    Engine::Event<> EventShowDebriefingWindow;
    Engine::Event<> EventLevelFailed;
    Engine::Event<> EventShowLevelingView;

    // Raised once by the start-up object on its first frame: the first level load.
    void CallEventGameStart();
    // Clears both flags, then EventPrepareLevel and EventLevelPrepared. Every level load ends here.
    void CallEventLevelPrepare();
    void CallEventLevelPrepared();
    // Invokes, then levelStarted = true.
    void CallEventStartLevel();
    // Nothing when game over is set; else game over on, level started off, then invokes. The
    // first result of a level decides it.
    void CallEventLevelComplete(bool showDebriefingWindow);
    void CallEventLevelFailed();
    void CallEventShowLevelingView();
    void CallEventShowDebriefingWindow();
    // EventMoneyChange(delta), then EventMoneyChanged.
    void CallEventMoneyChange(std::int32_t value);
    // EventSetMoney(value), then EventMoneyChanged.
    void CallEventSetMoney(std::int32_t value);

    [[nodiscard]] int ExecutionOrder() const override { return -999; }

    static void DescribeFields(Engine::FieldTable<GameManager>& t) {
        t.Field("money", &GameManager::money).Field("vellupCamera", &GameManager::vellupCamera);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool _gameOver = false;
    bool _levelStarted = false;
};

}  // namespace Scorvale
