#pragma once
// Ball scores, combos and the end of a round: every credited block hit adds to its ball's damage
// and hit count and may fire a combo (its text under the launcher, the ball's trail changed);
// when every ball of the round is caught the round finishes, once, and the shot ends.
#include <cstdint>
#include <vector>

#include "framework/inject/InjectTable.h"
#include "gameplay/rounds/ComboData.h"
#include "platform/content/FieldTable.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/math/Vector3.h"

namespace Scorvale {

class LevelManagerMaster;
class ShootMaster;

class LevelManagerBalls : public Engine::Component {
public:
    static constexpr const char* COMBO_LABEL_KIND = "BallCombo";

    std::vector<ComboData> combos;
    // Block hits credited to each ball of the round, by ball index.
    std::vector<std::int32_t> ballsHitCount;

    void IncreaseScore(int ballIndex, int score);
    void OnBallCatch();
    void ResetData();
    void CheckCombo(int ballIndex);
    void ShowComboText(const ComboData& combo);
    void ChangeBallTrail(int ballIndex, int trailIndex);
    // The launcher's world position.
    [[nodiscard]] Engine::Vector3 GetMiddleScreenPosition() const;
    // A point of the field camera's view, as the same screen point of the main camera's world.
    [[nodiscard]] Engine::Vector3 ConvertToGuiCamera(Engine::Vector3 position) const;

    static void DescribeFields(Engine::FieldTable<LevelManagerBalls>& t) { t.Field("combos", &LevelManagerBalls::combos); }
    static void DescribeInjections(Hoxmire::InjectTable<LevelManagerBalls>& t);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Handle<ShootMaster> _shootMaster;
    Engine::Handle<LevelManagerMaster> _levelManager;
    bool _roundFinished = false;
    Engine::SubscriptionId _onScore = 0, _onCatch = 0, _onStart = 0;
};

}  // namespace Scorvale
