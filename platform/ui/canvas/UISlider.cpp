/*
 * Keeps a value within a range and shows it by moving the anchors of a fill and a handle
 * rectangle. Changes of value pass through Set(), which cleans the value, refreshes the visuals
 * and then raises ValueChanged if asked to. Pointer input is turned into a fraction of the
 * slider's rectangle and takes the same path through SetNormalizedValue().
 */
#include "platform/ui/canvas/UISlider.h"

#include <cmath>

#include "platform/ui/canvas/Canvas.h"
#include "platform/math/Mathf.h"
#include "platform/ui/canvas/RectTransform.h"
#include "platform/core/SceneObject.h"

namespace Engine {

namespace {
bool Horizontal(UISlider::Direction d) {
    return d == UISlider::Direction::LeftToRight || d == UISlider::Direction::RightToLeft;
}
bool Reversed(UISlider::Direction d) {
    return d == UISlider::Direction::RightToLeft || d == UISlider::Direction::TopToBottom;
}
}  // namespace

void UISlider::SetMinValue(float v) {
    _min = v;
    // Fits the current value to the new range: with value 2, raising the minimum from 0 to 5 makes
    // it 5 and raises ValueChanged.
    Set(_value, true);
    UpdateVisuals();
}

void UISlider::SetMaxValue(float v) {
    _max = v;
    Set(_value, true);
    UpdateVisuals();
}

void UISlider::SetWholeNumbers(bool on) {
    _wholeNumbers = on;
    Set(_value, true);
    UpdateVisuals();
}

void UISlider::SetDirection(Direction d) {
    _direction = d;
    UpdateVisuals();
}

float UISlider::Clean(float v) const {
    // The limits may be given in reverse order, so they are sorted before clamping.
    const float lo = std::min(_min, _max), hi = std::max(_min, _max);
    v = Mathf::Clamp(v, lo, hi);
    return _wholeNumbers ? Mathf::Round(v) : v;
}

void UISlider::Set(float v, bool notify) {
    const float clean = Clean(v);
    // Compared after cleaning, so pushing further past a limit the value already sits on raises no
    // event.
    const bool changed = clean != _value;
    _value = clean;
    UpdateVisuals();
    if (changed && notify) ValueChanged.Invoke(_value);
}

void UISlider::SetValue(float v) { Set(v, true); }
void UISlider::SetValueWithoutNotify(float v) { Set(v, false); }

float UISlider::NormalizedValue() const {
    // An empty range has no fraction to compute, so it counts as 0.
    if (Mathf::Approximately(_min, _max)) return 0;
    return Mathf::InverseLerp(_min, _max, _value);
}

void UISlider::SetNormalizedValue(float t) { SetValue(_min + (_max - _min) * Mathf::Clamp01(t)); }

void UISlider::SetFillRect(RectTransform* fill) {
    _fill = fill;
    UpdateVisuals();
}

void UISlider::SetHandleRect(RectTransform* handle) {
    _handle = handle;
    UpdateVisuals();
}

void UISlider::UpdateVisuals() {
    const float t = NormalizedValue();
    const int axis = Horizontal(_direction) ? 0 : 1;
    const bool reversed = Reversed(_direction);
    if (RectTransform* fill = _fill.Get()) {
        Vector2 min{0, 0}, max{1, 1};
        // At t = 0.3 the fill spans 0 to 0.3, or 0.7 to 1 when reversed.
        if (reversed) min[axis] = 1 - t;
        else max[axis] = t;
        fill->SetAnchorMin(min);
        fill->SetAnchorMax(max);
    }
    if (RectTransform* handle = _handle.Get()) {
        // The handle's anchors on the other axis are kept; on the slider's axis both collapse to
        // one point.
        Vector2 min = handle->AnchorMin(), max = handle->AnchorMax();
        min[axis] = max[axis] = reversed ? 1 - t : t;
        handle->SetAnchorMin(min);
        handle->SetAnchorMax(max);
    }
}

void UISlider::SetFromPointer(const UIPointerEvent& e) {
    if (e.button != 0 || !IsInteractable()) return;
    const auto* rt = GetComponent<RectTransform>();
    const Canvas* canvas = GetComponentInParent<Canvas>();
    if (!rt || !canvas) return;
    const Vector2 c = canvas->ScreenToCanvas(e.position);
    // Going through the inverse matrix keeps the result right for a slider that is moved, rotated
    // or scaled under its canvas.
    const Vector3 local = canvas->LocalToCanvas(GetTransform()).Inverse().MultiplyPoint3x4({c.x, c.y, 0});
    const Rect r = rt->GetRect();
    const bool horizontal = Horizontal(_direction);
    const float span = horizontal ? r.width : r.height;
    if (span <= 0) return;
    // The rectangle's minimum depends on the pivot, so it is subtracted first. Width 200 with
    // pivot 0.5 starts at -100, so local x = -40 gives 0.3, or 0.7 when reversed.
    float t = horizontal ? (local.x - r.XMin()) / span : (local.y - r.YMin()) / span;
    t = Mathf::Clamp01(t);
    if (Reversed(_direction)) t = 1 - t;
    SetNormalizedValue(t);
}

void UISlider::OnPointerDown(const UIPointerEvent& e) { SetFromPointer(e); }
void UISlider::OnDrag(const UIPointerEvent& e) { SetFromPointer(e); }

void UISlider::DescribeFields(FieldTable<UISlider>& t) {
    t.Base<UISelectable>()
        .Field("minValue", &UISlider::_min)
        .Field("maxValue", &UISlider::_max)
        .Field("wholeNumbers", &UISlider::_wholeNumbers)
        .Field("direction", &UISlider::_direction)
        .Field("value", &UISlider::_value)
        .Field("fillRect", &UISlider::_fill)
        .Field("handleRect", &UISlider::_handle);
}

}  // namespace Engine
