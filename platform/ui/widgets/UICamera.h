#pragma once
// The toolkit's UI camera: an orthographic view of its root's UI space (ActiveHeight units
// high, centred on the screen) and the gate for touches: a UIRoot takes part in touch handling
// only while it has an active and enabled UICamera on it or under it. It is not an
// Engine::Camera, so Camera::Main never picks it.
#include "platform/core/Component.h"
#include "platform/content/FieldTable.h"
#include "platform/math/Vector2.h"

namespace Engine {

class SceneObject;
class UIRoot;

class UICamera : public Component {
public:
    // The id of the primary pointer's touch (mouse button 0 or the first finger).
    static constexpr int PrimaryTouchId = 0;
    // CurrentTouchId outside message delivery.
    static constexpr int NoTouch = -100;

    // These read the current runtime's UIInput (NoTouch, zero and nullptr before it exists).
    // The touch whose message is being delivered; NoTouch between deliveries.
    static int CurrentTouchId();
    // Screen pixels of the last pointer event the toolkit handled (kept between deliveries).
    static Vector2 LastTouchPosition();
    // The object under the free pointer, and the object a held touch pressed (nullptr if none).
    static SceneObject* HoveredObject();
    static SceneObject* PressedObject();

    [[nodiscard]] UIRoot* Root() const;
    // Half the view's height in UI units (ActiveHeight / 2 of its root; 0 without a root).
    [[nodiscard]] float OrthographicSize() const;
    // Screen pixels to UI space and back through the root (identity without a root).
    [[nodiscard]] Vector2 ScreenToUI(Vector2 screen) const;
    [[nodiscard]] Vector2 UIToScreen(Vector2 ui) const;

    static void DescribeFields(FieldTable<UICamera>&) {}
};

}  // namespace Engine
