/*
 * Redraws the fighter's skin by switching every part object off and then turning on a head, a top
 * and a bottom part found by skin name. The redraw runs as a handler of the hub's EventUpdateSkin,
 * so the hub is looked up first, the handler is attached on enable, and Start raises the event
 * once for the first look.
 */
#include "gameplay/fighters/CharacterSkin.h"

#include "gameplay/difficulty/LevelEnemyStatsData.h"
#include "gameplay/fighters/CharacterMaster.h"
#include "gameplay/progression/CharacterData.h"
#include "utilities/settings/Settings.h"

namespace Scorvale {

void CharacterSkin::Awake() {
    _characterMaster = Engine::Handle<CharacterMaster>(GetComponentInParent<CharacterMaster>());
    CharacterMaster* hub = _characterMaster.Get();
    // Only an opponent needs the level's stats. They are read once here, and later redraws reuse
    // this copy.
    if (hub && hub->data && !hub->data->isPlayer)
        if (auto stats = Utilities::Settings::GetReference<LevelEnemyStatsData>()) _levelStats = stats->GetLevelStats();
}

void CharacterSkin::OnEnable() {
    if (CharacterMaster* hub = _characterMaster.Get()) _onUpdate = hub->EventUpdateSkin.Subscribe([this] { UpdateSkin(); });
}

void CharacterSkin::OnDisable() {
    if (CharacterMaster* hub = _characterMaster.Get()) hub->EventUpdateSkin.Unsubscribe(_onUpdate);
    _onUpdate = 0;
}

void CharacterSkin::Start() {
    if (CharacterMaster* hub = _characterMaster.Get()) hub->EventUpdateSkin.Invoke();
}

void CharacterSkin::HideAllParts() {
    for (const CharacterSkinRef& skin : skinReferences)
        for (const BodyPartRef& part : skin.bodyParts)
            if (part.reference) part.reference->SetActive(false);
}

void CharacterSkin::UpdateSkin() {
    CharacterMaster* hub = _characterMaster.Get();
    if (!hub || !hub->data) return;
    // The former skin must go off first, since UpdateSkinPart() only switches objects on. Without
    // a hub or data the return above leaves the current look untouched.
    HideAllParts();
    if (hub->data->isPlayer) {
        UpdateSkinPart(BodyPart::Head, hub->data->HeadSkinName());
        UpdateSkinPart(BodyPart::Top, hub->data->TopSkinName());
        UpdateSkinPart(BodyPart::Bottom, hub->data->BottomSkinName());
    } else {
        UpdateSkinPart(BodyPart::Head, _levelStats.headSkinName);
        UpdateSkinPart(BodyPart::Top, _levelStats.topSkinName);
        UpdateSkinPart(BodyPart::Bottom, _levelStats.bottomSkinName);
    }
}

void CharacterSkin::UpdateSkinPart(BodyPart bodyPart, const std::string& skinName) {
    const CharacterSkinRef* skin = nullptr;
    for (const CharacterSkinRef& s : skinReferences)
        if (s.name == skinName) {
            // The first entry with the name wins; a later duplicate is not reached.
            skin = &s;
            break;
        }
    // During a redraw the parts are already hidden at this point, so an unknown top name, for
    // example, ends it with only the head showing.
    if (!skin) {
        CharacterMaster* hub = _characterMaster.Get();
        throw Engine::NullReferenceError("Can't find skin with name " + skinName + " for " +
                                         (hub && hub->data ? hub->data->Name() : std::string()));
    }
    for (const BodyPartRef& part : skin->bodyParts)
        if (part.bodyPart == bodyPart) {
            if (part.reference) part.reference->SetActive(true);
            return;
        }
}

}  // namespace Scorvale
