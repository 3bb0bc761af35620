#pragma once
// A combo: when a ball's block hits reach ballsCount, its text shows under the launcher and the
// ball switches to trails[trailIndex].
#include <cstdint>
#include <string>

#include "platform/content/FieldTable.h"

namespace Scorvale {

struct ComboData {
    std::int32_t ballsCount = 0;
    std::string text;
    std::int32_t trailIndex = 0;

    static void DescribeFields(Engine::FieldTable<ComboData>& t) {
        t.Field("ballsCount", &ComboData::ballsCount).Field("text", &ComboData::text).Field("trailIndex", &ComboData::trailIndex);
    }
};

}  // namespace Scorvale
