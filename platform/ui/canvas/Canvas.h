#pragma once
// The engine UI's root: a screen overlay laid out in canvas units for a reference size of
// 828 x 1792 and scaled to the screen. The scale blends the width and height ratios by
// MatchWidthOrHeight in log space (0 = follow the width, 1 = follow the height); it defaults to
// 1, so a portrait layout always spans the screen's height and gains or loses width on other
// aspect ratios.
//
// Canvas space is the canvas object's local space: origin at the screen centre, y up; one unit
// is ScaleFactor() pixels. Graphics (UIImage, UIText) under it draw in hierarchy order, later
// ones over earlier ones, and are hit in the reverse order (see Raycast).
#include <vector>

#include "platform/core/Component.h"
#include "platform/content/FieldTable.h"
#include "platform/math/Matrix4x4.h"
#include "platform/ui/UIDrawItem.h"
#include "platform/math/Vector2.h"

namespace Engine {

class Transform;
class UIGraphic;

class Canvas : public Component {
public:
    // Active, enabled canvases that have no canvas above them, by sorting order (ties in scene
    // then hierarchy order).
    static std::vector<Canvas*> All();

    [[nodiscard]] Vector2 ReferenceResolution() const { return _reference; }
    void SetReferenceResolution(Vector2 size);
    [[nodiscard]] float MatchWidthOrHeight() const { return _match; }
    void SetMatchWidthOrHeight(float match);
    // Canvases of higher order draw over (and are hit before) lower ones.
    [[nodiscard]] int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    // Screen pixels per canvas unit.
    [[nodiscard]] float ScaleFactor() const;
    // The screen in canvas units.
    [[nodiscard]] Vector2 Size() const;
    [[nodiscard]] Vector2 ScreenToCanvas(Vector2 screen) const;
    [[nodiscard]] Vector2 CanvasToScreen(Vector2 canvas) const;
    [[nodiscard]] Matrix4x4 LocalToCanvas(const Transform& t) const;

    // Lays out every RectTransform under the canvas (UIInput does when the canvas's size or the
    // hierarchy changed).
    void Layout();
    // Whether the canvas's size changed since its last layout.
    [[nodiscard]] bool NeedsLayout() const;

    // Appends what the canvas's active graphics draw, in hierarchy order; graphics whose final
    // alpha (colour alpha x canvas groups) is 0 are left out.
    void CollectDrawList(std::vector<UIDrawItem>& out) const;
    // The topmost graphic under a screen point that takes raycasts: active and enabled, its
    // raycast target flag set, under no canvas group that blocks no raycasts and under no group
    // faded out (group alpha <= 0.001), and containing the point.
    [[nodiscard]] UIGraphic* Raycast(Vector2 screen) const;

    static void DescribeFields(FieldTable<Canvas>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Vector2 _reference{828, 1792};
    float _match = 1;
    int _sortingOrder = 0;
    Vector2 _laidOutSize{-1, -1};
    // What _laidOutSize came from.
    int _laidOutScreenWidth = -1, _laidOutScreenHeight = -1;
    Vector2 _laidOutReference{};
    float _laidOutMatch = 0;
};

}  // namespace Engine
