#pragma once
// One-component placement shortcuts, child clean-up and layout-rectangle edges.
#include <vector>

#include "platform/ui/canvas/RectTransform.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

namespace Scorvale::Utilities {

class TransformExtensions {
public:
    TransformExtensions() = delete;

    // One component of the world position.
    static void SetX(Engine::Transform& t, float value);
    static void SetY(Engine::Transform& t, float value);
    static void SetZ(Engine::Transform& t, float value);
    // One component of the local position (SetLocalZ keeps balls in their plane).
    static void SetLocalX(Engine::Transform& t, float value);
    static void SetLocalY(Engine::Transform& t, float value);
    static void SetLocalZ(Engine::Transform& t, float value);
    // Uniform local scale, or one component of it.
    static void SetLocalScale(Engine::Transform& t, float value);
    static void SetLocalScaleX(Engine::Transform& t, float value);
    static void SetLocalScaleY(Engine::Transform& t, float value);
    static void SetLocalScaleZ(Engine::Transform& t, float value);

    // Destroys the objects of every direct child now (Engine::Destroy marks at once).
    static void DestroyChildren(Engine::Transform& parent);
    static void DestroyChildrenImmediate(Engine::Transform& parent) { DestroyChildren(parent); }
    // The objects of the direct children, in order.
    static std::vector<Engine::SceneObject*> GetAllChildren(const Engine::Transform& parent);

    // Layout edges: lower-left offset x = left; upper-right offset x = -right; upper-right
    // offset y = -top; lower-left offset y = bottom.
    static void SetLeft(Engine::RectTransform& rect, float left);
    static void SetRight(Engine::RectTransform& rect, float right);
    static void SetTop(Engine::RectTransform& rect, float top);
    static void SetBottom(Engine::RectTransform& rect, float bottom);
};

}  // namespace Scorvale::Utilities
