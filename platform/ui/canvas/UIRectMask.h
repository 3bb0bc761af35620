#pragma once
// Clips a branch of the engine UI to a rectangle: while enabled, the graphics on its object and
// below draw only inside the object's RectTransform rectangle (its axis-aligned bounds), and a
// press outside that rectangle does not reach them. Masks nest: the clip is their overlap.
#include "platform/core/Component.h"
#include "platform/math/Rect.h"

namespace Engine {

class Canvas;
class SceneObject;

class UIRectMask : public Component {
public:
    // The overlap of the enabled masks on `object` and above it, in `canvas`'s layer space;
    // false when no mask applies.
    [[nodiscard]] static bool ClipOf(const SceneObject& object, const Canvas& canvas, Rect& clip);
};

}  // namespace Engine
