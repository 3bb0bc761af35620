/*
 * Helpers that change one component of a transform or UI rectangle, and list or destroy an
 * object's children. The setters share one pattern: read the whole vector, replace one component
 * in the copy and write the vector back, which leaves the other components as they were.
 */
#include "utilities/TransformExtensions.h"

namespace Scorvale::Utilities {

// Works on the world position. Under a rotated or scaled parent this can change several local
// coordinates at once; SetLocalX sets the coordinate relative to the parent.
void TransformExtensions::SetX(Engine::Transform& t, float value) {
    Engine::Vector3 p = t.Position();
    p.x = value;
    t.SetPosition(p);
}
void TransformExtensions::SetY(Engine::Transform& t, float value) {
    Engine::Vector3 p = t.Position();
    p.y = value;
    t.SetPosition(p);
}
void TransformExtensions::SetZ(Engine::Transform& t, float value) {
    Engine::Vector3 p = t.Position();
    p.z = value;
    t.SetPosition(p);
}
void TransformExtensions::SetLocalX(Engine::Transform& t, float value) {
    Engine::Vector3 p = t.LocalPosition();
    p.x = value;
    t.SetLocalPosition(p);
}
void TransformExtensions::SetLocalY(Engine::Transform& t, float value) {
    Engine::Vector3 p = t.LocalPosition();
    p.y = value;
    t.SetLocalPosition(p);
}
void TransformExtensions::SetLocalZ(Engine::Transform& t, float value) {
    Engine::Vector3 p = t.LocalPosition();
    p.z = value;
    t.SetLocalPosition(p);
}
void TransformExtensions::SetLocalScale(Engine::Transform& t, float value) { t.SetLocalScale({value, value, value}); }
void TransformExtensions::SetLocalScaleX(Engine::Transform& t, float value) {
    Engine::Vector3 s = t.LocalScale();
    s.x = value;
    t.SetLocalScale(s);
}
void TransformExtensions::SetLocalScaleY(Engine::Transform& t, float value) {
    Engine::Vector3 s = t.LocalScale();
    s.y = value;
    t.SetLocalScale(s);
}
void TransformExtensions::SetLocalScaleZ(Engine::Transform& t, float value) {
    Engine::Vector3 s = t.LocalScale();
    s.z = value;
    t.SetLocalScale(s);
}

// GetAllChildren finishes its list before the first Destroy, so a child leaving the parent can't
// shift the indices and cause another to be skipped.
void TransformExtensions::DestroyChildren(Engine::Transform& parent) {
    for (Engine::SceneObject* child : GetAllChildren(parent)) Engine::Destroy(child);
}

// Lists direct children in index order, inactive ones included, and doesn't descend to
// grandchildren. The pointers are non-owning and must not be used after their objects are
// destroyed.
std::vector<Engine::SceneObject*> TransformExtensions::GetAllChildren(const Engine::Transform& parent) {
    std::vector<Engine::SceneObject*> children;
    for (int i = 0; i < parent.ChildCount(); ++i)
        if (Engine::Transform* child = parent.GetChild(i)) children.push_back(&child->GetSceneObject());
    return children;
}

void TransformExtensions::SetLeft(Engine::RectTransform& rect, float left) {
    Engine::Vector2 v = rect.OffsetMin();
    v.x = left;
    rect.SetOffsetMin(v);
}
void TransformExtensions::SetRight(Engine::RectTransform& rect, float right) {
    Engine::Vector2 v = rect.OffsetMax();
    // The upper-right corner's offset grows outwards, so an inset is stored negated: right = 20
    // becomes OffsetMax.x = -20 and moves the edge 20 units inwards. SetTop does the same on y,
    // while left and bottom belong to OffsetMin and keep their sign.
    v.x = -right;
    rect.SetOffsetMax(v);
}
void TransformExtensions::SetTop(Engine::RectTransform& rect, float top) {
    Engine::Vector2 v = rect.OffsetMax();
    v.y = -top;
    rect.SetOffsetMax(v);
}
void TransformExtensions::SetBottom(Engine::RectTransform& rect, float bottom) {
    Engine::Vector2 v = rect.OffsetMin();
    v.y = bottom;
    rect.SetOffsetMin(v);
}

}  // namespace Scorvale::Utilities
