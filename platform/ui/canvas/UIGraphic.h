#pragma once
// Base of what the engine UI draws (UIImage, UIText): a colour, the raycast-target flag, and the
// rectangle of the RectTransform on the same object (a zero rectangle without one).
#include "platform/math/Color.h"
#include "platform/core/Component.h"
#include "platform/content/FieldTable.h"
#include "platform/math/Rect.h"
#include "platform/ui/UIDrawItem.h"

namespace Engine {

class Canvas;
class RectTransform;

class UIGraphic : public Component {
public:
    [[nodiscard]] Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    // Whether the graphic catches the pointer (and hides what is below it from the pointer).
    [[nodiscard]] bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool on) { _raycastTarget = on; }

    [[nodiscard]] RectTransform* GetRectTransform() const;
    [[nodiscard]] Rect LocalRect() const;
    // The outermost canvas on this object or above (a canvas inside a canvas is laid out, drawn
    // and hit as part of the outer one), or nullptr.
    [[nodiscard]] Canvas* GetCanvas() const;
    // Colour alpha x canvas groups.
    [[nodiscard]] float FinalAlpha() const;

    // The kind-specific part of a draw item (the canvas has placed the rectangle and the final
    // colour); `localPixels` is the screen pixels one local unit spans. False: nothing to draw.
    virtual bool FillDrawItem(UIDrawItem& item, float localPixels) const = 0;

    static void DescribeFields(FieldTable<UIGraphic>& t) {
        t.Field("color", &UIGraphic::_color).Field("raycastTarget", &UIGraphic::_raycastTarget);
    }

private:
    Color _color = Color::White();
    bool _raycastTarget = true;
};

}  // namespace Engine
