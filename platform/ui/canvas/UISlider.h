#pragma once
// An engine-UI slider: a value in [MinValue, MaxValue] (whole numbers when asked) set from code
// or by pressing and dragging along its own RectTransform. ValueChanged carries the new value
// whenever it changes, except through SetValueWithoutNotify. The optional fill rectangle
// stretches from the start edge to the value and the optional handle sits at the value (both by
// their anchors).
#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/ui/canvas/UISelectable.h"

namespace Engine {

class RectTransform;

class UISlider : public UISelectable {
public:
    enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

    Event<float> ValueChanged;

    [[nodiscard]] float MinValue() const { return _min; }
    void SetMinValue(float v);
    [[nodiscard]] float MaxValue() const { return _max; }
    void SetMaxValue(float v);
    [[nodiscard]] bool WholeNumbers() const { return _wholeNumbers; }
    void SetWholeNumbers(bool on);
    [[nodiscard]] Direction GetDirection() const { return _direction; }
    void SetDirection(Direction d);

    [[nodiscard]] float Value() const { return _value; }
    // Clamped (and rounded for whole numbers); raises ValueChanged when it changes.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    // The value as a fraction of the range (0 when the range is empty).
    [[nodiscard]] float NormalizedValue() const;
    void SetNormalizedValue(float t);

    void SetFillRect(RectTransform* fill);
    void SetHandleRect(RectTransform* handle);

    void OnPointerDown(const UIPointerEvent& e) override;
    void OnDrag(const UIPointerEvent& e) override;

    static void DescribeFields(FieldTable<UISlider>& t);

protected:
    void Awake() override { UpdateVisuals(); }

private:
    float Clean(float v) const;
    void Set(float v, bool notify);
    void SetFromPointer(const UIPointerEvent& e);
    void UpdateVisuals();

    float _min = 0;
    float _max = 1;
    bool _wholeNumbers = false;
    Direction _direction = Direction::LeftToRight;
    float _value = 0;
    Handle<RectTransform> _fill;
    Handle<RectTransform> _handle;
};

}  // namespace Engine
