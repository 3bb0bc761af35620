#pragma once
#include <vector>

#include "framework/extensions/SceneObjectExtension.h"
#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"

namespace Hoxmire {

// The SceneObjectExtension lookups on a component's scene object, and copies of a component.
class ComponentExtension {
public:
    ComponentExtension() = delete;

    enum class CopyMode { AddIfMissing, Add };

    // Copies every field of aOriginal's member table onto a component of aTo: with AddIfMissing the
    // target's own component of aOriginal's type when it has one, otherwise (and with Add) a new
    // one of that type. References keep pointing where the original's do. With
    // aRemoveOriginalComponent the original is destroyed afterwards. Null with an error for a type
    // that is not registered with the content types (its fields are not known).
    template <class T>
    static T* CopyTo(T* aOriginal, Engine::SceneObject& aTo, CopyMode aCopyMode = CopyMode::AddIfMissing,
                     bool aRemoveOriginalComponent = false) {
        return dynamic_cast<T*>(CopyComponent(aOriginal, aTo, aCopyMode, aRemoveOriginalComponent));
    }
    static Engine::Component* CopyComponent(Engine::Component* aOriginal, Engine::SceneObject& aTo, CopyMode aCopyMode,
                                            bool aRemoveOriginalComponent);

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
