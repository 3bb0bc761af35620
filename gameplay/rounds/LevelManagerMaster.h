#pragma once
// The round hub: the spawned field, the balls of the current round with their hit data, whose
// turn it is, and the round events. Its companions on the same object play the round: ball
// scores and combos (LevelManagerBalls), turns and the hand-off to the duel (LevelManagerRounds)
// and the field's copy and restore (LevelManagerVellupField).
#include <memory>
#include <vector>

#include "framework/inject/InjectTable.h"
#include "gameplay/rounds/HitData.h"
#include "gameplay/rounds/RoundTurn.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/content/FieldTable.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"

namespace Scorvale {

class Ball;
class BlockMaster;
class GameManager;

class LevelManagerMaster : public Engine::Component {
public:
    // The root of the spawned field layout (written by the field spawner).
    Engine::Handle<Engine::SceneObject> obstacles;

    // A reset-field block may act only while this is set; it clears it. Set again at every round
    // finish, so the field resets at most once per round.
    [[nodiscard]] bool IsCanResetField() const { return _isCanResetField; }
    void SetIsCanResetField(bool value) { _isCanResetField = value; }
    // Set once the field has been spawned and copied.
    [[nodiscard]] bool IsLevelSpawned() const { return _isLevelSpawned; }
    void SetIsLevelSpawned(bool value) { _isLevelSpawned = value; }
    // Every active block under obstacles, as of the last copy or restore of the field.
    [[nodiscard]] const std::vector<Engine::Handle<BlockMaster>>& Blocks() const { return _blocks; }
    void SetBlocks(std::vector<Engine::Handle<BlockMaster>> blocks) { _blocks = std::move(blocks); }
    // Every active BlockMaster under obstacles now, in hierarchy order.
    [[nodiscard]] std::vector<Engine::Handle<BlockMaster>> CollectBlocks() const;
    // One entry per ball of the round: balls[i] has ballIndex i and owns hitsData[i].
    [[nodiscard]] const std::vector<std::shared_ptr<HitData>>& HitsData() const { return _hitsData; }
    [[nodiscard]] const std::vector<Engine::Handle<Ball>>& Balls() const { return _balls; }
    [[nodiscard]] RoundTurn CurrentTurn() const { return _currentTurn; }
    void SetCurrentTurn(RoundTurn turn) { _currentTurn = turn; }

    Engine::Event<> EventStartRound;
    Engine::Event<> EventRoundFinished;
    Engine::Event<> EventBallCatch;
    Engine::Event<int, int> EventIncreaseScore;  // ballIndex, score
    Engine::Event<> EventAddBall;
    Engine::Event<> EventResetField;
    Engine::Event<> EventCopyField;

    // Clears hitsData and balls, then EventStartRound. The GameStats counters run over the whole
    // level (the first round zeroes them), since the results send them as the level's.
    void CallEventStartRound();
    // isCanResetField on, then EventRoundFinished.
    void CallEventRoundFinished();
    // hitsData[ballIndex].hitType = hitType, then EventBallCatch. An index without an entry is
    // ignored with an error (a caught object that was never registered as a ball); a ball already
    // caught (touching two baskets in one step) is caught once, by the first basket.
    void CallEventBallCatch(int ballIndex, HitType hitType);
    void CallEventIncreaseScore(int ballIndex, int score);
    // Appends a fresh HitData and the ball; the caller has set the ball's index to the old count.
    void CallEventAddBall(Ball* ball);
    void CallEventResetField();
    // isLevelSpawned on, blocks collected, then EventCopyField.
    void CallEventCopyField();

    static void DescribeFields(Engine::FieldTable<LevelManagerMaster>& t) {
        t.Field("obstacles", &LevelManagerMaster::obstacles);
    }
    static void DescribeInjections(Hoxmire::InjectTable<LevelManagerMaster>& t);

protected:
    void Awake() override;

private:
    Engine::Handle<GameManager> _gameManager;
    bool _isCanResetField = true;
    bool _isLevelSpawned = false;
    std::vector<Engine::Handle<BlockMaster>> _blocks;
    std::vector<std::shared_ptr<HitData>> _hitsData;
    std::vector<Engine::Handle<Ball>> _balls;
    RoundTurn _currentTurn = RoundTurn::None;
};

}  // namespace Scorvale
