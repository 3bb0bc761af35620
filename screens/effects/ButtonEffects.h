#pragma once
// Press-scale look and click sound of an engine-UI button or toggle: the pressed look shrinks to
// 0.9 in 0.1 s, the release springs back from 0.9 to 1 in 0.2 s (OutElastic), both at their own
// pace whatever the game's time scale; a click (or a toggle's change) plays "button_click".
#include "platform/content/FieldTable.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/ui/canvas/IUIPointerHandler.h"
#include "platform/ui/canvas/UIButton.h"
#include "platform/ui/canvas/UIToggle.h"

namespace Scorvale::Screens {

class ButtonEffects : public Engine::Component, public Engine::IUIPointerHandler {
public:
    static constexpr float PRESSED_SCALE = 0.9f;
    static constexpr float TWEEN_DURATION = 0.2f;
    static constexpr const char* CLICK_SOUND = "button_click";

    bool disableSound = false;
    bool disableAnimation = false;

    void SetDown(bool instant);
    void OnPointerDown(const Engine::UIPointerEvent& e) override;
    void OnPointerUp(const Engine::UIPointerEvent& e) override;

    static void DescribeFields(Engine::FieldTable<ButtonEffects>& t) {
        t.Field("disableSound", &ButtonEffects::disableSound).Field("disableAnimation", &ButtonEffects::disableAnimation);
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Pointer(const Engine::UIPointerEvent& e, bool down);
    void Evaluate(bool instant = false);
    void Pressed(bool instant);
    void Normal(bool instant);
    void ClickSound();

    Engine::Handle<Engine::UIButton> _button;
    Engine::Handle<Engine::UIToggle> _toggle;
    Engine::SubscriptionId _onClick = 0, _onToggle = 0;
    bool _isPointerDown = false;
};

}  // namespace Scorvale::Screens
