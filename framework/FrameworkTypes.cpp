#include "framework/FrameworkTypes.h"

#include "framework/camera/CameraShakeTypes.h"
#include "framework/scenes/SceneLoader.h"
#include "platform/content/TypeRegistry.h"

namespace Hoxmire {

void RegisterFrameworkTypes() {
    RegisterFrameworkTypesShake();
    Engine::TypeRegistry::RegisterComponent<SceneLoader>("SceneLoader");
}

}  // namespace Hoxmire
