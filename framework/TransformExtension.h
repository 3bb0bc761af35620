/*
 * Static helpers that change a single axis of a transform's world position, local position or
 * local scale, while the other two axes keep the values just read. Nothing is stored between
 * calls, so setting two axes takes two separate round trips through the transform.
 */
#pragma once
// One-component writes on a transform: each reads the current vector, replaces one component and
// writes it back.
#include "platform/SceneObject.h"
#include "platform/Transform.h"

namespace Hoxmire {

class TransformExtension {
public:
    TransformExtension() = delete;

    // World position.
    static void SetX(Engine::Transform& transform, float value) {
        // p is a copy, so changing it has no effect on the transform until SetPosition hands it
        // back.
        auto p = transform.Position();
        p.x = value;
        transform.SetPosition(p);
    }
    static void SetY(Engine::Transform& transform, float value) {
        auto p = transform.Position();
        p.y = value;
        transform.SetPosition(p);
    }
    static void SetZ(Engine::Transform& transform, float value) {
        auto p = transform.Position();
        p.z = value;
        transform.SetPosition(p);
    }
    // Measured in the parent's space: under an unrotated, unscaled parent at x = 10, a value of 2
    // puts the object at world x = 12.
    static void SetLocalX(Engine::Transform& transform, float value) {
        auto p = transform.LocalPosition();
        p.x = value;
        transform.SetLocalPosition(p);
    }
    static void SetLocalY(Engine::Transform& transform, float value) {
        auto p = transform.LocalPosition();
        p.y = value;
        transform.SetLocalPosition(p);
    }
    static void SetLocalZ(Engine::Transform& transform, float value) {
        auto p = transform.LocalPosition();
        p.z = value;
        transform.SetLocalPosition(p);
    }
    // Replaces all three axes without reading the old scale, so (1, 2, 1) becomes (3, 3, 3) for a
    // value of 3.
    static void SetLocalScale(Engine::Transform& transform, float value) { transform.SetLocalScale({value, value, value}); }
    static void SetLocalScaleX(Engine::Transform& transform, float value) {
        auto s = transform.LocalScale();
        s.x = value;
        transform.SetLocalScale(s);
    }
    static void SetLocalScaleY(Engine::Transform& transform, float value) {
        auto s = transform.LocalScale();
        s.y = value;
        transform.SetLocalScale(s);
    }
    static void SetLocalScaleZ(Engine::Transform& transform, float value) {
        auto s = transform.LocalScale();
        s.z = value;
        transform.SetLocalScale(s);
    }
};

}  // namespace Hoxmire
