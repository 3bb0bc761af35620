/*
 * Listens to the health, kick and punch upgrade tracks while enabled and answers a rise in any of
 * them with an animation request through the fighter's hub.
 */
#include "gameplay/fighters/CharacterUpgrade.h"

#include "gameplay/fighters/CharacterMaster.h"
#include "gameplay/progression/CharacterData.h"

namespace Scorvale {

void CharacterUpgrade::Awake() { _characterMaster = Engine::Handle<CharacterMaster>(GetComponentInParent<CharacterMaster>()); }

void CharacterUpgrade::OnEnable() {
    CharacterMaster* hub = _characterMaster.Get();
    if (!hub || !hub->data) return;
    for (const auto& track : {hub->data->healthUpgrade, hub->data->kickUpgrade, hub->data->punchUpgrade})
        if (track) _subscriptions.push_back({track, track->EventUpgraded.Subscribe([this] { OnUpgrade(); })});
}

void CharacterUpgrade::OnDisable() {
    // Each entry holds its own track pointer, so the subscription is removed from the track it was
    // made on even if the hub's data has changed since.
    for (const Subscription& s : _subscriptions) s.track->EventUpgraded.Unsubscribe(s.id);
    _subscriptions.clear();
}

void CharacterUpgrade::OnUpgrade() {
    if (CharacterMaster* hub = _characterMaster.Get()) hub->CallEventPlayAnimationSequence("upgrade", "idle_fight", -1);
}

}  // namespace Scorvale
