#pragma once
// One entry of a pool list: the name spawns use, the template, and how many to prewarm.
#include <string>

#include "platform/content/AssetReference.h"
#include "platform/content/FieldTable.h"

namespace Scorvale::Utilities {

struct PoolWeightSettings {
    std::string name;
    Engine::AssetReference poolObjectRef;
    int initialSize = 0;

    static void DescribeFields(Engine::FieldTable<PoolWeightSettings>& t) {
        t.Field("name", &PoolWeightSettings::name)
            .Field("poolObjectRef", &PoolWeightSettings::poolObjectRef)
            .Field("initialSize", &PoolWeightSettings::initialSize);
    }
};

}  // namespace Scorvale::Utilities
