/*
 * Holds a target number and a displayed one; Update moves the second towards the first and
 * rewrites the label until they meet.
 */
#include "screens/in_game/CashBar.h"

#include <algorithm>

#include <cmath>

#include "framework/math/HoxMath.h"
#include "platform/core/Time.h"
#include "platform/text/TextFormat.h"
#include "platform/ui/widgets/UILabel.h"
#include "screens/in_game/BarSlide.h"

namespace Scorvale::Screens {

void CashBar::ShowLabel() {
    if (label) label->SetText(Engine::Format("{0:0}", _displayValue));
}

void CashBar::SetValue(float value) {
    _displayValue = _currentValue = value;
    _isAnimate = false;
    ShowLabel();
}

void CashBar::SetAnimatedValue(float value) {
    // Compared with the target, not the number on screen, so repeating a target mid-count changes
    // nothing.
    if (Hoxmire::HoxMath::Equal(_currentValue, value)) return;
    _currentValue = value;
    _isAnimate = true;
}

void CashBar::Update() {
    if (!_isAnimate) return;
    // A long frame must not carry the count past its target (a factor above 1 overshoots).
    const float step = std::clamp(animateSpeed * Engine::Time::DeltaTime(), 0.0f, 1.0f);
    // At speed 8 and 60 frames a second the step is about 0.13: from 0 towards 100 the label shows
    // 13, then 25. The steps shrink with the distance, hence the snap below.
    _displayValue = Hoxmire::HoxMath::Lerp(_displayValue, _currentValue, step);
    if (std::fabs(_displayValue - _currentValue) <= 0.5f) {
        _displayValue = _currentValue;
        _isAnimate = false;
    }
    ShowLabel();
}

void CashBar::Show(bool visible) {
    if (visible)
        BarSlide::In(*this, container.Get(), _tweenPosition, _tweenAlpha);
    else
        BarSlide::Out(*this, container.Get(), _tweenPosition, _tweenAlpha);
}

}  // namespace Scorvale::Screens
