#pragma once
// The battle backgrounds by level.
#include <vector>

#include "gameplay/settings/BackgroundData.h"
#include "platform/content/AssetReference.h"
#include "platform/content/FieldTable.h"
#include "utilities/saving/SaveableScriptable.h"

namespace Scorvale {

class BackgroundsLibrary : public Utilities::SaveableScriptable {
public:
    std::vector<BackgroundData> backgrounds;

    // The background of the displayed level of a freshly loaded player record: the entry with
    // the highest level not above it, the later entry on a tie; null when none qualifies.
    [[nodiscard]] const Engine::AssetReference* GetBackground() const;
    // The same for a given displayed level.
    [[nodiscard]] const Engine::AssetReference* GetBackgroundFor(int displayLevelIndex) const;

    static void DescribeFields(Engine::FieldTable<BackgroundsLibrary>& t) {
        t.Field("backgrounds", &BackgroundsLibrary::backgrounds);
    }
};

}  // namespace Scorvale
