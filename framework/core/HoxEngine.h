#pragma once
// The framework's process-wide engine: one root scenario named "Systems" to which every system
// operation is forwarded. The start-up object ticks Execute once per frame and ExecuteFixed once
// per physics step. The root lives for the whole process; SetScenario replaces it (the old root
// and every system it built are destroyed), which tests use to start from a clean engine.
//
// Its entity half: registered entities (HoxEntity) in registration order and one family per node
// type asked for through GetNodes (see HoxFamily, HoxNodeList).
#include <cstdint>
#include <memory>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "framework/entities/HoxEntity.h"
#include "framework/entities/HoxFamily.h"
#include "framework/entities/HoxNodeList.h"
#include "framework/core/HoxScenario.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

namespace Hoxmire {

class HoxEngine {
public:
    HoxEngine() = delete;

    static HoxScenario& Scenario();
    static void SetScenario(std::unique_ptr<HoxScenario> scenario);

    template <class T>
    static T* Add(std::int32_t priority = 0) {
        return Scenario().Add<T>(priority);
    }
    static ISystem* Add(ISystem* system, std::int32_t priority = 0) { return Scenario().Add(system, priority); }
    template <class T>
    static T* Remove() {
        return Scenario().Remove<T>();
    }
    static ISystem* Remove(ISystem* system) { return Scenario().Remove(system); }
    template <class T>
    static T* Get() {
        return Scenario().Get<T>();
    }

    static void Initialize() { Scenario().Initialize(); }
    static void Deinitialize() { Scenario().Deinitialize(); }
    static void Execute() { Scenario().Execute(); }
    static void ExecuteFixed() { Scenario().ExecuteFixed(); }
    static void Cleanup() { Scenario().Cleanup(); }
    static void Disable() { Scenario().Disable(); }
    static void Enable() { Scenario().Enable(); }
    static void Reset() { Scenario().Reset(); }

    // ---- entities
    // Offers the entity to every family (in creation order), follows its component changes and
    // lists it. Nothing stops a second registration of the same entity; each needs its own
    // RemoveEntity.
    static void AddEntity(HoxEntity* entity);
    static void RemoveEntity(HoxEntity* entity);
    // Nothing when the object's own active flag is off; otherwise its entity when it carries
    // one and, with includeChildren, the same for each direct child in order (recursively); an
    // object without an entity ends the walk there.
    static void AddEntity(Engine::SceneObject* object, bool includeChildren = false);
    static void AddEntity(Engine::Transform& transform, bool includeChildren = false);
    // Every entity below the parent whose objects are active themselves (children of inactive
    // objects are skipped). The name form asserts when no active object has that name.
    static void AddEntitiesFromHierarchy(Engine::Transform& parent);
    static void AddEntitiesFromHierarchy(std::string_view transformName);
    static void RemoveEntitiesFromHierarchy(Engine::Transform& parent);
    static void RemoveEntitiesFromHierarchy(std::string_view transformName);
    // The registered entities that are still alive, in registration order.
    static std::vector<HoxEntity*> Entities();

    // The node list of node type T, built on first ask (every registered entity is offered to
    // the new family in registration order). Every caller gets the same list until
    // ReleaseNodes<T>; a holder may keep it afterwards, but it no longer changes.
    template <class T>
    static std::shared_ptr<HoxNodeList<T>> GetNodes() {
        const std::type_index key(typeid(T));
        for (const auto& entry : Families())
            if (entry.first == key) return static_cast<HoxFamily<T>&>(*entry.second).Nodes();
        auto family = std::make_shared<HoxFamily<T>>();
        Families().emplace_back(key, family);
        for (HoxEntity* entity : Entities()) family->EntityAdded(entity);
        return family->Nodes();
    }
    // Forgets the family of T; the argument only names the type.
    template <class T>
    static void ReleaseNodes(const std::shared_ptr<HoxNodeList<T>>& = nullptr) {
        const std::type_index key(typeid(T));
        auto& families = Families();
        for (auto it = families.begin(); it != families.end(); ++it) {
            if (it->first == key) {
                families.erase(it);
                return;
            }
        }
    }

private:
    using FamilyEntry = std::pair<std::type_index, std::shared_ptr<IFamily>>;
    static std::vector<FamilyEntry>& Families();
    // A copy, so that a family may be made or released while the others are told.
    static std::vector<std::shared_ptr<IFamily>> FamilySnapshot();
    static void WalkHierarchy(Engine::Transform& parent, bool add);
};

}  // namespace Hoxmire
