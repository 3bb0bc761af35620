/*
 * Registers the framework's components and preset assets by name, leaving the camera shake types
 * to their own function, so one call covers both.
 */
#include "framework/FrameworkTypes.h"

#include "framework/camera/CameraShakeTypes.h"
#include "framework/fsm/HoxFsmAgent.h"
#include "framework/pools/HoxPool.h"
#include "framework/pools/HoxPoolLoader.h"
#include "framework/scenes/SceneLoader.h"
#include "platform/content/TypeRegistry.h"

namespace Hoxmire {

void RegisterFrameworkTypes() {
    RegisterFrameworkTypesShake();
    // The quoted name is what content files use: renaming the class does not affect them, but
    // changing the string breaks files that hold the old one.
    Engine::TypeRegistry::RegisterComponent<SceneLoader>("SceneLoader");
    Engine::TypeRegistry::RegisterComponent<HoxPoolable>("HoxPoolable");
    Engine::TypeRegistry::RegisterComponent<HoxPoolLoader>("HoxPoolLoader");
    Engine::TypeRegistry::RegisterAsset<HoxPoolPreset>("HoxPoolPreset");
    Engine::TypeRegistry::RegisterComponent<HoxFsmAgent>("HoxFsmAgent");
    Engine::TypeRegistry::RegisterComponent<HoxFsmState>("HoxFsmState");
    Engine::TypeRegistry::RegisterAsset<HoxFsmPreset>("HoxFsmPreset");
}

}  // namespace Hoxmire
