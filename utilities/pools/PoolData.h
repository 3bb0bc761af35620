#pragma once
// A pool list as a data asset, handed to the pooler by UpdatePool.
#include <vector>

#include "platform/content/DataAsset.h"
#include "platform/content/FieldTable.h"
#include "utilities/pools/PoolWeightSettings.h"

namespace Scorvale::Utilities {

class PoolData : public Engine::DataAsset {
public:
    std::vector<PoolWeightSettings> spawnedObjects;

    static void DescribeFields(Engine::FieldTable<PoolData>& t) { t.Field("spawnedObjects", &PoolData::spawnedObjects); }
};

}  // namespace Scorvale::Utilities
