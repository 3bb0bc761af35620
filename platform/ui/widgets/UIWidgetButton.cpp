/*
 * Maps hover, press and click messages to a colour on the target's widget and to the Clicked
 * event. The handlers do nothing while the button is disabled; SetIsEnabled recolours in either
 * state.
 */
#include "platform/ui/widgets/UIWidgetButton.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/widgets/UIWidget.h"

namespace Engine {

SceneObject* UIWidgetButton::TweenTarget() const { return _ownTarget ? &GetSceneObject() : _target.Get(); }

// Even a null target ends the use of the button's own object. Forgetting the remembered colour
// makes Normal read the new target's widget.
void UIWidgetButton::SetTweenTarget(SceneObject* target) {
    _ownTarget = false;
    _target = target;
    _hasNormal = false;
}

namespace {
UIWidget* TargetWidget(SceneObject* target) { return target ? target->GetComponent<UIWidget>() : nullptr; }
}  // namespace

void UIWidgetButton::SetIsEnabled(bool enabled) {
    _isEnabled = enabled;
    Show(enabled ? Normal() : disabled);
}

Color UIWidgetButton::Normal() {
    // Without a widget nothing is remembered: white is returned and the next call looks again.
    if (!_hasNormal)
        if (UIWidget* w = TargetWidget(TweenTarget())) {
            _normal = w->GetColor();
            _hasNormal = true;
        }
    return _normal;
}

// Only the colour's red, green and blue change: the alpha belongs to fades.
void UIWidgetButton::Show(Color color) {
    UIWidget* w = TargetWidget(TweenTarget());
    if (!w) return;
    const float a = w->GetColor().a;
    w->SetColor({color.r, color.g, color.b, a});
}

void UIWidgetButton::OnHover(bool isOver) {
    if (_isEnabled) Show(isOver ? hover : Normal());
}

void UIWidgetButton::OnPress(bool isDown) {
    if (_isEnabled) Show(isDown ? pressed : Normal());
}

void UIWidgetButton::OnClick() {
    if (_isEnabled) Clicked.Invoke();
}

void UIWidgetButton::DescribeFields(FieldTable<UIWidgetButton>& t) {
    // Setting isEnabled through the table also recolours the target, as it runs SetIsEnabled.
    t.Field("hover", &UIWidgetButton::hover)
        .Field("pressed", &UIWidgetButton::pressed)
        .Field("disabled", &UIWidgetButton::disabled)
        .Property("isEnabled", &UIWidgetButton::IsEnabled, &UIWidgetButton::SetIsEnabled);
}

}  // namespace Engine
