#pragma once
// Makes a toolkit object touchable: pointer hits on its area deliver hover, press, drag and
// click messages (IUIEventReceiver) to the components of its object. The area is the
// rectangle of the widget on the same object when there is one, otherwise Width x Height
// centred on the object.
#include "platform/core/Component.h"
#include "platform/content/FieldTable.h"
#include "platform/math/Rect.h"

namespace Engine {

class UIWidget;

class UITouchArea : public Component {
public:
    [[nodiscard]] float Width() const { return _width; }
    [[nodiscard]] float Height() const { return _height; }
    void SetSize(float width, float height);

    // Whether a press on this area still counts for the game under it (an invisible area over
    // the whole screen that only watches touches); a press on any other area is the UI's alone.
    [[nodiscard]] bool PassesTouches() const { return _passesTouches; }
    void SetPassesTouches(bool on) { _passesTouches = on; }

    // The area in the object's local space.
    [[nodiscard]] Rect LocalArea() const;
    // The widget that gives the area its shape, depth and visibility, or nullptr.
    [[nodiscard]] UIWidget* Widget() const;

    static void DescribeFields(FieldTable<UITouchArea>& t) {
        t.Field("width", &UITouchArea::_width)
            .Field("height", &UITouchArea::_height)
            .Field("passesTouches", &UITouchArea::_passesTouches);
    }

private:
    float _width = 100;
    float _height = 100;
    bool _passesTouches = false;
};

}  // namespace Engine
