/*
 * Creates scene objects, works out whether they are active, and tears them down with their
 * components. A parent's transform owns its children and a scene owns its roots, both through
 * unique_ptr lists, so the raw pointers handed out are borrowed. SetActive and AddComponent pass
 * components to Runtime only when the object and all its ancestors are active and not dormant.
 * Destruction has two stages: callbacks run and everything is marked dead at once, while the
 * memory goes to FreeLater.
 */
#include "platform/core/SceneObject.h"

#include <algorithm>

#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneState.h"

namespace Engine {

namespace {
// Components of the subtree in pre-order (object by object, each in its own order).
void CollectComponents(SceneObject& root, bool includeInactive, std::vector<Component*>& out) {
    root.VisitPreOrder(includeInactive, [&](const SceneObject& o) {
        for (const auto& c : o.Components())
            if (c->IsAlive()) out.push_back(c.get());
        return true;
    });
}
}  // namespace

SceneObject::SceneObject() = default;
SceneObject::~SceneObject() = default;

SceneObject* SceneObject::Create(std::string name) { return Create(std::move(name), nullptr); }

SceneObject* SceneObject::Create(std::string name, Transform* parent) {
    auto owned = std::unique_ptr<SceneObject>(new SceneObject());
    SceneObject* object = owned.get();
    object->_name = std::move(name);
    if (parent) {
        SceneObject& p = parent->GetSceneObject();
        // The child takes its parent's scene, so a subtree agrees on GetScene.
        object->_scene = p._scene;
        object->_transform._parent = &p;
        p._transform._children.push_back(std::move(owned));
    } else {
        // Without a parent there must be an active scene, whose root list takes ownership.
        Scene* scene = Runtime::Current().Scenes().active;
        object->_scene = scene;
        scene->_roots.push_back(std::move(owned));
    }
    return object;
}

void SceneObject::Reserve(std::size_t components, std::size_t children) {
    _components.reserve(components);
    _transform._children.reserve(children);
}

// Looks at ancestors only; ActiveInHierarchy checks the object's own flags. An object switched on
// under an inactive grandparent is therefore still inactive.
bool SceneObject::ParentChainActive() const {
    for (const SceneObject* o = _transform._parent; o; o = o->_transform._parent)
        if (!o->_activeSelf || o->_dormant) return false;
    return true;
}

bool SceneObject::ActiveInHierarchy() const {
    return IsAlive() && _activeSelf && !_dormant && ParentChainActive();
}

Scene* SceneObject::GetScene() const { return _scene; }

void SceneObject::SetActive(bool active) {
    if (!IsAlive() || _activeSelf == active) return;
    Runtime& rt = Runtime::Current();
    if (!active) {
        std::vector<Component*> affected;
        // Collected before the flag flips, because the walk skips inactive objects and would find
        // nothing afterwards.
        if (ActiveInHierarchy()) CollectComponents(*this, false, affected);
        _activeSelf = false;
        rt.DeactivateComponents(affected);
        return;
    }
    _activeSelf = true;
    // Under an inactive or dormant ancestor only the flag changes, and the components wait for
    // that ancestor.
    if (!ActiveInHierarchy()) return;
    std::vector<Component*> affected;
    // Descendants that are switched off themselves stay out of the list.
    CollectComponents(*this, false, affected);
    rt.ActivateComponents(std::move(affected));
}

Component* SceneObject::AddComponent(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->_object = this;
    Runtime& rt = Runtime::Current();
    rt.RegisterNewComponent(c);
    _components.push_back(std::move(component));
    // Runs after the component is in the list, so its own callbacks can find it through
    // GetComponent. On an inactive object activation waits for SetActive.
    if (ActiveInHierarchy()) rt.ActivateComponents({c});
    return c;
}

void Destroy(SceneObject* object) {
    if (object && object->IsAlive()) Runtime::Current().DestroyObject(object);
}
void Destroy(Component* component) {
    if (component && component->IsAlive()) Runtime::Current().DestroyComponent(component);
}
void Destroy(SceneObject* object, float delaySeconds) {
    if (!object || !object->IsAlive()) return;
    // A zero or negative delay destroys right away.
    if (delaySeconds <= 0) {
        Destroy(object);
        return;
    }
    Runtime::Current().DestroyAfter(object, delaySeconds);
}

// Hands ownership to the caller, or returns null if the owner's list does not hold the object. The
// parent and scene pointers must still name the current owner.
std::unique_ptr<SceneObject> Runtime::DetachFromOwner(SceneObject* object) {
    auto take = [object](std::vector<std::unique_ptr<SceneObject>>& list) -> std::unique_ptr<SceneObject> {
        for (auto it = list.begin(); it != list.end(); ++it)
            if (it->get() == object) {
                // Moved out before the erase, which would otherwise delete the object.
                auto owned = std::move(*it);
                list.erase(it);
                return owned;
            }
        return nullptr;
    };
    Transform& t = object->GetTransform();
    if (SceneObject* parent = t._parent) return take(parent->_transform._children);
    if (Scene* scene = object->GetScene()) return take(scene->_roots);
    return nullptr;
}

void Runtime::DestroyObject(SceneObject* object) {
    if (!object->IsAlive()) return;
    std::vector<Component*> all;
    // Includes inactive objects, since their components must be destroyed too.
    CollectComponents(*object, true, all);
    std::vector<Component*> enabled;
    for (Component* c : all)
        if (c->_onEnabled) enabled.push_back(c);
    DeactivateComponents(enabled);
    for (Component* c : all) {
        // Set before OnDestroy runs, so a callback that destroys the same component again does not
        // trigger a second OnDestroy.
        if (c->_destroyed) continue;
        c->_destroyed = true;
        StopRoutinesOf(c);
        // A component that never awoke gets no OnDestroy.
        if (c->_awoken) Guard("OnDestroy", [c] { c->OnDestroy(); });
    }
    std::vector<SceneObject*> objects;
    // Gathered before anything is marked, because VisitPreOrder skips dead objects and their
    // subtrees.
    object->VisitPreOrder(true, [&](const SceneObject& o) {
        objects.push_back(const_cast<SceneObject*>(&o));
        return true;
    });
    for (Component* c : all) {
        c->MarkDestroyed();
        // Re-enabled by a disable or destroy callback: out of the frame's lists before it is freed.
        if (c->_onEnabled) LeavePhases(c);
    }
    for (SceneObject* o : objects) o->MarkDestroyed();
    _sweepPending = true;
    if (auto owned = DetachFromOwner(object)) FreeLater(std::move(owned));
}

void Runtime::DestroyComponent(Component* component) {
    if (!component->IsAlive() || component->_destroyed) return;
    // Guards against re-entry: a disable or destroy callback that destroys this component again
    // returns at the check above.
    component->_destroyed = true;
    if (component->_onEnabled) DeactivateComponents({component});
    StopRoutinesOf(component);
    if (component->_awoken) Guard("OnDestroy", [component] { component->OnDestroy(); });
    // Marked only after OnDestroy, so the component still counts as alive inside its own callback.
    component->MarkDestroyed();
    if (component->_onEnabled) LeavePhases(component);
    _sweepPending = true;
    auto& list = component->_object->_components;
    for (auto it = list.begin(); it != list.end(); ++it)
        if (it->get() == component) {
            auto owned = std::move(*it);
            list.erase(it);
            FreeLater(std::move(owned));
            return;
        }
}

}  // namespace Engine
