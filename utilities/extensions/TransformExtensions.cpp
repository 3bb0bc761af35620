/*
 * Offers placement setters, child handling and layout-edge setters for transforms. The
 * single-component setters forward to the framework, while the child and edge functions do their
 * work here against the engine's transform types.
 */
#include "utilities/extensions/TransformExtensions.h"

#include "framework/extensions/TransformExtension.h"

namespace Scorvale::Utilities {

// These setters add nothing of their own, so a change in the framework class of the same purpose
// shows up here directly. The namespace is spelled out because that class has a nearly identical
// name.
void TransformExtensions::SetX(Engine::Transform& t, float value) { Hoxmire::TransformExtension::SetX(t, value); }
void TransformExtensions::SetY(Engine::Transform& t, float value) { Hoxmire::TransformExtension::SetY(t, value); }
void TransformExtensions::SetZ(Engine::Transform& t, float value) { Hoxmire::TransformExtension::SetZ(t, value); }
void TransformExtensions::SetLocalX(Engine::Transform& t, float value) { Hoxmire::TransformExtension::SetLocalX(t, value); }
void TransformExtensions::SetLocalY(Engine::Transform& t, float value) { Hoxmire::TransformExtension::SetLocalY(t, value); }
void TransformExtensions::SetLocalZ(Engine::Transform& t, float value) { Hoxmire::TransformExtension::SetLocalZ(t, value); }
void TransformExtensions::SetLocalScale(Engine::Transform& t, float value) { Hoxmire::TransformExtension::SetLocalScale(t, value); }
void TransformExtensions::SetLocalScaleX(Engine::Transform& t, float value) { Hoxmire::TransformExtension::SetLocalScaleX(t, value); }
void TransformExtensions::SetLocalScaleY(Engine::Transform& t, float value) { Hoxmire::TransformExtension::SetLocalScaleY(t, value); }
void TransformExtensions::SetLocalScaleZ(Engine::Transform& t, float value) { Hoxmire::TransformExtension::SetLocalScaleZ(t, value); }

void TransformExtensions::DestroyChildren(Engine::Transform& parent) {
    // The loop runs over a list collected beforehand, so destroying a child cannot shift the
    // indices still to be visited.
    for (Engine::SceneObject* child : GetAllChildren(parent)) Engine::Destroy(child);
}

std::vector<Engine::SceneObject*> TransformExtensions::GetAllChildren(const Engine::Transform& parent) {
    std::vector<Engine::SceneObject*> children;
    // Empty child slots are skipped, so the list can be shorter than ChildCount. The pointers do
    // not own their objects and should not be kept beyond the objects' lifetime.
    for (int i = 0; i < parent.ChildCount(); ++i)
        if (Engine::Transform* child = parent.GetChild(i)) children.push_back(&child->GetSceneObject());
    return children;
}

void TransformExtensions::SetLeft(Engine::RectTransform& rect, float left) {
    // The offset is read, changed in one component and written back, which keeps the bottom edge
    // as it was. The other edge setters work the same way.
    Engine::Vector2 v = rect.OffsetMin();
    v.x = left;
    rect.SetOffsetMin(v);
}
void TransformExtensions::SetRight(Engine::RectTransform& rect, float right) {
    Engine::Vector2 v = rect.OffsetMax();
    // The sign flips because the upper-right offset grows outwards, while the argument is an
    // inset: right = 10 stores -10 and pulls the edge 10 inwards.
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
