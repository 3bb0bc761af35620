#pragma once
// A toolkit panel: a draw-order group of widgets with its own alpha and an optional rectangular
// clip. Every widget belongs to the nearest enabled panel on its object or above it.
#include "platform/content/FieldTable.h"
#include "platform/math/Rect.h"
#include "platform/ui/widgets/UIRect.h"
#include "platform/math/Vector2.h"

namespace Engine {

class UIPanel : public UIRect {
public:
    enum class Clip { None = 0, Rect = 1 };

    [[nodiscard]] float Alpha() const override { return _alpha; }
    void SetAlpha(float alpha) override { _alpha = alpha; }

    // Panels draw in depth order, lower first; equal depths keep hierarchy order. All widgets of
    // a panel draw together, so a panel's depth outranks its widgets' depths.
    [[nodiscard]] int Depth() const { return _depth; }
    void SetDepth(int depth) { _depth = depth; }

    // With Clip::Rect the panel's widgets are drawn and touched only inside the clip rectangle
    // (and inside the clip rectangles of the clipping panels above it).
    [[nodiscard]] Clip Clipping() const { return _clipping; }
    void SetClipping(Clip clip) { _clipping = clip; }
    // The clip region in the panel's local space: its centre and size.
    [[nodiscard]] Vector2 ClipCenter() const { return _clipCenter; }
    [[nodiscard]] Vector2 ClipSize() const { return _clipSize; }
    void SetClipRegion(Vector2 center, Vector2 size);
    [[nodiscard]] Rect ClipRect() const;

    // Writes the clip rectangle in root space (axis-aligned bounds) and returns true; false when
    // the panel does not clip.
    bool ClipRectInRoot(Rect& out) const;

    static void DescribeFields(FieldTable<UIPanel>& t);

private:
    float _alpha = 1;
    int _depth = 0;
    Clip _clipping = Clip::None;
    Vector2 _clipCenter{};
    Vector2 _clipSize{100, 100};
};

}  // namespace Engine
