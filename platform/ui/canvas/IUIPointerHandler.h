#pragma once
// The engine UI's pointer messages. The target of a pointer event is the nearest object, from
// the topmost raycast graphic (Canvas::Raycast) up through its parents, that carries a
// component implementing this interface; every active, enabled implementing component of that
// object receives the message. Override what you need.
//
// Order for one touch: OnPointerDown to the target under the finger; OnDrag to it for every
// frame the finger moves while held; OnPointerUp to it on release, then OnPointerClick when the
// release lands on that same target. Enter and exit follow the free pointer.
#include "platform/math/Vector2.h"

namespace Engine {

struct UIPointerEvent {
    Vector2 position;       // screen pixels, origin bottom-left
    Vector2 delta;          // pixels moved since the previous frame
    Vector2 pressPosition;  // where the touch went down
    int pointerId = 0;      // 0 for the primary pointer
    int button = 0;         // 0 = primary (left) button
};

class IUIPointerHandler {
public:
    virtual ~IUIPointerHandler() = default;
    virtual void OnPointerEnter(const UIPointerEvent& e) { (void)e; }
    virtual void OnPointerExit(const UIPointerEvent& e) { (void)e; }
    virtual void OnPointerDown(const UIPointerEvent& e) { (void)e; }
    virtual void OnPointerUp(const UIPointerEvent& e) { (void)e; }
    virtual void OnPointerClick(const UIPointerEvent& e) { (void)e; }
    virtual void OnDrag(const UIPointerEvent& e) { (void)e; }
};

}  // namespace Engine
