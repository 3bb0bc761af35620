#pragma once
// One-component writes on a transform: each reads the current vector, replaces one component and
// writes it back.
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

namespace Hoxmire {

class TransformExtension {
public:
    TransformExtension() = delete;

    // World position.
    static void SetX(Engine::Transform& t, float value) { t.SetPosition(With(t.Position(), 0, value)); }
    static void SetY(Engine::Transform& t, float value) { t.SetPosition(With(t.Position(), 1, value)); }
    static void SetZ(Engine::Transform& t, float value) { t.SetPosition(With(t.Position(), 2, value)); }
    static void SetLocalX(Engine::Transform& t, float value) { t.SetLocalPosition(With(t.LocalPosition(), 0, value)); }
    static void SetLocalY(Engine::Transform& t, float value) { t.SetLocalPosition(With(t.LocalPosition(), 1, value)); }
    static void SetLocalZ(Engine::Transform& t, float value) { t.SetLocalPosition(With(t.LocalPosition(), 2, value)); }
    static void SetLocalScale(Engine::Transform& t, float value) { t.SetLocalScale({value, value, value}); }
    static void SetLocalScaleX(Engine::Transform& t, float value) { t.SetLocalScale(With(t.LocalScale(), 0, value)); }
    static void SetLocalScaleY(Engine::Transform& t, float value) { t.SetLocalScale(With(t.LocalScale(), 1, value)); }
    static void SetLocalScaleZ(Engine::Transform& t, float value) { t.SetLocalScale(With(t.LocalScale(), 2, value)); }

private:
    static Engine::Vector3 With(Engine::Vector3 v, int axis, float value) {
        v[axis] = value;
        return v;
    }
};

}  // namespace Hoxmire
