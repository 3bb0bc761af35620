#pragma once
// The toolkit's touch messages. Components implementing this interface on the object of the
// touched UITouchArea receive them (only while active and enabled); override what you need.
// While a message is delivered, UICamera::CurrentTouchId and UICamera::LastTouchPosition tell
// which touch it is and where.
//
// Order for one touch: OnPress(true) on the area under the finger; OnDrag(delta) to that same
// object for every frame the finger moves while held (delta in screen pixels); OnPress(false)
// to it on release, then OnClick() when the release is over that same object's area. Hover
// follows the free pointer: OnHover(false) to the object it leaves, OnHover(true) to the one it
// enters; it does not change while a touch is held.
#include "platform/math/Vector2.h"

namespace Engine {

class IUIEventReceiver {
public:
    virtual ~IUIEventReceiver() = default;
    virtual void OnHover(bool isOver) { (void)isOver; }
    virtual void OnPress(bool isDown) { (void)isDown; }
    virtual void OnClick() {}
    virtual void OnDrag(Vector2 delta) { (void)delta; }
};

}  // namespace Engine
