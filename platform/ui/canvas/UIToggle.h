#pragma once
// An engine-UI on/off switch: a click flips it and raises ValueChanged with the new state. The
// optional check graphic is enabled exactly while the toggle is on.
#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/ui/canvas/UISelectable.h"

namespace Engine {

class UIGraphic;

class UIToggle : public UISelectable {
public:
    Event<bool> ValueChanged;

    [[nodiscard]] bool IsOn() const { return _isOn; }
    // Raises ValueChanged when the state changes.
    void SetIsOn(bool on);
    // Changes the state (and the graphic) without raising anything.
    void SetIsOnWithoutNotify(bool on);

    [[nodiscard]] UIGraphic* Graphic() const { return _graphic.Get(); }
    void SetGraphic(UIGraphic* graphic);

    void OnPointerClick(const UIPointerEvent& e) override;

    static void DescribeFields(FieldTable<UIToggle>& t);

protected:
    void Awake() override { ShowState(); }

private:
    void ShowState();

    bool _isOn = true;
    Handle<UIGraphic> _graphic;
};

}  // namespace Engine
