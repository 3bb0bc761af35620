#pragma once
// The widget toolkit's root in fixed-height mode: the UI is `ActiveHeight` units high on every
// screen and as wide as the screen's aspect ratio gives. UI space (the root's local space) has
// its origin at the screen centre, x right, y up; one unit is Screen::Height / ActiveHeight
// pixels.
//
// Everything under the root is drawn and touched through it: CollectDrawList for the window,
// Pick for the UI input system (UIInput), which delivers the touch messages of IUIEventReceiver.
#include <vector>

#include "platform/core/Component.h"
#include "platform/content/FieldTable.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Rect.h"
#include "platform/ui/UIDrawItem.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace Engine {

class Camera;
class SceneObject;
class Transform;
class UICamera;
class UITouchArea;

class UIRoot : public Component {
public:
    static constexpr int DefaultActiveHeight = 1792;

    // The first active and enabled root over the loaded scenes, or nullptr.
    static UIRoot* Find();
    // Every active and enabled root, in scene then hierarchy order.
    static std::vector<UIRoot*> All();

    // UI height in units (>= 1).
    [[nodiscard]] int ActiveHeight() const { return _activeHeight; }
    void SetActiveHeight(int height);
    // UI width in units: ActiveHeight x Screen::Width / Screen::Height (not rounded).
    [[nodiscard]] float ActiveWidth() const;
    // UI units per screen pixel: ActiveHeight / Screen::Height.
    [[nodiscard]] float PixelSizeAdjustment() const;
    // The screen in UI space: (-ActiveWidth/2, -ActiveHeight/2, ActiveWidth, ActiveHeight).
    [[nodiscard]] Rect ScreenRect() const;

    // Screen pixels (origin bottom-left, y up) to UI space and back.
    [[nodiscard]] Vector2 ScreenToUI(Vector2 screen) const;
    [[nodiscard]] Vector2 UIToScreen(Vector2 ui) const;
    // From a transform's local space to UI space.
    [[nodiscard]] Matrix4x4 LocalToUI(const Transform& t) const;
    // A world point seen by `worldCamera` as a position in a layer stretched over this root:
    // v = the camera's viewport point, s = ActiveHeight / Screen::Height, W = ceil(s x screen
    // width), H = ceil(s x screen height); the result is (v.x W - W/2, v.y H - H/2, 0).
    [[nodiscard]] Vector3 WorldToLayerPosition(const Camera& worldCamera, Vector3 world) const;

    // The first active and enabled UICamera on the root or under it; the root takes part in
    // touch handling only when it has one.
    [[nodiscard]] UICamera* EventCamera() const;

    // Appends what the root's active widgets draw, in draw order: panels by depth (ties in
    // hierarchy order), inside a panel widgets by depth (ties in hierarchy order). Widgets that
    // are invisible (final alpha <= UIRect::VisibleAlpha) or wholly clipped are left out.
    void CollectDrawList(std::vector<UIDrawItem>& out) const;

    // The topmost touch area under a screen point: active, enabled, visible (its widget, or its
    // object's inherited alpha, above UIRect::VisibleAlpha), inside every clipping panel above
    // it; topmost by panel depth, then widget depth, then hierarchy order (later wins).
    [[nodiscard]] UITouchArea* Pick(Vector2 screen) const;

    static void DescribeFields(FieldTable<UIRoot>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int _activeHeight = DefaultActiveHeight;
};

}  // namespace Engine
