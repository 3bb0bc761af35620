#pragma once
// Instantiation: new object trees from templates, or clones of live ones.
//
// The new tree is built dormant and then woken in one batch, so its components' Awake and
// OnEnable run in execution order before Instantiate returns. A tree whose root is inactive runs
// no creation callback until it is activated. The new root is named "<name>(Clone)" and becomes a
// root of the active scene when no parent is given.
#include <type_traits>

#include "platform/content/ObjectTemplate.h"
#include "platform/math/Quaternion.h"
#include "platform/core/SceneObject.h"
#include "platform/math/Vector3.h"

namespace Engine {

// From a template; the root keeps the template's local placement under parent. nullptr with a
// logged error if the tree cannot be built (a data asset it names has gone missing).
SceneObject* Instantiate(const ObjectTemplate& original, Transform* parent = nullptr);
// The root placed at a world position and rotation.
SceneObject* Instantiate(const ObjectTemplate& original, const Vector3& position, const Quaternion& rotation,
                         Transform* parent = nullptr);

// A clone of a live object tree: objects with their names, tags, layers, active flags and local
// placements, and components with their enabled flags and the fields of their member tables.
// References to objects and components inside the tree point at the clones; references outside
// stay as they were. A component whose class is not registered in the TypeRegistry cannot be
// cloned: it is left out with a logged error. Destroyed parts are not cloned.
// worldPositionStays: the clone keeps the original's world placement under the new parent;
// otherwise it takes the original's local placement as its local placement there.
SceneObject* Instantiate(SceneObject* original, Transform* parent = nullptr, bool worldPositionStays = false);
SceneObject* Instantiate(SceneObject* original, const Vector3& position, const Quaternion& rotation,
                         Transform* parent = nullptr);

namespace Detail {
// Clones the tree of component's object; returns the clone of component (nullptr on failure).
Component* InstantiateFor(Component* component, Transform* parent, bool worldPositionStays);
}  // namespace Detail

// Clones the object that carries component and returns the clone's matching component.
template <class T>
    requires std::is_base_of_v<Component, T>
T* Instantiate(T* component, Transform* parent = nullptr, bool worldPositionStays = false) {
    return dynamic_cast<T*>(Detail::InstantiateFor(component, parent, worldPositionStays));
}

}  // namespace Engine
