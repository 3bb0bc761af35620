#pragma once
// The opponent's aim: after a pause it turns the launcher towards one of the five most wanted
// blocks (priority, then score, then nearness) and shoots when the turn ends.
#include <functional>

#include "framework/inject/InjectTable.h"
#include "gameplay/GameplayHooks.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/math/Quaternion.h"

namespace Scorvale {

class Ball;
class BlockMaster;
class LevelManagerMaster;
class ShootMaster;

class ShootAI : public Engine::Component {
public:
    void StartShoot();
    void Shoot();
    // The opponent's aim as a routine: pause, pick the target, turn, then `callback`.
    Engine::Routine SimulateAim(std::function<void()> callback);
    // The launcher rotation that aims at a block with an aim error of `error` degrees: Euler
    // (launcher x, launcher y, atan2(d.y, d.x) in degrees + 90 + error), d from the launcher to the
    // block.
    [[nodiscard]] Engine::Quaternion AimAt(const BlockMaster& block, float error) const;
    // The five candidate targets in order of preference (living blocks only).
    [[nodiscard]] std::vector<BlockMaster*> Candidates() const;
    // A target rotation drawn as the opponent does; Euler (0, 0, 0) with no blocks left.
    [[nodiscard]] Engine::Quaternion ChooseTargetRotation() const;
    [[nodiscard]] bool IsActive() const { return _isActive; }

    static void DescribeInjections(Hoxmire::InjectTable<ShootAI>& t);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    Engine::Handle<LevelManagerMaster> _levelManager;
    Engine::Handle<ShootMaster> _shootMaster;
    FieldTimings _gameSettings;
    Engine::Handle<Ball> _ball;
    bool _isActive = false;
    Engine::SubscriptionId _onStartRound = 0;
    // What the shown preview was computed from.
    bool _previewShown = false;
    Engine::Vector3 _previewFrom{};
    Engine::Vector3 _previewForce{};
    Engine::SubscriptionId _onPredictScene = 0, _onHidePredict = 0, _onRoundFinished = 0;
};

}  // namespace Scorvale
