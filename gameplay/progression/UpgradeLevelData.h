#pragma once
// One row of an upgrade track.
#include "platform/content/FieldTable.h"

namespace Scorvale {

struct UpgradeLevelData {
    int price = 0;         // coins to reach this row
    int baseValue = 0;     // hit points (health), or damage at block score 0 (kick, punch)
    float multiplier = 0;  // damage per point of block score

    UpgradeLevelData() = default;
    UpgradeLevelData(int aPrice, int aBaseValue, float aMultiplier)
        : price(aPrice), baseValue(aBaseValue), multiplier(aMultiplier) {}

    static void DescribeFields(Engine::FieldTable<UpgradeLevelData>& t) {
        t.Field("price", &UpgradeLevelData::price)
            .Field("baseValue", &UpgradeLevelData::baseValue)
            .Field("multiplier", &UpgradeLevelData::multiplier);
    }
};

}  // namespace Scorvale
