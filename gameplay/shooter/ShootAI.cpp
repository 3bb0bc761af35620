/*
 * Runs the opponent's turn from the round's start to the shot. The start event loads a ball and
 * starts a routine that waits, picks a block and turns the launcher; when the turn completes, the
 * ball is released and handed to the level manager. Until then Update keeps the preview line in
 * step with the launcher. The event subscriptions need the handles that Awake fills, and
 * _previewShown is lowered by the events that hide the line or make it stale.
 */
#include "gameplay/shooter/ShootAI.h"

#include <algorithm>

#include "gameplay/shooter/Ball.h"
#include "gameplay/field/BlockMaster.h"
#include "gameplay/LevelInject.h"
#include "gameplay/rounds/LevelManagerMaster.h"
#include "gameplay/shooter/ShootMaster.h"
#include "platform/math/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/motion/Sequence.h"
#include "platform/motion/Tween.h"

namespace Scorvale {

void ShootAI::DescribeInjections(Hoxmire::InjectTable<ShootAI>& t) {
    t.Field<LevelManagerMaster>(&ShootAI::_levelManager);
}

namespace {
float RandomIn(Engine::Vector2 range) { return Engine::Random::Global().Range(range.x, range.y); }
}  // namespace

void ShootAI::Awake() {
    _shootMaster = Engine::Handle<ShootMaster>(GetComponent<ShootMaster>());
    _gameSettings = GameplayHooks::GameSettings();
    InjectLevel(this, "ShootAI");
}

void ShootAI::OnEnable() {
    if (_levelManager) {
        _onStartRound = _levelManager->EventStartRound.Subscribe([this] { StartShoot(); });
        // The preview hides itself at the round's end.
        _onRoundFinished = _levelManager->EventRoundFinished.Subscribe([this] { _previewShown = false; });
    }
    // Both events make the drawn line useless: one replaces the field's copies, the other takes
    // the line away. Lowering the flag makes the next Update of an active aim draw it afresh.
    if (_shootMaster) {
        _onPredictScene = _shootMaster->EventUpdatePredictScene.Subscribe([this] { _previewShown = false; });
        _onHidePredict = _shootMaster->EventHidePredict.Subscribe([this] { _previewShown = false; });
    }
}

void ShootAI::OnDisable() {
    if (_levelManager) {
        _levelManager->EventStartRound.Unsubscribe(_onStartRound);
        _levelManager->EventRoundFinished.Unsubscribe(_onRoundFinished);
    }
    if (_shootMaster) {
        _shootMaster->EventUpdatePredictScene.Unsubscribe(_onPredictScene);
        _shootMaster->EventHidePredict.Unsubscribe(_onHidePredict);
    }
    _previewShown = false;
}

void ShootAI::StartShoot() {
    if (!_levelManager || _levelManager->CurrentTurn() == RoundTurn::Player) return;
    _isActive = true;
    _previewShown = false;
    _ball = Engine::Handle<Ball>(_shootMaster->LoadBall());
    StartRoutine(SimulateAim([this] { Shoot(); }));
}

// The preview flies a fresh copy from rest through the copied field, so the same fire point and
// force over the same field draw the same line again: it is only recomputed when one of them
// changed (the field's copies are rebuilt through EventUpdatePredictScene) or the line was hidden.
void ShootAI::Update() {
    if (!_isActive || !_shootMaster) return;
    const Engine::SceneObject* fire = _shootMaster->firePoint.Get();
    const Engine::Vector3 from = fire ? fire->GetTransform().Position() : Engine::Vector3{};
    const Engine::Vector3 force = _shootMaster->CalculateForce();
    if (_previewShown && from == _previewFrom && force == _previewForce) return;
    _shootMaster->CallEventPredict();
    _previewShown = true;
    _previewFrom = from;
    _previewForce = force;
}

std::vector<BlockMaster*> ShootAI::Candidates() const {
    std::vector<BlockMaster*> blocks;
    if (!_levelManager) return blocks;
    // Blocks without data are left out because the sort below reads priority and score through it.
    for (const auto& b : _levelManager->Blocks())
        if (b && b->data) blocks.push_back(b.Get());
    const Engine::Vector3 from = GetTransform().Position();
    // A block of priority 2 and score 10 comes before one of priority 1 and score 50; distance
    // counts only when both are equal, and full ties keep the level manager's order.
    std::stable_sort(blocks.begin(), blocks.end(), [from](const BlockMaster* a, const BlockMaster* b) {
        if (a->data->aiPriority != b->data->aiPriority) return a->data->aiPriority > b->data->aiPriority;
        if (a->data->score != b->data->score) return a->data->score > b->data->score;
        return Engine::Vector3::Distance(a->GetTransform().Position(), from) <
               Engine::Vector3::Distance(b->GetTransform().Position(), from);
    });
    if (blocks.size() > 5) blocks.resize(5);
    return blocks;
}

Engine::Quaternion ShootAI::AimAt(const BlockMaster& block, float error) const {
    const Engine::Vector3 launcher = GetTransform().EulerAngles();
    const Engine::Vector3 d = block.GetTransform().Position() - GetTransform().Position();
    // The 90 makes straight down the zero angle: d = (0, -5) gives -90 + 90 = 0, and d = (3, -3)
    // gives -45 + 90 = 45. The error is then added in degrees.
    const float z = Engine::Mathf::Atan2(d.y, d.x) * 57.29578f + 90 + error;
    return Engine::Quaternion::Euler(launcher.x, launcher.y, z);
}

Engine::Quaternion ShootAI::ChooseTargetRotation() const {
    const std::vector<BlockMaster*> candidates = Candidates();
    if (candidates.empty()) return Engine::Quaternion::Euler(0, 0, 0);
    // The index needs an upper bound that Range leaves out: three candidates must give 0, 1 or 2.
    // The lower-ranked ones can be picked too.
    const int pick = Engine::Random::Global().Range(0, static_cast<int>(candidates.size()));
    return AimAt(*candidates[static_cast<std::size_t>(pick)], RandomIn(_gameSettings.aiAimAccuracy));
}

Engine::Routine ShootAI::SimulateAim(std::function<void()> callback) {
    co_await Engine::WaitForSeconds{RandomIn(_gameSettings.aiAimDelay)};
    // The target is picked after the pause, so it is chosen from the blocks present then, not at
    // the round's start.
    const Engine::Vector3 target = ChooseTargetRotation().EulerAngles();
    Engine::Ease ease = Engine::Ease::Unset;
    if (!_gameSettings.aiAimEases.empty())
        ease = _gameSettings.aiAimEases[static_cast<std::size_t>(
            Engine::Random::Global().Range(0, static_cast<int>(_gameSettings.aiAimEases.size())))];
    Engine::Sequence& aim = Engine::Sequence::Create();
    aim.Append(Engine::Tween::Rotate(GetTransform(), target, RandomIn(_gameSettings.aiAimDuration)).SetEase(ease));
    aim.SetDelay(RandomIn(_gameSettings.aiShootDelay));
    aim.SetTarget(&GetTransform());
    Engine::Handle<ShootAI> self(this);
    // The sequence can outlive this component, and the callback from StartShoot holds a bare this,
    // so the handle is tested before it runs. _isActive falls only after the shot, which keeps the
    // preview following the whole turn.
    aim.OnComplete([self, callback = std::move(callback)] {
        if (!self) return;
        callback();
        self->_isActive = false;
        self->_shootMaster->CallEventHidePredict();
    });
}

void ShootAI::Shoot() {
    Ball* ball = _ball.Get();
    if (!ball) return;
    // Clearing the handle first lets a second call find no ball and leave without another shot.
    _ball.Reset();
    _shootMaster->Release(*ball);
    _shootMaster->CallEventShootStart();
    if (_levelManager) _levelManager->CallEventAddBall(ball);
}

}  // namespace Scorvale
