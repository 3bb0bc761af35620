#pragma once
// An entity: a scene object carrying this component. Its other components are its data; the
// engine's families (HoxEngine::GetNodes) keep one node per entity that carries their component
// combination. Components added and removed through Add / Remove tell the families; components
// added behind the entity's back are seen only when the entity is registered again.
//
// An entity that is destroyed while registered leaves the engine first, so no family keeps a
// node of a dead object.
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/core/Event.h"
#include "platform/content/FieldTable.h"
#include "platform/math/Quaternion.h"
#include "platform/core/SceneObject.h"
#include "platform/math/Vector3.h"

namespace Hoxmire {

class HoxEngine;

class HoxEntity : public Engine::Component {
public:
    using ComponentChangeDelegate = Engine::Event<HoxEntity*, std::type_index>;
    using EntityDelegate = Engine::Event<HoxEntity*>;

    ComponentChangeDelegate EventComponentAdded;
    ComponentChangeDelegate EventComponentRemoved;
    EntityDelegate EventEntityAddedToEngine;
    EntityDelegate EventEntityRemovedFromEngine;

    [[nodiscard]] Engine::Transform& Transform() const { return GetTransform(); }
    // World placement.
    [[nodiscard]] Engine::Vector3 Position() const { return Transform().Position(); }
    void SetPosition(const Engine::Vector3& p) { Transform().SetPosition(p); }
    [[nodiscard]] Engine::Quaternion Rotation() const { return Transform().Rotation(); }
    void SetRotation(const Engine::Quaternion& q) { Transform().SetRotation(q); }

    // By exact run-time type (live components only).
    [[nodiscard]] bool Has(std::type_index type) const { return Get(type) != nullptr; }
    [[nodiscard]] Engine::Component* Get(std::type_index type) const;
    // By C++ type; derived types match.
    template <class T>
    [[nodiscard]] bool Has() const {
        return Get<T>() != nullptr;
    }
    template <class T>
    [[nodiscard]] T* Get() const {
        return GetSceneObject().GetComponent<T>();
    }

    // Adds a new T to the scene object, then raises EventComponentAdded(this, T).
    template <class T, class... A>
    T* Add(A&&... args) {
        T* component = GetSceneObject().AddComponent<T>(std::forward<A>(args)...);
        EventComponentAdded(this, std::type_index(typeid(T)));
        return component;
    }
    // Destroys the component (DestroyComponent), then raises EventComponentRemoved(this, its
    // run-time type). Null or a component of another object: nothing happens, null comes back.
    Engine::Component* Remove(Engine::Component* component);
    // Removes the first T; null when there is none.
    template <class T>
    T* Remove() {
        return static_cast<T*>(Remove(Get<T>()));
    }

    [[nodiscard]] bool IsAddedToEngine() const { return _isAddedToEngine; }
    void OnAddedToEngine();
    void OnRemovedFromEngine();

    static void DescribeFields(Engine::FieldTable<HoxEntity>&) {}

protected:
    // Destroys through the engine: gone for lookups at once, freed at the end of the frame.
    virtual void DestroyComponent(Engine::Component* component);
    void OnDestroy() override;

private:
    friend class HoxEngine;
    bool _isAddedToEngine = false;
    // The engine's component handlers, one pair per registration.
    std::vector<std::pair<Engine::SubscriptionId, Engine::SubscriptionId>> _engineSubscriptions;
};

}  // namespace Hoxmire
