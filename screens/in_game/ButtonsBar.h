#pragma once
// The HUD's bar of the settings button. Show listens to the button (once) and slides the bar in;
// Hide stops listening and slides it out. A click raises EventSettings.
#include "platform/content/FieldTable.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/motion/TweenHandle.h"
#include "screens/common/UIButtonTrigger.h"
#include "screens/common/UIElement.h"

namespace Engine {
class UIWidget;
}

namespace Scorvale::Screens {

class ButtonsBar : public UIElement {
public:
    using ButtonsBarDelegate = Engine::Event<>;
    ButtonsBarDelegate EventSettings;

    Engine::Handle<Engine::UIWidget> container;
    Engine::Handle<UIButtonTrigger> btnSetings;

    void Show();
    void Hide();

    static void DescribeFields(Engine::FieldTable<ButtonsBar>& t) {
        t.Base<UIElement>().Field("container", &ButtonsBar::container).Field("btnSetings", &ButtonsBar::btnSetings);
    }

protected:
    void OnDestroy() override;

private:
    void Unsubscribe();

    Engine::TweenHandle _tweenPosition;
    Engine::TweenHandle _tweenAlpha;
    Engine::SubscriptionId _click = 0;
    bool _isHasHandlers = false;
};

}  // namespace Scorvale::Screens
