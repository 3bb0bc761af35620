/*
 * Gives a graphic its rectangle, its canvas and its effective alpha, looked up from the object and
 * its parents at each call.
 */
#include "platform/ui/canvas/UIGraphic.h"

#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/canvas/RectTransform.h"
#include "platform/core/SceneObject.h"

namespace Engine {

RectTransform* UIGraphic::GetRectTransform() const { return GetComponent<RectTransform>(); }

Rect UIGraphic::LocalRect() const {
    const RectTransform* rt = GetRectTransform();
    return rt ? rt->GetRect() : Rect{};
}

Canvas* UIGraphic::GetCanvas() const {
    Canvas* outer = nullptr;
    // The walk goes on to the root after a match, so the last canvas found, the outermost, wins.
    for (const Transform* t = &GetTransform(); t; t = t->Parent())
        if (auto* c = t->GetSceneObject().GetComponent<Canvas>()) outer = c;
    return outer;
}

float UIGraphic::FinalAlpha() const { return _color.a * CanvasGroup::GroupAlpha(GetSceneObject()); }

}  // namespace Engine
