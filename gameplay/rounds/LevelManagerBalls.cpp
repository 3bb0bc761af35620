/*
 * Keeps each ball's hits and score during a round and decides when the round is over. It listens
 * to the LevelManagerMaster on its own object: score events add to a ball's record and may set off
 * a combo, catch events check whether the round is complete, and a round start clears the counts.
 * The hit records, the balls and ballsHitCount are all indexed by ball index, so their order must
 * agree.
 */
#include "gameplay/rounds/LevelManagerBalls.h"

#include "gameplay/LevelInject.h"
#include "gameplay/fighters/DuelServices.h"
#include "gameplay/flow/GameManager.h"
#include "gameplay/shooter/Ball.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "screens/flying_labels/FlyingLabelsController.h"
#include "gameplay/rounds/LevelManagerMaster.h"
#include "gameplay/shooter/ShootMaster.h"
#include "platform/core/SceneObject.h"

namespace Scorvale {

void LevelManagerBalls::DescribeInjections(Hoxmire::InjectTable<LevelManagerBalls>& t) {
    t.Field<ShootMaster>(&LevelManagerBalls::_shootMaster);
}

void LevelManagerBalls::Awake() {
    // OnEnable subscribes through this handle, so it has to be set by then.
    _levelManager = Engine::Handle<LevelManagerMaster>(GetComponent<LevelManagerMaster>());
    InjectLevel(this, "LevelManagerBalls");
}

void LevelManagerBalls::OnEnable() {
    if (!_levelManager) return;
    // The returned subscriptions are kept for OnDisable; the lambdas capture this and must not
    // outlive the component's active time.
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
    // The negative test comes first, since the cast would turn -1 into a huge index.
    if (ballIndex < 0 || static_cast<std::size_t>(ballIndex) >= hits.size()) return;
    hits[static_cast<std::size_t>(ballIndex)]->damage += score;
    while (ballsHitCount.size() <= static_cast<std::size_t>(ballIndex)) ballsHitCount.push_back(0);
    // Counts hits, not points. The list grows on demand: a first hit by ball 2 on an empty list
    // adds three zeros, then raises the third to 1.
    ballsHitCount[static_cast<std::size_t>(ballIndex)] += 1;
    CheckCombo(ballIndex);
}

void LevelManagerBalls::CheckCombo(int ballIndex) {
    const std::int32_t count = ballsHitCount[static_cast<std::size_t>(ballIndex)];
    for (const ComboData& combo : combos) {
        // Equality makes a combo fire on one exact hit: with a ballsCount of 3, the fourth hit
        // does not repeat it. Combos with the same count all run, in list order.
        if (combo.ballsCount != count) continue;
        ShowComboText(combo);
        ChangeBallTrail(ballIndex, combo.trailIndex);
    }
}

void LevelManagerBalls::ShowComboText(const ComboData& combo) {
    auto* labels = DuelServices::Labels();
    if (!labels) return;
    labels->SpawnLabel(combo.text, ConvertToGuiCamera(GetMiddleScreenPosition()) + Engine::Vector3{0, -1, 0},
                       COMBO_LABEL_KIND);
}

void LevelManagerBalls::ChangeBallTrail(int ballIndex, int trailIndex) {
    const auto& balls = _levelManager->Balls();
    if (ballIndex < 0 || static_cast<std::size_t>(ballIndex) >= balls.size()) return;
    if (Ball* ball = balls[static_cast<std::size_t>(ballIndex)].Get()) ball->ChangeTrail(trailIndex);
}

Engine::Vector3 LevelManagerBalls::GetMiddleScreenPosition() const {
    const ShootMaster* shooter = _shootMaster.Get();
    if (!shooter || !shooter->firePoint) return {};
    // The launcher is the fire point's parent; a fire point without a parent stands in for it.
    const Engine::Transform* launcher = shooter->firePoint->GetTransform().Parent();
    return launcher ? launcher->Position() : shooter->firePoint->GetTransform().Position();
}

Engine::Vector3 LevelManagerBalls::ConvertToGuiCamera(Engine::Vector3 position) const {
    const GameManager* flow = GameManager::Instance();
    const Engine::Camera* field = flow ? flow->vellupCamera.Get() : nullptr;
    const Engine::Camera* main = Engine::Camera::Main();
    if (!field || !main) return position;
    // Goes through screen pixels, so the main camera shows the label at the pixel where the field
    // camera shows the launcher.
    return main->ScreenToWorldPoint(field->WorldToScreenPoint(position));
}

void LevelManagerBalls::OnBallCatch() {
    if (_roundFinished) return;
    // One uncaught ball keeps the round open: Punch, None, Kick returns at the second record.
    for (const auto& hit : _levelManager->HitsData())
        if (hit->hitType == HitType::None) return;
    // Once per round: a late catch event must not hand the round to the duel a second time.
    _roundFinished = true;
    // The flag is already set here, so a catch raised by a listener of this event returns at the
    // top.
    _levelManager->CallEventRoundFinished();
    if (_shootMaster) _shootMaster->CallEventShootEnd();
}

void LevelManagerBalls::ResetData() {
    ballsHitCount.clear();
    // Left true, it would make OnBallCatch ignore the next round's catches.
    _roundFinished = false;
}

}  // namespace Scorvale
