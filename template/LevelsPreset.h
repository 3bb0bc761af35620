#pragma once
// The ordered list of level scenes: the game plays them in order, then picks among those allowed
// for random selection.
#include <string>
#include <vector>

#include "platform/content/DataAsset.h"
#include "platform/content/FieldTable.h"

namespace Kestrune {

class LevelsPreset : public Engine::DataAsset {
public:
    struct LevelItem {
        // The scene to load (assets/Scenes/<sceneName>.json).
        std::string sceneName;
        bool isAllowForRandomSelection = false;

        static void DescribeFields(Engine::FieldTable<LevelItem>& t) {
            t.Field("sceneName", &LevelItem::sceneName)
                .Field("isAllowForRandomSelection", &LevelItem::isAllowForRandomSelection);
        }
    };

    std::vector<LevelItem> levels;

    static void DescribeFields(Engine::FieldTable<LevelsPreset>& t) { t.Field("levels", &LevelsPreset::levels); }
};

}  // namespace Kestrune
