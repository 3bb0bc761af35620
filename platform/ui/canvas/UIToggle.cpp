#include "platform/ui/canvas/UIToggle.h"

#include "platform/ui/canvas/UIGraphic.h"

namespace Engine {

void UIToggle::SetIsOn(bool on) {
    if (on == _isOn) return;
    SetIsOnWithoutNotify(on);
    ValueChanged.Invoke(_isOn);
}

void UIToggle::SetIsOnWithoutNotify(bool on) {
    _isOn = on;
    ShowState();
}

void UIToggle::SetGraphic(UIGraphic* graphic) {
    _graphic = graphic;
    ShowState();
}

void UIToggle::ShowState() {
    if (UIGraphic* g = _graphic.Get()) g->SetEnabled(_isOn);
}

void UIToggle::OnPointerClick(const UIPointerEvent& e) {
    if (e.button == 0 && IsInteractable()) SetIsOn(!_isOn);
}

void UIToggle::DescribeFields(FieldTable<UIToggle>& t) {
    t.Base<UISelectable>().Field("isOn", &UIToggle::_isOn).Field("graphic", &UIToggle::_graphic);
}

}  // namespace Engine
