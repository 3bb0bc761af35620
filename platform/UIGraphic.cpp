/*
 * Works out a UI graphic's rectangle, canvas and final alpha from the components around it in the
 * hierarchy.
 */
#include "platform/UIGraphic.h"

#include "platform/Canvas.h"
#include "platform/CanvasGroup.h"
#include "platform/RectTransform.h"
#include "platform/SceneObject.h"

namespace Engine {

RectTransform* UIGraphic::GetRectTransform() const { return GetComponent<RectTransform>(); }

Rect UIGraphic::LocalRect() const {
    const RectTransform* rt = GetRectTransform();
    return rt ? rt->GetRect() : Rect{};
}

Canvas* UIGraphic::GetCanvas() const {
    // Overwritten at each canvas on the climb to the root, so the outermost one wins; null when
    // there is none.
    Canvas* outer = nullptr;
    for (const Transform* t = &GetTransform(); t; t = t->Parent())
        if (auto* c = t->GetSceneObject().GetComponent<Canvas>()) outer = c;
    return outer;
}

float UIGraphic::FinalAlpha() const { return _color.a * CanvasGroup::GroupAlpha(GetSceneObject()); }

}  // namespace Engine
