#pragma once
// The opponent of one level: its hit points, its damage formulas and its three skin parts.
#include <cstdint>
#include <string>

#include "platform/content/FieldTable.h"

namespace Scorvale {

struct LevelStats {
    std::int32_t health = 0;
    std::int32_t kickBaseDamage = 0;  // a kick for a block score of 0
    float kickMultiplier = 0;         // added per point of block score
    std::int32_t punchBaseDamage = 0;
    float punchMultiplier = 0;
    std::string headSkinName;
    std::string topSkinName;
    std::string bottomSkinName;

    // N(multiplier x score + base), N the nearest integer with halves to even.
    [[nodiscard]] int GetKickDamage(int vellupScore) const;
    [[nodiscard]] int GetPunchDamage(int vellupScore) const;

    static void DescribeFields(Engine::FieldTable<LevelStats>& t) {
        t.Field("health", &LevelStats::health)
            .Field("kickBaseDamage", &LevelStats::kickBaseDamage)
            .Field("kickMultiplier", &LevelStats::kickMultiplier)
            .Field("punchBaseDamage", &LevelStats::punchBaseDamage)
            .Field("punchMultiplier", &LevelStats::punchMultiplier)
            .Field("headSkinName", &LevelStats::headSkinName)
            .Field("topSkinName", &LevelStats::topSkinName)
            .Field("bottomSkinName", &LevelStats::bottomSkinName);
    }
};

}  // namespace Scorvale
