/*
 * Turns the pointer's position into a launcher angle and fires on release. A round that is not the
 * enemy's loads a ball and makes the aim active; Update then waits for a press, follows the
 * pointer while it is held, and shoots when it is let go. The tutorial swing is a second way in:
 * it moves the launcher itself until the first press hands control to the same aiming path.
 */
#include "gameplay/shooter/ShootAim.h"

#include "gameplay/shooter/Ball.h"
#include "gameplay/flow/GameManager.h"
#include "gameplay/GameplayHooks.h"
#include "gameplay/LevelInject.h"
#include "gameplay/rounds/LevelManagerMaster.h"
#include "gameplay/shooter/ShootMaster.h"
#include "platform/core/Input.h"
#include "platform/ui/UIInput.h"
#include "platform/math/Mathf.h"
#include "platform/core/SceneObject.h"
#include "platform/motion/Sequence.h"
#include "platform/motion/Tween.h"

namespace Scorvale {

void ShootAim::DescribeInjections(Hoxmire::InjectTable<ShootAim>& t) {
    t.Field<LevelManagerMaster>(&ShootAim::_levelManager).Field<GameManager>(&ShootAim::_gameManager);
}

float ShootAim::GetMousePercent() {
    const float x = Engine::Input::MousePosition().x;
    const float h = static_cast<float>(Engine::Screen::Width() / 2);
    if (h <= 0) return 0;
    // With a width of 1080 the half is 540, so x = 270 gives -(1 - 0.5) = -0.5 and x = 810 gives
    // 0.5. An odd width such as 1081 also halves to 540, and the clamp brings 541 / 540 back to 1.
    const float p = x < h ? -(1 - x / h) : (x - h) / h;
    return Engine::Mathf::Clamp(p, -1.0f, 1.0f);
}

void ShootAim::Awake() {
    _shootMaster = Engine::Handle<ShootMaster>(GetComponent<ShootMaster>());
    InjectLevel(this, "ShootAim");
    if (!_gameManager) _gameManager = Engine::Handle<GameManager>(GameManager::Instance());
    // Held from Awake to OnDestroy, not by enable and disable like the round's event, so a level
    // start is heard while this component is disabled too.
    if (_gameManager) _onStartLevel = _gameManager->EventStartLevel.Subscribe([this] { StartTutorial(); });
}

void ShootAim::OnDestroy() {
    if (_gameManager) _gameManager->EventStartLevel.Unsubscribe(_onStartLevel);
}

void ShootAim::Start() {
    _originRotation = GetTransform().LocalRotation();
    _currentRotation = _originRotation;
}

void ShootAim::OnEnable() {
    if (_levelManager) _onStartRound = _levelManager->EventStartRound.Subscribe([this] { OnStartRound(); });
}

void ShootAim::OnDisable() {
    if (_levelManager) _levelManager->EventStartRound.Unsubscribe(_onStartRound);
}

void ShootAim::OnStartRound() {
    if (!_levelManager || _levelManager->CurrentTurn() == RoundTurn::Enemy) return;
    _isActive = true;
    GetTransform().SetLocalRotation(_originRotation);
    _ball = Engine::Handle<Ball>(_shootMaster->LoadBall());
    _shootMaster->CallEventPredict();
}

void ShootAim::StartTutorial() {
    const bool lobbyVisible = GameplayHooks::lobbyVisible && GameplayHooks::lobbyVisible();
    if (!lobbyVisible) return;
    _isActive = false;
    Engine::Transform& t = GetTransform();
    const Engine::Vector3 start = t.LocalEulerAngles();
    Engine::Sequence& swing = Engine::Sequence::Create();
    const float angles[] = {60, -60, 0, 60, -60, 0};
    // 60 degrees take 2.125 s and 120 degrees take 4.25 s, so the swing keeps one speed through
    // all six legs, 17 s in all.
    const float durations[] = {2.125f, 4.25f, 2.125f, 2.125f, 4.25f, 2.125f};
    for (int i = 0; i < 6; ++i)
        swing.Append(Engine::Tween::LocalRotate(t, {start.x, start.y, angles[i]}, durations[i]).SetEase(Engine::Ease::Linear));
    swing.SetTarget(&t);
    _tutorialSequence = Engine::TweenHandle(swing);
    _tutorialPending = true;
}

void ShootAim::Update() {
    if (_gameManager && _gameManager->GameOver()) return;
    // A press on a button or a popup is the UI's: it must not also aim and, on release, fire
    // (the invisible touch stick under the whole screen passes its touches on).
    const bool pressed = Engine::Input::GetMouseButtonDown(0) && !Engine::UIInput::PressTakenByUI();
    if (_tutorialPending) {
        _shootMaster->CallEventPredict();
        if (pressed) {
            _isActive = true;
            // Left running, the swing would go on turning the launcher against the finger.
            _tutorialSequence.Kill();
            _tutorialSequence.Reset();
            _tutorialPending = false;
            // The swing turned the launcher: the finger's angle below must be compared with where
            // it stands now, or a finger at the swing's start angle would keep the swing's line.
            _currentRotation = GetTransform().LocalRotation();
        }
    }
    if (!_isActive) return;
    // The press is remembered, so a release counts only after a press that the UI did not take.
    if (pressed) _buttonDown = true;
    if (!_buttonDown) return;

    Engine::Transform& t = GetTransform();
    Engine::Vector3 euler = t.LocalEulerAngles();
    euler.z = GetMousePercent() * _shootMaster->maxAngle;
    t.SetLocalEulerAngles(euler);
    const Engine::Quaternion rotation = t.LocalRotation();
    // The dot is the cosine of half the angle between the rotations, so the limit is about 0.16
    // degrees: a smaller turn since the last frame does not ask for a new line.
    if (Engine::Quaternion::Dot(rotation, _currentRotation) <= 0.999999f) _shootMaster->CallEventPredict();
    _currentRotation = rotation;

    if (Engine::Input::GetMouseButtonUp(0)) {
        _buttonDown = false;
        _shootMaster->CallEventHidePredict();
        Shoot();
    }
}

void ShootAim::Shoot() {
    _isActive = false;
    Ball* ball = _ball.Get();
    if (!ball) return;
    _ball.Reset();
    _shootMaster->Release(*ball);
    if (_levelManager) _levelManager->CallEventAddBall(ball);
    _shootMaster->CallEventShootStart();
}

}  // namespace Scorvale
