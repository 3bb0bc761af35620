#pragma once
// Hands a battle to the fighter whose side's turn it was.
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "gameplay/rounds/BattleData.h"

namespace Scorvale {

class BattleMaster;

class BattleHit : public Engine::Component {
public:
    void StartBattle(const BattleData& data);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Handle<BattleMaster> _battleMaster;
    Engine::SubscriptionId _onStart = 0;
};

}  // namespace Scorvale
