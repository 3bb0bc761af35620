#pragma once
// Plays "upgrade", then "idle_fight", whenever one of the fighter's upgrade tracks rises.
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"

namespace Scorvale {

class CharacterMaster;
class UpgradeData;

class CharacterUpgrade : public Engine::Component {
public:
    void OnUpgrade();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Handle<CharacterMaster> _characterMaster;
    struct Subscription {
        std::shared_ptr<UpgradeData> track;
        Engine::SubscriptionId id = 0;
    };
    std::vector<Subscription> _subscriptions;
};

}  // namespace Scorvale
