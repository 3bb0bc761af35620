/*
 * Works out a fighter's strike numbers, displayed identity and equipped skins. Health and damage
 * are read from the upgrade tracks' current rows on each call, so a new level counts at once and
 * nothing has to be refreshed here. Skin names are saved state: their accessors load first, and a
 * change ends in Save.
 */
#include "gameplay/progression/CharacterData.h"

#include <stdexcept>

#include "framework/math/EnumNames.h"
#include "platform/text/Log.h"
#include "platform/math/Mathf.h"
#include "platform/text/TextFormat.h"
#include "utilities/extensions/CommonExtensions.h"

namespace Scorvale {

// With multiplier 0.5 and base 10, score 5 gives 12.5 and so 12, while score 7 gives 13.5 and so
// 14.
int DamageOf(float multiplier, int score, int baseValue) {
    const float value = multiplier * static_cast<float>(score) + static_cast<float>(baseValue);
    return static_cast<int>(Engine::Mathf::RoundToEven(value));
}

const std::string& CharacterData::HeadSkinName() const {
    EnsureLoaded();
    return _headSkinName;
}
const std::string& CharacterData::TopSkinName() const {
    EnsureLoaded();
    return _topSkinName;
}
const std::string& CharacterData::BottomSkinName() const {
    EnsureLoaded();
    return _bottomSkinName;
}

int CharacterData::GetHealth() const { return healthUpgrade ? healthUpgrade->GetCurrentBaseValue() : 0; }

// A missing track means 0 damage, whatever the score.
int CharacterData::GetKickDamage(int vellupScore) const {
    if (!kickUpgrade) return 0;
    return DamageOf(kickUpgrade->GetCurrentMultiplier(), vellupScore, kickUpgrade->GetCurrentBaseValue());
}

int CharacterData::GetPunchDamage(int vellupScore) const {
    if (!punchUpgrade) return 0;
    return DamageOf(punchUpgrade->GetCurrentMultiplier(), vellupScore, punchUpgrade->GetCurrentBaseValue());
}

// An opponent's name is drawn anew on each call, so a caller that shows it more than once must
// keep the result.
std::string CharacterData::GetCharacterName() const {
    if (isPlayer) return "You";
    return Utilities::CommonExtensions::GetRandom(randomNames);
}

Flags CharacterData::GetCharacterFlag() const {
    if (isPlayer || flags.empty()) return Flags::None;
    return Utilities::CommonExtensions::GetRandom(flags);
}

void CharacterData::SetSkinName(BodyPart bodyPart, const std::string& skinName) {
    // Loaded before the write, so the Save below does not store unloaded names for the other two
    // parts.
    EnsureLoaded();
    switch (bodyPart) {
        case BodyPart::Head: _headSkinName = skinName; break;
        case BodyPart::Top: _topSkinName = skinName; break;
        case BodyPart::Bottom: _bottomSkinName = skinName; break;
        default: throw std::out_of_range("bodyPart");
    }
    Engine::Log::Info(Engine::Format("SetSkinName: name = {0} bodyPart ={1} skinName ={2}", Name(),
                                     Hoxmire::EnumToText(bodyPart), skinName));
    Engine::Log::Info("SetSkinName: _headSkinName = " + _headSkinName + " _topSkinName =" + _topSkinName +
                      " _bottomSkinName =" + _bottomSkinName);
    Save();
}

}  // namespace Scorvale
