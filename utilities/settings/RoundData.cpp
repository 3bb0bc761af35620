/*
 * Appends spawned objects to a flat list and finds them by a linear scan.
 */
#include "utilities/settings/RoundData.h"

#include <utility>

namespace Scorvale::Utilities {

void RoundData::AddSpawnedObject(int zPosition, Engine::AssetReference bossReference) {
    // Growing the vector can move its elements, which invalidates pointers from GetObjectOn.
    spawnedObjects.push_back(SpawnedObject{zPosition, std::move(bossReference)});
}

const Engine::AssetReference* RoundData::GetObjectOn(int zPosition) const {
    for (const SpawnedObject& o : spawnedObjects)
        if (o.zPosition == zPosition) return &o.reference;
    return nullptr;
}

}  // namespace Scorvale::Utilities
