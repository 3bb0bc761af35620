#pragma once
// The widget toolkit's base rectangle: integer size, pivot, depth, colour and alpha, and anchors
// that tie its four edges to other rectangles. A plain UIWidget draws nothing (it serves as a
// container, a fade group or a touch area's shape); UISprite and UILabel draw.
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/content/FieldTable.h"
#include "platform/core/Handle.h"
#include "platform/math/Rect.h"
#include "platform/core/TransformStamp.h"
#include "platform/ui/UIDrawItem.h"
#include "platform/ui/widgets/UIRect.h"
#include "platform/math/Vector2.h"

namespace Engine {

class SceneObject;
class UIPanel;
class UIRoot;
struct UIAnchorSource;  // which component gives an anchor target its rectangle

enum class UIPivot { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// One anchored edge: the edge sits at `relative` across the target's rectangle (0 = its left or
// bottom side, 1 = its right or top side) plus `absolute` units. An edge without a target is not
// anchored and keeps its place.
struct UIAnchor {
    Handle<SceneObject> target;
    float relative = 0;
    int absolute = 0;

    [[nodiscard]] bool IsSet() const { return static_cast<bool>(target); }
    static void DescribeFields(FieldTable<UIAnchor>& t) {
        t.Field("target", &UIAnchor::target).Field("relative", &UIAnchor::relative).Field("absolute", &UIAnchor::absolute);
    }
};

class UIWidget : public UIRect {
public:
    // Size in UI units (>= 0), measured in the widget's own local space.
    [[nodiscard]] int Width() const { return _width; }
    void SetWidth(int width);
    [[nodiscard]] int Height() const { return _height; }
    void SetHeight(int height);
    void SetDimensions(int width, int height);

    // Which point of the rectangle sits at the transform's position. Changing it leaves the
    // position alone, so the rectangle moves.
    [[nodiscard]] UIPivot Pivot() const { return _pivot; }
    void SetPivot(UIPivot pivot) { _pivot = pivot; }
    // The pivot as fractions of the size: (0, 0) bottom-left .. (1, 1) top-right.
    [[nodiscard]] Vector2 PivotOffset() const;

    // Draw order inside the widget's panel: higher depths draw over (and are touched before)
    // lower ones; equal depths keep hierarchy order.
    [[nodiscard]] int Depth() const { return _depth; }
    void SetDepth(int depth) { _depth = depth; }

    // The colour; its alpha is the widget's alpha.
    [[nodiscard]] Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    [[nodiscard]] float Alpha() const override { return _color.a; }
    void SetAlpha(float alpha) override { _color.a = alpha; }

    // Active, enabled and with a final alpha above VisibleAlpha.
    [[nodiscard]] bool IsVisible() const;

    // --- anchors ---
    UIAnchor& LeftAnchor() { return _left; }
    UIAnchor& BottomAnchor() { return _bottom; }
    UIAnchor& RightAnchor() { return _right; }
    UIAnchor& TopAnchor() { return _top; }
    [[nodiscard]] bool IsAnchored() const { return _left.IsSet() || _bottom.IsSet() || _right.IsSet() || _top.IsSet(); }
    // Stretches over the target: left and bottom edges at relative 0, right and top edges at
    // relative 1, each plus its offset; applied at once. SetAnchor(root, -10, -10, 10, 10) makes
    // the widget 20 units wider and higher than the root, centred on it.
    void SetAnchor(SceneObject* target, int left, int bottom, int right, int top);
    // Every edge with its own relative position and offset, all to one target; applied at once.
    void SetAnchor(SceneObject* target, float leftRelative, int left, float bottomRelative, int bottom,
                   float rightRelative, int right, float topRelative, int top);
    void ClearAnchors();
    // Moves and sizes the widget from its anchors now. Targets' rectangles:
    //   a widget: its rectangle;  a panel that clips: its clip rectangle;  a UIRoot (or an
    //   unclipped panel): the screen in UI units (UIRoot::ScreenRect);  any other object: the
    //   point at its position.
    // The new size is each span rounded to the nearest integer (floor(span + 0.5)); the pivot
    // keeps its relative place between the edges. The widget's own scale is not considered.
    void UpdateAnchors() { ApplyAnchors(false); }
    // The same; kept for callers that first reset cached anchor state (UpdateAnchors always
    // works the anchors out anew).
    void ResetAndUpdateAnchors() { UpdateAnchors(); }
    // UpdateAnchors, unless nothing it reads changed since it last ran here, so that running it
    // again could not move or size the widget: not the widget's own position, size, pivot or
    // anchors, not the placement of its parent, of a target or of the root a target's
    // rectangle comes from (their transforms and all above them), not a target's rectangle.
    // Returns whether it worked the anchors out.
    bool UpdateAnchorsIfChanged() { return ApplyAnchors(true); }
    // While one lives (on this thread), each target's components are looked up once for all the
    // widgets whose anchors are worked out: the layout pass holds one, as nothing it calls adds,
    // removes, enables or disables components.
    class AnchorPass {
    public:
        AnchorPass();
        ~AnchorPass();
        AnchorPass(const AnchorPass&) = delete;
        AnchorPass& operator=(const AnchorPass&) = delete;

