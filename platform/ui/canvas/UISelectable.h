#pragma once
// Base of the engine UI's controls (UIButton, UIToggle, UISlider): the interactable switch.
#include "platform/core/Component.h"
#include "platform/content/FieldTable.h"
#include "platform/ui/canvas/IUIPointerHandler.h"

namespace Engine {

class UISelectable : public Component, public IUIPointerHandler {
public:
    // The control's own switch.
    [[nodiscard]] bool Interactable() const { return _interactable; }
    void SetInteractable(bool on) { _interactable = on; }
    // Its own switch, every canvas group above it, and being active and enabled.
    [[nodiscard]] bool IsInteractable() const;

    static void DescribeFields(FieldTable<UISelectable>& t) { t.Field("interactable", &UISelectable::_interactable); }

private:
    bool _interactable = true;
};

}  // namespace Engine
