/*
 * Listens to the clip player on its own object and forwards the attack events to the
 * CharacterMaster above it, so that a hit is raised at the moment the animation marks rather than
 * when the strike begins.
 */
#include "gameplay/fighters/CharacterAnimationEvents.h"

#include "gameplay/fighters/CharacterMaster.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/text/Log.h"

namespace Scorvale {

void CharacterAnimationEvents::Awake() {
    _characterMaster = Engine::Handle<CharacterMaster>(GetComponentInParent<CharacterMaster>());
    _clipPlayer = Engine::Handle<Engine::ClipPlayer>(GetComponent<Engine::ClipPlayer>());
}

void CharacterAnimationEvents::OnEnable() {
    if (Engine::ClipPlayer* player = _clipPlayer.Get())
        _onEvent = player->EventClipEvent.Subscribe([this](const Engine::ClipEvent& e) { OnClipEvent(e); });
}

void CharacterAnimationEvents::OnDisable() {
    if (Engine::ClipPlayer* player = _clipPlayer.Get()) player->EventClipEvent.Unsubscribe(_onEvent);
    _onEvent = 0;
}

// Other clip events are ignored silently. The range check relies on RightFoot being the highest
// limb number: 3 passes, while 4 or -1 is logged and dropped before the cast. A limb added after
// RightFoot needs this bound moved.
void CharacterAnimationEvents::OnClipEvent(const Engine::ClipEvent& e) {
    if (e.function != ATTACK_EVENT) return;
    if (e.intParameter < 0 || e.intParameter > static_cast<int>(AttackBodyPart::RightFoot)) {
        Engine::Log::Error("CharacterAnimationEvents: an Attack event names no limb (" + std::to_string(e.intParameter) + ")");
        return;
    }
    Attack(static_cast<AttackBodyPart>(e.intParameter));
}

void CharacterAnimationEvents::Attack(AttackBodyPart attackBodyPart) {
    if (CharacterMaster* hub = _characterMaster.Get()) hub->CallEventHit(attackBodyPart);
}

}  // namespace Scorvale
