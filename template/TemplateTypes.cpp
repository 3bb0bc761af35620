#include "template/TemplateTypes.h"

#include "platform/ui/canvas/Canvas.h"
#include "platform/content/TypeRegistry.h"
#include "platform/ui/widgets/UICamera.h"
#include "platform/ui/widgets/UIRoot.h"
#include "template/Game.h"
#include "template/GameServices.h"
#include "template/NameData.h"

namespace Kestrune {

void RegisterTemplateTypes() {
    Engine::TypeRegistry::RegisterComponent<Game>("Game");
    Engine::TypeRegistry::RegisterAsset<NameData>("NameData");
    // The start scene's two UI roots; the canvas is kept by Game but not registered.
    GameServices::FindInScenes<Engine::UIRoot>("UiRoot");
    GameServices::FindInScenesUnregistered<Engine::Canvas>("Canvas");
    GameServices::FindInScenes<Engine::UICamera>("UiCamera");
}

}  // namespace Kestrune
