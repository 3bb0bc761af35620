#include "template/TemplateTypes.h"

#include "platform/TypeRegistry.h"
#include "template/Game.h"

namespace Kestrune {

void RegisterTemplateTypes() { Engine::TypeRegistry::RegisterComponent<Game>("Game"); }

}  // namespace Kestrune
