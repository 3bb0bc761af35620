/*
 * Shows an on/off value without changing it on a tap: the tap only raises EventChange, and the
 * value moves when the owner calls SetValue or SetValueInstant. Both store it and go through
 * Apply, which asks Look how that state is drawn.
 */
#include "screens/settings/SettingsToggle.h"

#include "platform/motion/Ease.h"
#include "platform/motion/Tween.h"
#include "screens/common/UISpriteExtension.h"

namespace Scorvale::Screens {

namespace {
constexpr float ANIMATION = 0.25f;
constexpr float KNOB_Y = -2;
}  // namespace

void SettingsToggle::Awake() {
    UIElement::Awake();
    _trigger = GetComponent<UIButtonTrigger>();
    if (UIButtonTrigger* trigger = _trigger.Get())
        _click = trigger->EventClick.Subscribe([this] { EventChange(*this); });
}

void SettingsToggle::OnDestroy() {
    if (UIButtonTrigger* trigger = _trigger.Get()) trigger->EventClick.Unsubscribe(_click);
    _trigger.Reset();
}

SettingsToggle::StateItem SettingsToggle::Look(bool value) const {
    const State state = value ? State::On : State::Off;
    // The first entry for the state wins. Without one the knob goes to x = 0 and the background to
    // alpha 0.
    for (const StateItem& item : states)
        if (item.state == state) return item;
    return StateItem{state, 0, 0, {}};
}

void SettingsToggle::SetValueInstant(bool value) {
    // Stored first, since Apply reads _value.
    _value = value;
    Apply(false);
}

void SettingsToggle::SetValue(bool value) {
    _value = value;
    Apply(true);
}

void SettingsToggle::Apply(bool animate) {
    const StateItem look = Look(_value);
    if (sprIcon) sprIcon->SetSpriteName(look.iconSpriteName);
    // Killed in both modes, or a tween still running from an earlier SetValue would go on moving
    // the sprites away from the values set below.
    _tweenBackgroundAlpha.Kill();
    _tweenTogglePosition.Kill();
    if (!animate) {
        if (sprBackground) sprBackground->SetAlpha(look.backgroundAlpha);
        if (sprToggle) sprToggle->GetTransform().SetLocalPosition({look.togglePosition, KNOB_Y, 0});
        return;
    }
    if (sprBackground) _tweenBackgroundAlpha = UISpriteExtension::DoAlpha(*sprBackground, look.backgroundAlpha, ANIMATION);
    if (sprToggle)
        _tweenTogglePosition = UISpriteExtension::DoPosition(*sprToggle, Engine::Vector3{look.togglePosition, KNOB_Y, 0}, ANIMATION)
                                   .SetEase(Engine::Ease::OutSine);
}

}  // namespace Scorvale::Screens
