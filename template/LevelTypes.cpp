/*
 * Ties the three level types to the names by which content refers to them and fills the service
 * slot; renaming a string here needs the same change wherever that name is used.
 */
#include "template/LevelTypes.h"

#include "platform/content/TypeRegistry.h"
#include "template/GameServices.h"
#include "template/LevelLoader.h"
#include "template/LevelManager.h"
#include "template/LevelsPreset.h"

namespace Kestrune {

void RegisterTemplateTypesLevels() {
    Engine::TypeRegistry::RegisterComponent<LevelLoader>("LevelLoader");
    Engine::TypeRegistry::RegisterComponent<LevelManager>("LevelManager");
    Engine::TypeRegistry::RegisterAsset<LevelsPreset>("LevelsPreset");
    GameServices::FindOnGameObject<LevelManager>("LevelManager");
}

}  // namespace Kestrune
