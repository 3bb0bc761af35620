#pragma once
// Run-wide record of the objects spawned in the current round.
#include <vector>

#include "platform/content/AssetReference.h"
#include "utilities/settings/SpawnedObject.h"

namespace Scorvale::Utilities {

class RoundData {
public:
    std::vector<SpawnedObject> spawnedObjects;

    void Reset() { spawnedObjects.clear(); }
    // Duplicates of a z position are kept.
    void AddSpawnedObject(int zPosition, Engine::AssetReference bossReference);
    // The reference of the first object (in insertion order) at that z position, or null. Valid
    // until the list changes.
    [[nodiscard]] const Engine::AssetReference* GetObjectOn(int zPosition) const;
};

}  // namespace Scorvale::Utilities
