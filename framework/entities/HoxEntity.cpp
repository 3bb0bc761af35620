#include "framework/entities/HoxEntity.h"

#include "framework/core/HoxEngine.h"

namespace Hoxmire {

Engine::Component* HoxEntity::Get(std::type_index type) const {
    for (const auto& c : GetSceneObject().Components())
        if (c->IsAlive() && std::type_index(typeid(*c)) == type) return c.get();
    return nullptr;
}

Engine::Component* HoxEntity::Remove(Engine::Component* component) {
    if (!component || !component->IsAlive() || &component->GetSceneObject() != &GetSceneObject()) return nullptr;
    const std::type_index type(typeid(*component));
    DestroyComponent(component);
    EventComponentRemoved(this, type);
    return component;
}

void HoxEntity::DestroyComponent(Engine::Component* component) { Engine::Destroy(component); }

void HoxEntity::OnAddedToEngine() {
    _isAddedToEngine = true;
    EventEntityAddedToEngine(this);
}

void HoxEntity::OnRemovedFromEngine() {
    _isAddedToEngine = false;
    EventEntityRemovedFromEngine(this);
}

void HoxEntity::OnDestroy() {
    // Once per registration (nothing stops a second one), counted first so a handler that adds
    // it back cannot keep this going.
    for (std::size_t n = _engineSubscriptions.size(); n > 0; --n) HoxEngine::RemoveEntity(this);
}

}  // namespace Hoxmire
