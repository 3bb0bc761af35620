/*
 * Switches the game's time scale around a shot, driven by the start and end events of the
 * ShootMaster fetched in Awake. The start event stores a start time and a delay and arms a flag;
 * Update watches that flag and raises the scale once the delay is over. The end event disarms the
 * flag and sets the scale to 1.
 */
#include "gameplay/shooter/ShootTimeScale.h"

#include "gameplay/LevelInject.h"
#include "gameplay/rounds/LevelManagerMaster.h"
#include "gameplay/shooter/ShootMaster.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

namespace Scorvale {

void ShootTimeScale::DescribeInjections(Hoxmire::InjectTable<ShootTimeScale>& t) {
    t.Field<LevelManagerMaster>(&ShootTimeScale::_levelManager);
}

void ShootTimeScale::Awake() {
    _shootMaster = Engine::Handle<ShootMaster>(GetComponent<ShootMaster>());
    _gameSettings = GameplayHooks::GameSettings();
    InjectLevel(this, "ShootTimeScale");
}

void ShootTimeScale::OnEnable() {
    if (!_shootMaster) return;
    _onStart = _shootMaster->EventShootStart.Subscribe([this] { ShootStart(); });
    _onEnd = _shootMaster->EventShootEnd.Subscribe([this] { ShootEnd(); });
}

void ShootTimeScale::OnDisable() {
    if (!_shootMaster) return;
    _shootMaster->EventShootStart.Unsubscribe(_onStart);
    _shootMaster->EventShootEnd.Unsubscribe(_onEnd);
}

void ShootTimeScale::ShootStart() {
    _shootStartTime = Engine::Time::TimeSinceStart();
    _isNeedChangeTime = true;
    const bool enemy = _levelManager && _levelManager->CurrentTurn() == RoundTurn::Enemy;
    // Without a level manager the shot counts as the player's.
    _timeChangeDelay = enemy ? _gameSettings.timeChangeDelayEnemy : _gameSettings.timeChangeDelayPlayer;
}

void ShootTimeScale::Update() {
    if (!_isNeedChangeTime) return;
    if (Engine::Time::TimeSinceStart() > _shootStartTime + _timeChangeDelay) {
        // Disarmed here so the scale is set once per shot, not every frame.
        _isNeedChangeTime = false;
        Engine::Time::SetTimeScale(_gameSettings.speedUpTimeScale);
    }
}

void ShootTimeScale::ShootEnd() {
    // A shot ending before its delay must not speed up what follows it.
    _isNeedChangeTime = false;
    Engine::Time::SetTimeScale(1);
}

}  // namespace Scorvale
