#include "gameplay/rounds/LevelManagerBalls.h"

#include "gameplay/LevelInject.h"
#include "gameplay/rounds/LevelManagerMaster.h"
#include "gameplay/shooter/ShootMaster.h"
#include "platform/core/SceneObject.h"

namespace Scorvale {

void LevelManagerBalls::DescribeInjections(Hoxmire::InjectTable<LevelManagerBalls>& t) {
    t.Field<ShootMaster>(&LevelManagerBalls::_shootMaster);
}

void LevelManagerBalls::Awake() {
    _levelManager = Engine::Handle<LevelManagerMaster>(GetComponent<LevelManagerMaster>());
    InjectLevel(this, "LevelManagerBalls");
}

void LevelManagerBalls::OnEnable() {
    if (!_levelManager) return;
    _onScore = _levelManager->EventIncreaseScore.Subscribe([this](int i, int s) { IncreaseScore(i, s); });
    _onCatch = _levelManager->EventBallCatch.Subscribe([this] { OnBallCatch(); });
    _onStart = _levelManager->EventStartRound.Subscribe([this] { ResetData(); });
}

void LevelManagerBalls::OnDisable() {
    if (!_levelManager) return;
    _levelManager->EventIncreaseScore.Unsubscribe(_onScore);
    _levelManager->EventBallCatch.Unsubscribe(_onCatch);
    _levelManager->EventStartRound.Unsubscribe(_onStart);
}

void LevelManagerBalls::IncreaseScore(int ballIndex, int score) {
    const auto& hits = _levelManager->HitsData();
    if (ballIndex < 0 || static_cast<std::size_t>(ballIndex) >= hits.size()) return;
    hits[static_cast<std::size_t>(ballIndex)]->damage += score;
    while (ballsHitCount.size() <= static_cast<std::size_t>(ballIndex)) ballsHitCount.push_back(0);
    ballsHitCount[static_cast<std::size_t>(ballIndex)] += 1;
}

void LevelManagerBalls::OnBallCatch() {
    for (const auto& hit : _levelManager->HitsData())
        if (hit->hitType == HitType::None) return;
    _levelManager->CallEventRoundFinished();
    if (_shootMaster) _shootMaster->CallEventShootEnd();
}

void LevelManagerBalls::ResetData() { ballsHitCount.clear(); }

}  // namespace Scorvale
