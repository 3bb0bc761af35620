#pragma once
// The list of data assets the settings registry publishes, in lookup order, as asset paths:
//
//     {"kind": "asset", "type": "SettingsRegistry",
//      "fields": {"references": ["Settings/GameSettings", "Data/PlayerCharacterData"]}}
#include <memory>
#include <vector>

#include "platform/content/DataAsset.h"
#include "platform/content/FieldTable.h"

namespace Scorvale::Utilities {

class SettingsRegistry : public Engine::DataAsset {
public:
    // Every entry is expected to be set; a null entry is reported and skipped when published.
    std::vector<std::shared_ptr<Engine::DataAsset>> references;

    static void DescribeFields(Engine::FieldTable<SettingsRegistry>& t) {
        t.Field("references", &SettingsRegistry::references);
    }
};

}  // namespace Scorvale::Utilities
