#pragma once
// Speeds up a long shot: once a shot has flown longer than its side's delay (scaled seconds) the
// time scale rises to the speed-up value, until the round's shot ends.
#include "framework/inject/InjectTable.h"
#include "gameplay/GameplayHooks.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"

namespace Scorvale {

class LevelManagerMaster;
class ShootMaster;

class ShootTimeScale : public Engine::Component {
public:
    void ShootStart();
    void ShootEnd();

    static void DescribeInjections(Hoxmire::InjectTable<ShootTimeScale>& t);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    Engine::Handle<LevelManagerMaster> _levelManager;
    Engine::Handle<ShootMaster> _shootMaster;
    FieldTimings _gameSettings;
    float _shootStartTime = 0;
    bool _isNeedChangeTime = false;
    float _timeChangeDelay = 0;
    Engine::SubscriptionId _onStart = 0, _onEnd = 0;
};

}  // namespace Scorvale
