#pragma once
// The fight's techniques: which strike serves a hit kind from which damage on, at what distance,
// with how many impacts and which reactions of the one struck; and the walking speed.
#include <cstdint>
#include <string>
#include <vector>

#include "gameplay/rounds/HitType.h"
#include "platform/content/DataAsset.h"
#include "platform/content/FieldTable.h"

namespace Scorvale {

struct FightTechnique {
    HitType hitType = HitType::Punch;
    float hitDistance = 2;  // x distance from the opponent at which the strike is played
    std::string hitAnimation;
    std::int32_t hitCount = 1;  // impact events of the strike, at least 1
    std::int32_t minDamage = 0;
    std::vector<std::string> reactionAnimations;

    static void DescribeFields(Engine::FieldTable<FightTechnique>& t) {
        t.Field("hitType", &FightTechnique::hitType)
            .Field("hitDistance", &FightTechnique::hitDistance)
            .Field("hitAnimation", &FightTechnique::hitAnimation)
            .Field("hitCount", &FightTechnique::hitCount)
            .Field("minDamage", &FightTechnique::minDamage)
            .Field("reactionAnimations", &FightTechnique::reactionAnimations);
    }
};

class FightData : public Engine::DataAsset {
public:
    float moveSpeed = 6;  // units per second
    std::vector<FightTechnique> fightTechniques;

    // A uniformly drawn technique of the kind with minDamage <= damage; std::runtime_error
    // "Can't find technique for hitType - {0} and damage = {1} count = {2}" when there is none.
    [[nodiscard]] const FightTechnique& GetRandomTechnique(HitType hitType, int damage) const;

    static void DescribeFields(Engine::FieldTable<FightData>& t) {
        t.Field("moveSpeed", &FightData::moveSpeed).Field("fightTechniques", &FightData::fightTechniques);
    }
};

}  // namespace Scorvale
