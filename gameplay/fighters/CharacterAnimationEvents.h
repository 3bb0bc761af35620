#pragma once
// On the model: turns the strike clips' "Attack" events (the argument names the limb) into the
// fighter's hit events.
#include "gameplay/fighters/AttackBodyPart.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"

namespace Engine {
class ClipPlayer;
struct ClipEvent;
}  // namespace Engine

namespace Scorvale {

class CharacterMaster;

class CharacterAnimationEvents : public Engine::Component {
public:
    static constexpr const char* ATTACK_EVENT = "Attack";

    void Attack(AttackBodyPart attackBodyPart);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnClipEvent(const Engine::ClipEvent& e);

    Engine::Handle<CharacterMaster> _characterMaster;
    Engine::Handle<Engine::ClipPlayer> _clipPlayer;
    Engine::SubscriptionId _onEvent = 0;
};

}  // namespace Scorvale
