#pragma once
// A fighter's data: health-bar placement, names, flags, sounds and strike feedbacks, its three
// upgrade tracks and the equipped skin of each body part. The skin names are kept under
// "<asset name>_head_skin_name", "_top_skin_name" and "_bottom_skin_name".
//
// The settings registry hands out the first CharacterData it lists: the player's fighter must
// come before any opponent's.
#include <memory>
#include <string>
#include <vector>

#include "gameplay/fighters/BodyPart.h"
#include "gameplay/progression/UpgradeData.h"
#include "platform/content/FieldTable.h"
#include "platform/math/Vector3.h"
#include "screens/common/Flags.h"
#include "utilities/feedback/Feedback.h"
#include "utilities/saving/SaveableScriptable.h"

namespace Scorvale {

class CharacterData : public Utilities::SaveableScriptable {
public:
    bool isPlayer = false;
    Engine::Vector3 healthBarOffset{0, 2, 0};  // from the fighter's position, world units
    float healthBarScale = 1;
    std::vector<std::string> randomNames;  // an opponent's displayed name is drawn from these
    std::vector<Flags> flags;              // an opponent's flag is drawn from these
    std::vector<std::string> attackSounds;
    Utilities::Feedback punchFeedback;
    Utilities::Feedback kickFeedback;
    std::vector<std::string> hurtSounds;
    std::shared_ptr<UpgradeData> healthUpgrade;
    std::shared_ptr<UpgradeData> kickUpgrade;
    std::shared_ptr<UpgradeData> punchUpgrade;

    [[nodiscard]] const std::string& HeadSkinName() const;
    [[nodiscard]] const std::string& TopSkinName() const;
    [[nodiscard]] const std::string& BottomSkinName() const;

    // The health track's current hit points.
    [[nodiscard]] int GetHealth() const;
    // N(multiplier x score + base value) of the kick or punch track, N the nearest integer with
    // halves to even of the single-precision result.
    [[nodiscard]] int GetKickDamage(int vellupScore) const;
    [[nodiscard]] int GetPunchDamage(int vellupScore) const;
    // "You" for the player's fighter, else a random entry of randomNames (empty when none).
    [[nodiscard]] std::string GetCharacterName() const;
    // None for the player's fighter or without flags, else a random entry of flags.
    [[nodiscard]] Flags GetCharacterFlag() const;
    // Sets one equipped skin name, logs it and saves. A body part outside Head, Top and Bottom
    // throws std::out_of_range naming "bodyPart".
    void SetSkinName(BodyPart bodyPart, const std::string& skinName);

    void DescribeSavedFields(Utilities::SavedFieldTable& t) override {
        SaveableScriptable::DescribeSavedFields(t);
        t.Field("head_skin_name", _headSkinName);
        t.Field("top_skin_name", _topSkinName);
        t.Field("bottom_skin_name", _bottomSkinName);
    }
    static void DescribeFields(Engine::FieldTable<CharacterData>& t) {
        t.Field("isPlayer", &CharacterData::isPlayer)
            .Field("healthBarOffset", &CharacterData::healthBarOffset)
            .Field("healthBarScale", &CharacterData::healthBarScale)
            .Field("randomNames", &CharacterData::randomNames)
            .Field("flags", &CharacterData::flags)
            .Field("attackSounds", &CharacterData::attackSounds)
            .Field("punchFeedback", &CharacterData::punchFeedback)
            .Field("kickFeedback", &CharacterData::kickFeedback)
            .Field("hurtSounds", &CharacterData::hurtSounds)
            .Field("healthUpgrade", &CharacterData::healthUpgrade)
            .Field("kickUpgrade", &CharacterData::kickUpgrade)
            .Field("punchUpgrade", &CharacterData::punchUpgrade)
            .Field("headSkinName", &CharacterData::_headSkinName)
            .Field("topSkinName", &CharacterData::_topSkinName)
            .Field("bottomSkinName", &CharacterData::_bottomSkinName);
    }

private:
    std::string _headSkinName = "Default";
    std::string _topSkinName = "Default";
    std::string _bottomSkinName = "Default";
};

// N(multiplier x score + base): the single-precision product and sum, to the nearest integer
// with halves to even.
int DamageOf(float multiplier, int score, int baseValue);

}  // namespace Scorvale
