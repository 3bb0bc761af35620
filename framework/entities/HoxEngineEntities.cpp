// The entity half of HoxEngine: registration, component-change forwarding and hierarchy walks.
#include <algorithm>
#include <string>

#include "framework/debug/HoxDebug.h"
#include "framework/core/HoxEngine.h"
#include "platform/core/Scene.h"

namespace Hoxmire {

namespace {
// The pointer identifies the entity also while it is being destroyed (its handle reads null by
// then); the handle tells whether it is still alive.
struct Registration {
    HoxEntity* entity;
    Engine::Handle<HoxEntity> alive;
};
// One list for the whole program, built on first use; an entity registered twice holds two
// entries.
std::vector<Registration>& Registered() {
    static std::vector<Registration> entities;
    return entities;
}
}  // namespace

std::vector<HoxEngine::FamilyEntry>& HoxEngine::Families() {
    static std::vector<FamilyEntry> families;
    return families;
}

// Copies the owning pointers, so a walk keeps its families alive and its iterators valid even when
// a callback changes Families().
std::vector<std::shared_ptr<IFamily>> HoxEngine::FamilySnapshot() {
    std::vector<std::shared_ptr<IFamily>> out;
    out.reserve(Families().size());
    for (const auto& entry : Families()) out.push_back(entry.second);
    return out;
}

std::vector<HoxEntity*> HoxEngine::Entities() {
    std::vector<HoxEntity*> out;
    for (const auto& r : Registered())
        if (r.alive) out.push_back(r.entity);
    return out;
}

// Nothing checks for an earlier registration: each call adds a subscription pair and an entry of
// its own. The families are told before OnAddedToEngine, so handlers of EventEntityAddedToEngine
// run when membership is already settled. A null or dead entity is ignored.
void HoxEngine::AddEntity(HoxEntity* entity) {
    if (!entity || !entity->IsAlive()) return;
    // Entities freed without a destroy callback (never woken) leave nothing behind.
    std::erase_if(Registered(), [](const Registration& r) { return !r.alive; });
    for (const auto& family : FamilySnapshot()) family->EntityAdded(entity);
    // The snapshot is taken when the event is raised, not here, so a family created after this
    // registration is told as well.
    const Engine::SubscriptionId added = entity->EventComponentAdded.Subscribe([](HoxEntity* e, std::type_index type) {
        for (const auto& family : FamilySnapshot()) family->ComponentAdded(e, type);
    });
    const Engine::SubscriptionId removed = entity->EventComponentRemoved.Subscribe([](HoxEntity* e, std::type_index type) {
        for (const auto& family : FamilySnapshot()) family->ComponentRemoved(e, type);
    });
    entity->_engineSubscriptions.emplace_back(added, removed);
    Registered().push_back({entity, Engine::Handle<HoxEntity>(entity)});
    entity->OnAddedToEngine();
}

// Undoes one registration: the newest subscription pair and the oldest entry go. The families drop
// the entity on the first call, however many registrations remain. An entity that was never
// registered still gets OnRemovedFromEngine.
void HoxEngine::RemoveEntity(HoxEntity* entity) {
    if (!entity) return;
    for (const auto& family : FamilySnapshot()) family->EntityRemoved(entity);
    if (!entity->_engineSubscriptions.empty()) {
        // Copies the pair, since pop_back destroys the original before the ids are used.
        const auto [added, removed] = entity->_engineSubscriptions.back();
        entity->_engineSubscriptions.pop_back();
        entity->EventComponentAdded.Unsubscribe(added);
        entity->EventComponentRemoved.Unsubscribe(removed);
    }
    auto& list = Registered();
    auto it = std::find_if(list.begin(), list.end(), [entity](const Registration& r) { return r.entity == entity; });
    if (it != list.end()) list.erase(it);
    entity->OnRemovedFromEngine();
}

void HoxEngine::AddEntity(Engine::SceneObject* object, bool includeChildren) {
    if (object) AddEntity(object->GetTransform(), includeChildren);
}

// Descends only through active objects that carry an entity; one without ends its branch. For root
// (entity) > A (no entity) > B (entity) this registers root alone, while AddEntitiesFromHierarchy
// on root registers B and not root.
void HoxEngine::AddEntity(Engine::Transform& transform, bool includeChildren) {
    Engine::SceneObject& object = transform.GetSceneObject();
    if (!object.ActiveSelf()) return;
    HoxEntity* entity = object.GetComponent<HoxEntity>();
    if (!entity) return;
    AddEntity(entity);
    if (!includeChildren) return;
    for (int i = 0; i < transform.ChildCount(); ++i) AddEntity(*transform.GetChild(i), true);
}

// Visits what lies below parent, not parent itself, and handles an object before its children.
// Objects without an entity are passed through, but an inactive one hides its whole branch, for
// removing as well as for adding.
void HoxEngine::WalkHierarchy(Engine::Transform& parent, bool add) {
    for (int i = 0; i < parent.ChildCount(); ++i) {
        Engine::Transform& child = *parent.GetChild(i);
        if (!child.GetSceneObject().ActiveSelf()) continue;
        if (HoxEntity* entity = child.GetSceneObject().GetComponent<HoxEntity>()) {
            if (add)
                AddEntity(entity);
            else
                RemoveEntity(entity);
        }
        WalkHierarchy(child, add);
    }
}

void HoxEngine::AddEntitiesFromHierarchy(Engine::Transform& parent) { WalkHierarchy(parent, true); }
void HoxEngine::RemoveEntitiesFromHierarchy(Engine::Transform& parent) { WalkHierarchy(parent, false); }

namespace {
// Returns null when the object is not found; both callers then do nothing.
Engine::Transform* FindNamed(std::string_view name) {
    Engine::SceneObject* object = Engine::FindObject(name);
    HoxDebug::Assert(object == nullptr, "Can't find `" + std::string(name) + "` object on scene.");
    return object ? &object->GetTransform() : nullptr;
}
}  // namespace

void HoxEngine::AddEntitiesFromHierarchy(std::string_view transformName) {
    if (Engine::Transform* t = FindNamed(transformName)) AddEntitiesFromHierarchy(*t);
}

void HoxEngine::RemoveEntitiesFromHierarchy(std::string_view transformName) {
    if (Engine::Transform* t = FindNamed(transformName)) RemoveEntitiesFromHierarchy(*t);
}

}  // namespace Hoxmire
