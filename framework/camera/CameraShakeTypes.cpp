/*
 * Binds each shake type to a string key written out separately, so renaming the C++ class leaves
 * the key unchanged.
 */
#include "framework/camera/CameraShakeTypes.h"

#include "framework/camera/HoxCameraShake.h"
#include "framework/camera/HoxCameraShakePreset.h"
#include "platform/content/TypeRegistry.h"

namespace Hoxmire {

void RegisterFrameworkTypesShake() {
    Engine::TypeRegistry::RegisterComponent<HoxCameraShake>("HoxCameraShake");
    Engine::TypeRegistry::RegisterAsset<HoxCameraShakePreset>("HoxCameraShakePreset");
}

}  // namespace Hoxmire
