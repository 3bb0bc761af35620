#pragma once
// Scene objects: named, tagged, layered nodes of a scene that carry components.
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Transform.h"

namespace Engine {

class Scene;

namespace Detail {
// The component as a T, or nullptr. Most lookups ask for the component's own class, and that
// answer (or, for a final class, any answer) needs no walk of the class hierarchy.
template <class T>
T* ComponentAs(Component* c) {
    if constexpr (std::is_base_of_v<Component, T>) {
        const std::type_info& type = typeid(*c);
        if (&type == &typeid(T)) return static_cast<T*>(c);
        if constexpr (std::is_final_v<T>) return type == typeid(T) ? static_cast<T*>(c) : nullptr;
    }
    return dynamic_cast<T*>(c);
}
}  // namespace Detail

class SceneObject final : public EngineObject {
public:
    // Creates an active root object in the active scene.
    static SceneObject* Create(std::string name = "New Object");
    // Creates an active object under a parent (or a root of the active scene for nullptr).
    static SceneObject* Create(std::string name, Transform* parent);

    ~SceneObject() override;

    [[nodiscard]] const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    [[nodiscard]] const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    [[nodiscard]] bool CompareTag(std::string_view tag) const { return _tag == tag; }
    // Physics layer, 0 to 31.
    [[nodiscard]] int Layer() const { return _layer; }
    void SetLayer(int layer) {
        if (layer != _layer) ++s_layerGeneration;
        _layer = layer;
    }
    // Changes whenever any object's layer changes, so a system may skip looking at layers.
    [[nodiscard]] static std::uint64_t LayerGeneration() { return s_layerGeneration; }

    [[nodiscard]] bool ActiveSelf() const { return _activeSelf; }
    [[nodiscard]] bool ActiveInHierarchy() const;
    // Activating runs the creation and enable callbacks of what becomes active, synchronously.
    void SetActive(bool active);

    [[nodiscard]] Transform& GetTransform() { return _transform; }
    [[nodiscard]] const Transform& GetTransform() const { return _transform; }
    [[nodiscard]] Scene* GetScene() const;

    template <class T, class... A>
    T* AddComponent(A&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        return static_cast<T*>(AddComponent(std::make_unique<T>(std::forward<A>(args)...)));
    }
    Component* AddComponent(std::unique_ptr<Component> component);

    [[nodiscard]] const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }
    // Room for this many components and children, for a builder that knows its counts (a clone,
    // a template), so that adding them does not regrow the lists one step at a time.
    void Reserve(std::size_t components, std::size_t children);

    // Lookups see live components only; derived types match.
    template <class T>
    T* GetComponent() const {
        for (const auto& c : _components)
            if (auto* t = Detail::ComponentAs<T>(c.get()); t && c->IsAlive()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : _components)
            if (auto* t = Detail::ComponentAs<T>(c.get()); t && c->IsAlive()) out.push_back(t);
        return out;
    }
    // Pre-order over this object and its descendants; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitPreOrder(includeInactive, [&](const SceneObject& o) {
            found = o.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        VisitPreOrder(includeInactive, [&](const SceneObject& o) {
            for (T* t : o.GetComponents<T>()) out.push_back(t);
            return true;
        });
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const SceneObject* o = this; o; o = o->_transform._parent)
            if (T* t = o->GetComponent<T>()) return t;
        return nullptr;
    }

    // Calls visit(object) in pre-order until it returns false.
    template <class F>
    bool VisitPreOrder(bool includeInactive, F&& visit) const {
        if (!IsAlive() || (!includeInactive && !ActiveInHierarchy())) return true;
        if (!visit(*this)) return false;
        for (const auto& child : _transform._children)
            if (!child->VisitPreOrder(includeInactive, visit)) return false;
        return true;
    }

private:
    friend class Runtime;
    friend class Transform;
    friend class Scene;
    SceneObject();
    bool ParentChainActive() const;

    std::string _name;
    std::string _tag = "Untagged";
    int _layer = 0;
    inline static std::uint64_t s_layerGeneration = 0;
    bool _activeSelf = true;
    // An object being built (by a loader or a clone) is dormant: inactive until it is placed, so
    // its components are created in one batch in execution order.
    bool _dormant = false;
    Scene* _scene = nullptr;
    Transform _transform{*this};
    std::vector<std::unique_ptr<Component>> _components;
};

// Destroy marks the object (or component) at once: no more callbacks, handles read null. The
// disable and destroy callbacks run now; the memory is freed at the end of the frame.
void Destroy(SceneObject* object);
void Destroy(Component* component);
// Destroys after a delay in scaled time.
void Destroy(SceneObject* object, float delaySeconds);

template <class T>
T* Component::GetComponent() const {
    return _object->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return _object->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return _object->GetComponentInParent<T>();
}

}  // namespace Engine