    private:
        std::vector<UIAnchorSource>* _outer;
        std::vector<UIAnchorSource> _sources;
    };
    // Anchored widgets are updated each frame by the UI input system (after LateUpdate, through
    // UpdateAnchorsIfChanged) unless this is cleared.
    [[nodiscard]] bool UpdateAnchorsEachFrame() const { return _updateEachFrame; }
    void SetUpdateAnchorsEachFrame(bool each) { _updateEachFrame = each; }

    // --- geometry ---
    // The rectangle in the widget's local space (the pivot at the origin).
    [[nodiscard]] Rect LocalRect() const;
    // Axis-aligned bounds of the rectangle in its root's space (or world space without a root).
    [[nodiscard]] Rect RectInRoot() const;
    // The nearest enabled UIPanel on this object or above, or nullptr.
    [[nodiscard]] UIPanel* Panel() const;

    // For the root's draw walk: the kind-specific part of the item (the root has already placed
    // the rectangle, final colour and clip); `localPixels` is the screen pixels one unit of the
    // widget's local space spans. Returns false when there is nothing to draw.
    virtual bool FillDrawItem(UIDrawItem& item, float localPixels) const;

    static void DescribeFields(FieldTable<UIWidget>& t);

protected:
    // Joins the UI system's layout pass while active and enabled.
    void OnEnable() override;
    void OnDisable() override;

private:
    bool ApplyAnchors(bool skipUnchanged);

    // What the last anchor update read. `targets` holds one entry per rectangle it measured, in
    // the order of the edges (left, right, bottom, top; a run of edges on one target measures
    // it once).
    struct AnchorMemo {
        struct Target {
            const SceneObject* object = nullptr;
            int kind = 0;
            Rect rect{};
            const UIRoot* root = nullptr;
            TransformStamp chain, rootChain;
        };
        // Only an update that wrote back what it read, or one whose four edges all have a
        // target (so the widget's own place and size are not read), may be skipped next time.
        bool valid = false;
        Vector3 position{};
        int width = 0, height = 0;
        UIPivot pivot = UIPivot::Center;
        const SceneObject* edgeTarget[4] = {};
        float edgeRelative[4] = {};
        int edgeAbsolute[4] = {};
        TransformStamp parent;
        std::vector<Target> targets;
        int targetCount = 0;
    };

    int _width = 100;
    int _height = 100;
    UIPivot _pivot = UIPivot::Center;
    int _depth = 0;
    Color _color = Color::White();
    UIAnchor _left, _bottom, _right, _top;
    bool _updateEachFrame = true;
    AnchorMemo _anchorMemo;
};

template <>
struct EnumNames<UIPivot> {
    static std::vector<std::pair<UIPivot, std::string_view>> Table() {
        return {{UIPivot::TopLeft, "TopLeft"}, {UIPivot::Top, "Top"}, {UIPivot::TopRight, "TopRight"},
                {UIPivot::Left, "Left"},       {UIPivot::Center, "Center"}, {UIPivot::Right, "Right"},
                {UIPivot::BottomLeft, "BottomLeft"}, {UIPivot::Bottom, "Bottom"}, {UIPivot::BottomRight, "BottomRight"}};
    }
};

}  // namespace Engine
