#pragma once
// The HUD's coin counter. SetValue shows a number at once; the Value setter starts a count toward
// a new number: every frame the shown number moves animateSpeed x frame time of the way there
// and snaps once within 0.5. The label never shows decimals. Show slides the bar in from 60
// units above and fades it in (0.25 s, out-sine); Show(false) slides and fades it out (in-sine)
// and then switches it off. The counter's value survives hiding.
#include "platform/content/FieldTable.h"
#include "platform/core/Handle.h"
#include "platform/motion/TweenHandle.h"
#include "screens/common/UIElement.h"

namespace Engine {
class UILabel;
class UIWidget;
}  // namespace Engine

namespace Scorvale::Screens {

class CashBar : public UIElement {
public:
    Engine::Handle<Engine::UIWidget> container;
    Engine::Handle<Engine::UILabel> label;
    float animateSpeed = 8;

    void SetValue(float value);
    // The number counted toward.
    [[nodiscard]] float Value() const { return _currentValue; }
    void SetAnimatedValue(float value);
    [[nodiscard]] float DisplayValue() const { return _displayValue; }
    [[nodiscard]] bool IsAnimating() const { return _isAnimate; }

    void Show(bool visible);

    static void DescribeFields(Engine::FieldTable<CashBar>& t) {
        t.Base<UIElement>()
            .Field("container", &CashBar::container)
            .Field("label", &CashBar::label)
            .Field("animateSpeed", &CashBar::animateSpeed);
    }

protected:
    void Update() override;

private:
    void ShowLabel();

    float _currentValue = 0;
    float _displayValue = 0;
    bool _isAnimate = false;
    Engine::TweenHandle _tweenPosition;
    Engine::TweenHandle _tweenAlpha;
};

}  // namespace Scorvale::Screens
