#include "utilities/UtilitiesTypes.h"

#include "platform/TypeRegistry.h"
#include "utilities/Settings.h"
#include "utilities/SettingsRegistry.h"

namespace Scorvale::Utilities {

void RegisterUtilitiesTypes() {
    Engine::TypeRegistry::RegisterComponent<Settings>("Settings");
    Engine::TypeRegistry::RegisterAsset<SettingsRegistry>("SettingsRegistry");
}

}  // namespace Scorvale::Utilities
