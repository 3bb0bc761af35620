/*
 * Gives the touchable rectangle in local space, from the enabled widget on the object or else from
 * the stored size.
 */
#include "platform/ui/widgets/UITouchArea.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/ui/widgets/UIWidget.h"

namespace Engine {

void UITouchArea::SetSize(float width, float height) {
    _width = std::max(0.0f, width);
    _height = std::max(0.0f, height);
}

UIWidget* UITouchArea::Widget() const {
    UIWidget* w = GetComponent<UIWidget>();
    return w && w->Enabled() ? w : nullptr;
}

Rect UITouchArea::LocalArea() const {
    if (const UIWidget* w = Widget()) return w->LocalRect();
    // Corner first, then size: 100 x 40 gives (-50, -20, 100, 40).
    return {-_width / 2, -_height / 2, _width, _height};
}

}  // namespace Engine
