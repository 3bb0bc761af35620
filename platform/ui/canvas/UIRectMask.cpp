/*
 * Finds the clip rectangle for an object by intersecting the bounds of the masks met on the way up
 * to the root.
 */
#include "platform/ui/canvas/UIRectMask.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/UIGeometry.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/RectTransform.h"

namespace Engine {

bool UIRectMask::ClipOf(const SceneObject& object, const Canvas& canvas, Rect& clip) {
    bool clipped = false;
    for (const Transform* t = &object.GetTransform(); t; t = t->Parent()) {
        const SceneObject& o = t->GetSceneObject();
        const auto* mask = o.GetComponent<UIRectMask>();
        const auto* rect = mask && mask->Enabled() ? o.GetComponent<RectTransform>() : nullptr;
        // An enabled mask without a RectTransform clips nothing.
        if (!rect) continue;
        const Rect r = UIGeometry::Bounds(canvas.LocalToCanvas(*t), rect->GetRect());
        // The first mask sets the clip, so the caller need not initialise it; later ones shrink
        // it.
        clip = clipped ? UIGeometry::Intersect(clip, r) : r;
        clipped = true;
    }
    return clipped;
}

}  // namespace Engine
