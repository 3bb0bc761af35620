#pragma once
#include <vector>

#include "framework/extensions/SceneObjectExtension.h"
#include "platform/core/Component.h"

namespace Hoxmire {

// The SceneObjectExtension lookups on a component's scene object.
class ComponentExtension {
public:
    ComponentExtension() = delete;

    template <class T>
    static T* GetComponentInParentExtended(const Engine::Component& component, bool includeInactive = false) {
        return SceneObjectExtension::GetComponentInParentExtended<T>(component.GetSceneObject(), includeInactive);
    }
    template <class T>
    static T* GetOnlyComponentInChildren(const Engine::Component& component, bool includeInactive = false) {
        return SceneObjectExtension::GetOnlyComponentInChildren<T>(component.GetSceneObject(), includeInactive);
    }
    template <class T>
    static std::vector<T*> GetOnlyComponentsInChildren(const Engine::Component& component, bool includeInactive = false) {
        return SceneObjectExtension::GetOnlyComponentsInChildren<T>(component.GetSceneObject(), includeInactive);
    }
};

}  // namespace Hoxmire
