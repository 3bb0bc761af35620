/*
 * Works out world placement by walking up the parent chain on each read, and turns world-space
 * writes into local values by undoing the parent's part. Each object is owned by a list of
 * unique_ptr: its parent's _children, or its scene's _roots when it has no parent. Reordering and
 * reparenting therefore move ownership within or between those lists, then raise the counters that
 * readers poll. SetParent joins all of this and ends by switching components on or off when the
 * move changed whether the object is active.
 */
#include "platform/core/Transform.h"

#include <algorithm>

#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SceneState.h"

namespace Engine {

Transform* Transform::Parent() const { return _parent ? &_parent->GetTransform() : nullptr; }

Matrix4x4 Transform::LocalToWorldMatrix() const {
    Matrix4x4 local = Matrix4x4::TRS(_localPosition, _localRotation, _localScale);
    if (!_parent) return local;
    return _parent->GetTransform().LocalToWorldMatrix() * local;
}

Vector3 Transform::Position() const {
    if (!_parent) return _localPosition;
    return _parent->GetTransform().TransformPoint(_localPosition);
}

// Only the parents' chain is inverted, so the object's own rotation and scale play no part and the
// result holds whatever they are.
void Transform::SetPosition(const Vector3& p) {
    _localPosition = _parent ? _parent->GetTransform().InverseTransformPoint(p) : p;
    Touch();
}

Quaternion Transform::Rotation() const {
    if (!_parent) return _localRotation;
    return _parent->GetTransform().Rotation() * _localRotation;
}

void Transform::SetRotation(const Quaternion& q) {
    // From world = parent * local follows local = inverse(parent) * world; quaternion products do
    // not commute, so the order matters.
    _localRotation = _parent ? Quaternion::Inverse(_parent->GetTransform().Rotation()) * q : q;
    Touch();
}

Vector3 Transform::LossyScale() const {
    if (!_parent) return _localScale;
    return Vector3::Scale(_parent->GetTransform().LossyScale(), _localScale);
}

void Transform::LookAt(const Vector3& worldTarget, const Vector3& up) {
    const Vector3 dir = worldTarget - Position();
    // A target at, or within about a millionth of a unit of, the position gives no usable
    // direction, so the rotation stays as it was.
    if (dir.SqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(dir, up));
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) return nullptr;
    return &_children[static_cast<std::size_t>(index)]->GetTransform();
}

// Matches one name per level and recurses on the rest: "arm/hand" looks for a child "arm", then
// for "hand" below it. When siblings share a name, a failed search under one goes on to the next.
Transform* Transform::Find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (const auto& child : _children) {
        if (!child->IsAlive() || child->Name() != head) continue;
        if (slash == std::string_view::npos) return &child->GetTransform();
        if (Transform* t = child->GetTransform().Find(path.substr(slash + 1))) return t;
    }
    return nullptr;
}

int Transform::SiblingIndex() const {
    const auto& list = _parent ? _parent->GetTransform()._children : _owner->GetScene()->_roots;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == _owner) return static_cast<int>(i);
    return -1;
}

// The index is the final place, counted after the object is taken out: moving A to 2 in A, B, C, D
// gives B, C, A, D.
void Transform::SetSiblingIndex(int index) {
    auto& list = _parent ? _parent->GetTransform()._children : _owner->GetScene()->_roots;
    const int current = SiblingIndex();
    if (current < 0) return;
    auto owned = std::move(list[static_cast<std::size_t>(current)]);
    list.erase(list.begin() + current);
    // Clamping after the erase makes the list size a valid place, the end, which is how
    // SetAsLastSibling can pass INT32_MAX.
    const int clamped = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + clamped, std::move(owned));
    ++s_orderGeneration;
}

// A transform counts as a child of itself, so SetParent also refuses to put an object under
// itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->Parent())
        if (t == &ancestor) return true;
    return false;
}

Transform& Transform::Root() {
    Transform* t = this;
    while (t->Parent()) t = t->Parent();
    return *t;
}

namespace {
void SetSceneRecursive(SceneObject& o, Scene* scene) {
    o.VisitPreOrder(true, [scene](const SceneObject& x) {
        Runtime::SetObjectScene(const_cast<SceneObject&>(x), scene);
        return true;
    });
}
}  // namespace

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == Parent()) return;
    if (parent && parent->IsChildOf(*this)) return;  // would make a cycle
    // World values must be read before the detach, while the old parent chain still defines them.
    const Vector3 worldPos = Position();
    const Quaternion worldRot = Rotation();
    const Vector3 worldScale = LossyScale();
    const bool wasActive = _owner->ActiveInHierarchy();
    // Listed while the object is still active in its old place, for DeactivateComponents in case
    // the new place is inactive.
    std::vector<Component*> before;
    if (wasActive) {
        _owner->VisitPreOrder(false, [&](const SceneObject& o) {
            for (const auto& c : o.Components())
                if (c->IsAlive()) before.push_back(c.get());
            return true;
        });
    }

    auto owned = Runtime::DetachFromOwner(_owner);
    if (!owned) return;
    Scene* scene = nullptr;
    if (parent) {
        _parent = &parent->GetSceneObject();
        scene = _parent->GetScene();
        parent->_children.push_back(std::move(owned));
    } else {
        scene = _owner->GetScene();
        // A root has to sit in some scene's list, so an object without a scene joins the active
        // one.
        if (!scene) scene = Runtime::Current().Scenes().active;
        _parent = nullptr;
        scene->_roots.push_back(std::move(owned));
    }
    // The new parent may belong to another scene, and the objects below the moved one must follow
    // it there.
    SetSceneRecursive(*_owner, scene);
    Touch();  // the parent chain changed
    ++s_hierarchyGeneration;
    ++s_orderGeneration;

    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        const Vector3 parentScale = parent ? parent->LossyScale() : Vector3::One();
        // World scale 6 under a parent scale of 2 gives local 3; on an axis where the parent scale
        // is 0 the world value is kept, avoiding a division by zero.
        auto safeDiv = [](float a, float b) { return b == 0 ? a : a / b; };
        _localScale = {safeDiv(worldScale.x, parentScale.x), safeDiv(worldScale.y, parentScale.y),
                       safeDiv(worldScale.z, parentScale.z)};
        Touch();
    }

    const bool nowActive = _owner->ActiveInHierarchy();
    Runtime& rt = Runtime::Current();
    if (wasActive && !nowActive) {
        rt.DeactivateComponents(before);
    } else if (!wasActive && nowActive) {
        std::vector<Component*> after;
        _owner->VisitPreOrder(false, [&](const SceneObject& o) {
            for (const auto& c : o.Components())
                if (c->IsAlive()) after.push_back(c.get());
            return true;
        });
        rt.ActivateComponents(std::move(after));
    }
}

}  // namespace Engine
