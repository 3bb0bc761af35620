#include "framework/extensions/ComponentExtension.h"

#include <typeinfo>

#include "platform/content/TypeRegistry.h"
#include "platform/text/Log.h"

namespace Hoxmire {

Engine::Component* ComponentExtension::CopyComponent(Engine::Component* aOriginal, Engine::SceneObject& aTo,
                                                     CopyMode aCopyMode, bool aRemoveOriginalComponent) {
    if (!aOriginal) return nullptr;
    const Engine::TypeRegistry::Entry* entry = Engine::TypeRegistry::FindOf(*aOriginal);
    if (!entry || !entry->hasTable) {
        Engine::Log::Error(std::string("CopyTo: ") + Engine::TypeRegistry::TypeNameOf(*aOriginal) +
                           " is not a registered content type; its fields cannot be copied");
        return nullptr;
    }
    // Only a component of the very same type can take every field; one of a related type is left
    // alone and a new one is added.
    Engine::Component* target = nullptr;
    if (aCopyMode == CopyMode::AddIfMissing)
        for (const auto& c : aTo.Components())
            if (c->IsAlive() && c.get() != aOriginal && typeid(*c) == typeid(*aOriginal)) {
                target = c.get();
                break;
            }
    if (!target) {
        std::unique_ptr<Engine::EngineObject> made = entry->create();
        target = aTo.AddComponent(std::unique_ptr<Engine::Component>(static_cast<Engine::Component*>(made.release())));
    }
    entry->copy(*aOriginal, *target, Engine::CloneMap{});
    if (aRemoveOriginalComponent) Engine::Destroy(aOriginal);
    return target;
}

}  // namespace Hoxmire
