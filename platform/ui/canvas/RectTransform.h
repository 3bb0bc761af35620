#pragma once
// Layout rectangle of an engine-UI element, beside its object's Transform. Units are canvas
// units (see Canvas). The rectangle follows its parent's rectangle:
//   anchor points  = parent rect min + anchorMin (or anchorMax) x parent rect size
//   size           = (anchor max point - anchor min point) + sizeDelta
//   local position = lerp(anchor min point, anchor max point, pivot) + anchoredPosition
// The Transform's local x and y are written from this whenever a value changes, in the UI
// system's first layout pass after it is enabled and whenever its canvas lays out whole
// (Canvas::Layout); its z, rotation and scale stay free (tweens use them).
// Moving the Transform directly moves the anchored position with it (they are one placement).
// The canvas's own RectTransform is the canvas: Canvas::Size() centred on the object.
// A parent without a RectTransform counts as a zero-size rectangle at its origin.
#include "platform/core/Component.h"
#include "platform/content/FieldTable.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"

namespace Engine {

class RectTransform : public Component {
public:
    [[nodiscard]] Vector2 AnchorMin() const { return _anchorMin; }
    void SetAnchorMin(Vector2 v);
    [[nodiscard]] Vector2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMax(Vector2 v);
    [[nodiscard]] Vector2 Pivot() const { return _pivot; }
    void SetPivot(Vector2 v);
    [[nodiscard]] Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 v);
    [[nodiscard]] Vector2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vector2 v);
    // The lower-left and upper-right corners relative to the anchor points.
    [[nodiscard]] Vector2 OffsetMin() const;
    void SetOffsetMin(Vector2 v);
    [[nodiscard]] Vector2 OffsetMax() const;
    void SetOffsetMax(Vector2 v);

    // The rectangle in the object's local space (the pivot at the origin).
    [[nodiscard]] Rect GetRect() const;
    [[nodiscard]] Vector2 Size() const { return GetRect().Size(); }
    // The parent's rectangle in the parent's local space.
    [[nodiscard]] Rect ParentRect() const;

    // Writes the local x, y of this object and of every RectTransform under it.
    void Apply();

    static void DescribeFields(FieldTable<RectTransform>& t);

protected:
    // Waits for its first layout in the UI system's next pass.
    void OnEnable() override;
    void OnDisable() override;

private:
    void ApplySelf();
    Vector2 ReferencePoint() const;
    // Takes over a move of the Transform made since the last write.
    void Sync() const;

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    mutable Vector2 _anchoredPosition{};
    Vector2 _sizeDelta{100, 100};
    mutable bool _written = false;
    mutable Vector2 _lastWritten{};
    mutable Vector2 _lastReference{};
};

}  // namespace Engine
