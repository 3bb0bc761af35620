/*
 * Changes the round's state and then raises the matching event, so a subscriber that reads the hub
 * from its handler sees the new values. A round runs from CallEventStartRound, which empties the
 * ball lists, through CallEventAddBall and CallEventBallCatch for its balls, to
 * CallEventRoundFinished.
 */
#include "gameplay/rounds/LevelManagerMaster.h"

#include <string>

#include "gameplay/shooter/Ball.h"
#include "gameplay/field/BlockMaster.h"
#include "gameplay/flow/GameManager.h"
#include "gameplay/LevelInject.h"
#include "platform/text/Log.h"

namespace Scorvale {

void LevelManagerMaster::DescribeInjections(Hoxmire::InjectTable<LevelManagerMaster>& t) {
    t.Field<GameManager>(&LevelManagerMaster::_gameManager);
}

void LevelManagerMaster::Awake() {
    InjectLevel(this, "LevelManagerMaster");
    GameManager* gameManager = _gameManager ? _gameManager.Get() : GameManager::Instance();
    if (gameManager) gameManager->levelManager = Engine::Handle<LevelManagerMaster>(this);
}

std::vector<Engine::Handle<BlockMaster>> LevelManagerMaster::CollectBlocks() const {
    std::vector<Engine::Handle<BlockMaster>> blocks;
    if (!obstacles) return blocks;
    for (BlockMaster* b : obstacles->GetComponentsInChildren<BlockMaster>()) blocks.emplace_back(b);
    return blocks;
}

void LevelManagerMaster::CallEventStartRound() {
    // Both lists are emptied together because one ball index addresses both; the next ball added
    // gets index 0.
    _hitsData.clear();
    _balls.clear();
    EventStartRound.Invoke();
}

void LevelManagerMaster::CallEventRoundFinished() {
    _isCanResetField = true;
    EventRoundFinished.Invoke();
}

void LevelManagerMaster::CallEventBallCatch(int ballIndex, HitType hitType) {
    if (ballIndex < 0 || static_cast<std::size_t>(ballIndex) >= _hitsData.size()) {
        Engine::Log::Error("LevelManagerMaster: a ball of index " + std::to_string(ballIndex) +
                           " was caught but the round has no such ball");
        return;
    }
    HitData& hit = *_hitsData[static_cast<std::size_t>(ballIndex)];
    // A type other than None marks a ball as caught; returning here also skips the event, so a
    // listener that counts catches does not count this ball twice.
    if (hit.hitType != HitType::None) return;
    hit.hitType = hitType;
    EventBallCatch.Invoke();
}

void LevelManagerMaster::CallEventIncreaseScore(int ballIndex, int score) { EventIncreaseScore.Invoke(ballIndex, score); }

void LevelManagerMaster::CallEventAddBall(Ball* ball) {
    // With two balls registered, the new entries both land at index 2, before listeners run.
    _hitsData.push_back(std::make_shared<HitData>());
    _balls.emplace_back(ball);
    EventAddBall.Invoke();
}

void LevelManagerMaster::CallEventResetField() { EventResetField.Invoke(); }

void LevelManagerMaster::CallEventCopyField() {
    _isLevelSpawned = true;
    _blocks = CollectBlocks();
    EventCopyField.Invoke();
}

}  // namespace Scorvale
