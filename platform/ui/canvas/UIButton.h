#pragma once
// An engine-UI button: Clicked when a press and release of the primary button land on it;
// PointerDown and PointerUp around the press. Nothing is raised while it is not interactable.
#include "platform/core/Event.h"
#include "platform/ui/canvas/UISelectable.h"

namespace Engine {

class UIButton : public UISelectable {
public:
    Event<> Clicked;
    Event<> PointerDown;
    Event<> PointerUp;

    void OnPointerDown(const UIPointerEvent& e) override;
    void OnPointerUp(const UIPointerEvent& e) override;
    void OnPointerClick(const UIPointerEvent& e) override;

    static void DescribeFields(FieldTable<UIButton>& t) { t.Base<UISelectable>(); }
};

}  // namespace Engine
