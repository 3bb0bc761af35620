#pragma once
// Ball scores and the end of a round: every credited block hit adds to its ball's damage and hit
// count; when every ball of the round is caught the round finishes and the shot ends. (Combo
// labels and trail changes join this component with the round flow.)
#include <cstdint>
#include <vector>

#include "framework/inject/InjectTable.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"

namespace Scorvale {

class LevelManagerMaster;
class ShootMaster;

class LevelManagerBalls : public Engine::Component {
public:
    // Block hits credited to each ball of the round, by ball index.
    std::vector<std::int32_t> ballsHitCount;

    void IncreaseScore(int ballIndex, int score);
    void OnBallCatch();
    void ResetData();

    static void DescribeInjections(Hoxmire::InjectTable<LevelManagerBalls>& t);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Handle<ShootMaster> _shootMaster;
    Engine::Handle<LevelManagerMaster> _levelManager;
    Engine::SubscriptionId _onScore = 0, _onCatch = 0, _onStart = 0;
};

}  // namespace Scorvale
