#pragma once
// The player's aim: the finger's horizontal position turns the launcher (left edge full left,
// centre straight, right edge full right); releasing shoots. Also the first level's tutorial
// swing.
#include "framework/inject/InjectTable.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/math/Quaternion.h"
#include "platform/physics/Rigidbody.h"
#include "platform/motion/TweenHandle.h"

namespace Scorvale {

class Ball;
class GameManager;
class LevelManagerMaster;
class ShootMaster;

class ShootAim : public Engine::Component {
public:
    // The pointer's screen x as a number in [-1, 1]: -1 at the left edge, 0 at the centre (half
    // the screen width in whole pixels), 1 at the right edge.
    [[nodiscard]] static float GetMousePercent();

    void OnStartRound();
    void StartTutorial();
    void Shoot();
    [[nodiscard]] bool IsActive() const { return _isActive; }
    // The first level's tutorial swing runs until the first press takes the aim over.
    [[nodiscard]] bool TutorialPending() const { return _tutorialPending; }
    [[nodiscard]] Ball* LoadedBall() const { return _ball.Get(); }

    static void DescribeInjections(Hoxmire::InjectTable<ShootAim>& t);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    Engine::Handle<GameManager> _gameManager;
    Engine::Handle<LevelManagerMaster> _levelManager;
    Engine::Handle<ShootMaster> _shootMaster;
    Engine::Quaternion _currentRotation;
    Engine::Quaternion _originRotation;
    bool _buttonDown = false;
    bool _isActive = false;
    Engine::Handle<Ball> _ball;
    Engine::TweenHandle _tutorialSequence;
    // From the swing's start until the first touch, also after the swing has ended.
    bool _tutorialPending = false;
    Engine::SubscriptionId _onStartRound = 0, _onStartLevel = 0;
};

}  // namespace Scorvale
