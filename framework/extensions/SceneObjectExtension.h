#pragma once
// Lookups along a scene object's parent chain and among its children.
#include <string_view>
#include <vector>

#include "platform/core/SceneObject.h"

namespace Hoxmire {

class SceneObjectExtension {
public:
    SceneObjectExtension() = delete;

    // Activates and at once deactivates the object, so its components run their creation-time
    // start-up while the object ends inactive.
    static void AwakeAndDeactivate(Engine::SceneObject& go) {
        go.SetActive(true);
        go.SetActive(false);
    }
    // Whether an ancestor (not the object itself) carries the tag.
    static bool IsChildOfTag(const Engine::SceneObject& go, std::string_view tag) {
        for (const Engine::SceneObject* o = ParentOf(go); o; o = ParentOf(*o))
            if (o->Tag() == tag) return true;
        return false;
    }
    static bool HasOrIsChildOfTag(const Engine::SceneObject& go, std::string_view tag) {
        return go.Tag() == tag || IsChildOfTag(go, tag);
    }
    template <class T>
    static bool IsChildOfComponent(const Engine::SceneObject& go) {
        for (const Engine::SceneObject* o = ParentOf(go); o; o = ParentOf(*o))
            if (o->GetComponent<T>()) return true;
        return false;
    }
    template <class T>
    static bool HasOrIsChildOfComponent(const Engine::SceneObject& go) {
        return go.GetComponent<T>() != nullptr || IsChildOfComponent<T>(go);
    }
    // The first T on the object or an ancestor; objects not active in the hierarchy are skipped
    // unless includeInactive.
    template <class T>
    static T* GetComponentInParentExtended(const Engine::SceneObject& go, bool includeInactive = false) {
        for (const Engine::SceneObject* o = &go; o; o = ParentOf(*o)) {
            if (!includeInactive && !o->ActiveInHierarchy()) continue;
            if (T* found = o->GetComponent<T>()) return found;
        }
        return nullptr;
    }
    // The first T among the descendants, never the object's own.
    template <class T>
    static T* GetOnlyComponentInChildren(const Engine::SceneObject& go, bool includeInactive = false) {
        T* first = go.GetComponentInChildren<T>(includeInactive);
        if (first == nullptr) return nullptr;
        if (&first->GetSceneObject() != &go) return first;
        const std::vector<T*> all = go.GetComponentsInChildren<T>(includeInactive);
        return all.size() > 1 ? all[1] : nullptr;
    }
    // Every T of the object and its descendants, less the object's own first T.
    template <class T>
    static std::vector<T*> GetOnlyComponentsInChildren(const Engine::SceneObject& go, bool includeInactive = false) {
        std::vector<T*> all = go.GetComponentsInChildren<T>(includeInactive);
        if (all.empty()) return all;
        T* own = go.GetComponent<T>();
        if (own == nullptr) return all;
        for (auto it = all.begin(); it != all.end(); ++it)
            if (*it == own) {
                all.erase(it);
                break;
            }
        return all;
    }

private:
    static const Engine::SceneObject* ParentOf(const Engine::SceneObject& go) {
        const Engine::Transform* parent = go.GetTransform().Parent();
        return parent ? &parent->GetSceneObject() : nullptr;
    }
};

}  // namespace Hoxmire
