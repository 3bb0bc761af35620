#include "platform/ui/widgets/UICamera.h"

#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UIInput.h"
#include "platform/ui/widgets/UIRoot.h"

namespace Engine {

namespace {
const UIInput* Current() { return Runtime::HasCurrent() ? Runtime::Current().FindSystem<UIInput>() : nullptr; }
}  // namespace

int UICamera::CurrentTouchId() {
    const UIInput* in = Current();
    return in ? in->CurrentTouchId() : NoTouch;
}

Vector2 UICamera::LastTouchPosition() {
    const UIInput* in = Current();
    return in ? in->LastTouchPosition() : Vector2{};
}

SceneObject* UICamera::HoveredObject() {
    const UIInput* in = Current();
    return in ? in->WidgetHovered() : nullptr;
}

SceneObject* UICamera::PressedObject() {
    const UIInput* in = Current();
    return in ? in->WidgetPressed() : nullptr;
}

UIRoot* UICamera::Root() const { return GetComponentInParent<UIRoot>(); }

float UICamera::OrthographicSize() const {
    const UIRoot* root = Root();
    return root ? static_cast<float>(root->ActiveHeight()) / 2.0f : 0.0f;
}

Vector2 UICamera::ScreenToUI(Vector2 screen) const {
    const UIRoot* root = Root();
    return root ? root->ScreenToUI(screen) : screen;
}

Vector2 UICamera::UIToScreen(Vector2 ui) const {
    const UIRoot* root = Root();
    return root ? root->UIToScreen(ui) : ui;
}

}  // namespace Engine
