/*
 * Draws a strike at random from those that fit a hit's kind and reach its damage threshold.
 */
#include "gameplay/duel/FightData.h"

#include <stdexcept>

#include "framework/math/EnumNames.h"
#include "platform/text/TextFormat.h"
#include "utilities/extensions/CommonExtensions.h"

namespace Scorvale {

const FightTechnique& FightData::GetRandomTechnique(HitType hitType, int damage) const {
    std::vector<const FightTechnique*> candidates;
    int below = 0;
    for (const FightTechnique& t : fightTechniques) {
        if (t.hitType != hitType) continue;
        if (t.minDamage < damage) ++below;
        // The threshold itself qualifies: with minDamage 0, 10 and 20, damage 10 leaves the first
        // two.
        if (t.minDamage <= damage) candidates.push_back(&t);
    }
    if (candidates.empty())
        throw std::runtime_error(Engine::Format("Can't find technique for hitType - {0} and damage = {1} count = {2}",
                                                Engine::EnumNames<HitType>::Table()[static_cast<std::size_t>(hitType)].second,
                                                damage, below));
    // Refers to an element of fightTechniques, so it holds only while that list is unchanged.
    return *Utilities::CommonExtensions::GetRandom(candidates);
}

}  // namespace Scorvale
