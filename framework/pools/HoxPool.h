#pragma once
// The framework's pools of reusable scene objects: a registry of named pools, one per template,
// each a stack of idle (inactive) instances. Taking an object activates it; returning it
// deactivates it and pushes it back, so the object returned last is handed out first. Pools live
// for the whole run. The game pools through its own asynchronous pools; these are offered to its
// code. Main thread only.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/math/EnumNames.h"
#include "framework/pools/HoxPoolPreset.h"
#include "framework/pools/HoxPoolable.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace Hoxmire {

class HoxPoolContainer {
public:
    // Makes the item's initialSize instances at once, idle. Instances are placed under aParent.
    explicit HoxPoolContainer(const HoxPoolPreset::Item& aSource, Engine::Transform* aParent = nullptr);
    HoxPoolContainer(const HoxPoolContainer&) = delete;
    HoxPoolContainer& operator=(const HoxPoolContainer&) = delete;

    std::string name;

    // A new instance (counted in GrowCount), owned by this pool but not yet idle; null with a
    // warning when the template lacks a HoxPoolable (the instance made stays in the scene).
    HoxPoolable* Populate();
    // Pushes an object as idle (deactivating it); null is refused with a warning.
    void Add(HoxPoolable* aPoolable);
    // The top idle object, activated; when none is idle a new one if the pool may grow (and the
    // capacity allows), else null. A grown object joins the stack when it is returned.
    HoxPoolable* Get();
    template <class T>
    T* Get() {
        HoxPoolable* poolable = Get();
        return poolable ? poolable->GetSceneObject().GetComponent<T>() : nullptr;
    }
    // Whether the top idle object has a T; an empty pool first makes one idle object, whatever its
    // growth rules.
    template <class T>
    bool Has() {
        HoxPoolable* top = Top();
        return top && top->GetSceneObject().GetComponent<T>() != nullptr;
    }

    // Instances made so far, the initial ones included.
    [[nodiscard]] int GrowCount() const { return _growCount; }
    // Idle objects in the stack.
    [[nodiscard]] int IdleCount() const { return _currentIndex + 1; }

private:
    HoxPoolable* Top();

    std::vector<Engine::Handle<HoxPoolable>> _objects;
    std::shared_ptr<const Engine::ObjectTemplate> _sampleTemplate;
    Engine::Handle<Engine::SceneObject> _parent;
    int _currentIndex = -1;
    bool _isGrow = false;
    bool _isLimitCapacity = false;
    int _maxCapacity = 0;
    int _growCount = 0;
};

class HoxPool {
public:
    HoxPool() = delete;

    // The holder under which new pools place their holders; null for the scene's root.
    static void SetParent(Engine::Transform* aParent);
    // A new pool for the item, with a holder object named after its template. A second pool of
    // the same name is made as well; lookups find the first.
    static void Add(const HoxPoolPreset::Item& aSource);

    // The first pool named aName hands out an object; null (with a warning when no pool has that
    // name) when it gives none.
    static Engine::SceneObject* Get(std::string_view aName);
    static Engine::SceneObject* Get(std::string_view aName, Engine::Vector3 aPosition);
    static Engine::SceneObject* Get(std::string_view aName, Engine::Vector3 aPosition, Engine::Quaternion aRotation);
    template <class T>
    static T* Get(std::string_view aName) {
        return Component<T>(Get(aName));
    }
    template <class T>
    static T* Get(std::string_view aName, Engine::Vector3 aPosition) {
        return Component<T>(Get(aName, aPosition));
    }
    template <class T>
    static T* Get(std::string_view aName, Engine::Vector3 aPosition, Engine::Quaternion aRotation) {
        return Component<T>(Get(aName, aPosition, aRotation));
    }

    // The enumeration value's name as the pool name.
    template <NamedEnum E, class... Placement>
    static Engine::SceneObject* Get(E aEnumName, Placement... placement) {
        return Get(std::string_view(EnumToText(aEnumName)), placement...);
    }
    template <class T, NamedEnum E, class... Placement>
    static T* Get(E aEnumName, Placement... placement) {
        return Component<T>(Get(std::string_view(EnumToText(aEnumName)), placement...));
    }

    static HoxPoolContainer* GetContainer(std::string_view aName);
    static std::vector<std::string> GetPoolNames();
    template <class T>
    static std::vector<std::string> GetPoolNames() {
        std::vector<std::string> names;
        for (const auto& pool : Pools())
            if (pool->template Has<T>()) names.push_back(pool->name);
        return names;
    }
    // One line per pool that has made an instance: "Pool `{0}` grew by {1}".
    static void DebugInfo();

    // Drops every pool (tests; a run keeps its pools to the end).
    static void Reset();

private:
    template <class T>
    static T* Component(Engine::SceneObject* object) {
        return object ? object->GetComponent<T>() : nullptr;
    }
    static std::vector<std::unique_ptr<HoxPoolContainer>>& Pools();
    static inline Engine::Handle<Engine::SceneObject> _parent;
};

}  // namespace Hoxmire
