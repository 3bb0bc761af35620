#pragma once
// The field layout of every displayed level number, in order.
#include <vector>

#include "platform/content/AssetReference.h"
#include "platform/content/DataAsset.h"
#include "platform/content/FieldTable.h"

namespace Scorvale {

class LevelsLibrary : public Engine::DataAsset {
public:
    std::vector<Engine::AssetReference> levelVellups;

    // The layout of the saved displayed level (1-based): its own entry while the list has one,
    // else an entry drawn at random. An empty reference when the list is empty (logged).
    [[nodiscard]] Engine::AssetReference GetLevelReference() const;
    // The same for a given displayed level number.
    [[nodiscard]] Engine::AssetReference GetLevelReference(int displayLevelIndex) const;

    static void DescribeFields(Engine::FieldTable<LevelsLibrary>& t) { t.Field("levelVellups", &LevelsLibrary::levelVellups); }
};

}  // namespace Scorvale
