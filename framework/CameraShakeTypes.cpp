/*
 * Registers the camera shake component and its preset asset under the names by which content can
 * refer to them.
 */
#include "framework/CameraShakeTypes.h"

#include "framework/HoxCameraShake.h"
#include "framework/HoxCameraShakePreset.h"
#include "platform/content/TypeRegistry.h"

namespace Hoxmire {

void RegisterFrameworkTypesShake() {
    Engine::TypeRegistry::RegisterComponent<HoxCameraShake>("HoxCameraShake");
    Engine::TypeRegistry::RegisterAsset<HoxCameraShakePreset>("HoxCameraShakePreset");
}

}  // namespace Hoxmire
