#pragma once
// One spawned object of a round: its z position and the asset reference it came from.
#include "platform/content/AssetReference.h"

namespace Scorvale::Utilities {

struct SpawnedObject {
    int zPosition = 0;
    Engine::AssetReference reference;
};

}  // namespace Scorvale::Utilities
