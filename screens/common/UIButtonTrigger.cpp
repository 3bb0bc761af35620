/*
 * Turns the toolkit's hover, press and click messages into the button's events and keeps its look
 * in step with the disabled and loading flags. The setters of those two flags store the value and
 * then have UpdateVisual rewrite the look from both. Accessors that need the cached transform or
 * widget call Initialize themselves, so they also work before Awake.
 */
#include "screens/common/UIButtonTrigger.h"

#include "framework/debug/HoxDebug.h"
#include "platform/motion/Ease.h"
#include "platform/core/SceneObject.h"
#include "platform/motion/Tween.h"
#include "platform/ui/widgets/UIButtonScale.h"
#include "platform/ui/widgets/UILabel.h"
#include "platform/ui/widgets/UISprite.h"
#include "platform/ui/widgets/UIWidget.h"
#include "platform/ui/widgets/UIWidgetButton.h"

namespace Scorvale::Screens {

namespace {
constexpr float PRESSED_SCALE = 0.9f;
constexpr float PRESS_DURATION = 0.1f;
constexpr float RELEASE_DURATION = 0.25f;
constexpr float DISABLED_ALPHA = 0.5f;
}  // namespace

void UIButtonTrigger::Initialize() {
    if (_isInitialized) return;
    _isInitialized = true;
    _t = &GetTransform();
    _widget = GetComponent<Engine::UIWidget>();
    if (auto* button = GetComponent<Engine::UIWidgetButton>()) button->SetTweenTarget(nullptr);
}

Engine::UIWidget* UIButtonTrigger::Widget() {
    Initialize();
    return _widget.Get();
}

// The tween from UIButtonTriggerExtension::DoAlpha reads and writes through Alpha and SetAlpha, so
// fading a button without a widget throws, whereas UpdateVisual just skips a missing widget.
float UIButtonTrigger::Alpha() {
    Engine::UIWidget* widget = Widget();
    if (!widget) throw Engine::NullReferenceError("button `" + Name() + "` has no widget");
    return widget->Alpha();
}

void UIButtonTrigger::SetAlpha(float alpha) {
    Engine::UIWidget* widget = Widget();
    if (!widget) throw Engine::NullReferenceError("button `" + Name() + "` has no widget");
    widget->SetAlpha(alpha);
}

float UIButtonTrigger::Scale() {
    Initialize();
    return _t->LocalScale().x;
}

void UIButtonTrigger::SetScale(float scale) {
    Initialize();
    _t->SetLocalScale({scale, scale, scale});
}

// Active() reports the last value passed here; switching the scene object directly does not reach
// the flag.
void UIButtonTrigger::SetActive(bool active) {
    _isActive = active;
    GetSceneObject().SetActive(active);
}

void UIButtonTrigger::SetIsDisabled(bool disabled) {
    Initialize();
    _isDisabled = disabled;
    UpdateVisual();
}

void UIButtonTrigger::SetIsLoading(bool loading) {
    _isLoading = loading;
    UpdateVisual();
}

std::string UIButtonTrigger::Caption() const { return label ? label->Text() : std::string(); }

void UIButtonTrigger::SetCaption(const std::string& caption) {
    if (!label) {
        Hoxmire::HoxDebug::Warning("Button `" + GetSceneObject().Name() + "` has no assigned label!", "[ButtonTrigger]");
        return;
    }
    label->SetText(caption);
}

// Applies both flags whichever one changed, so a loading change writes the alpha too: an enabled
// button halfway through a fade at 0.3 jumps to 1, a disabled one to 0.5. Any running alpha tween
// is not stopped here.
void UIButtonTrigger::UpdateVisual() {
    if (Engine::UIWidget* widget = Widget()) widget->SetAlpha(_isDisabled ? DISABLED_ALPHA : 1.0f);
    if (auto* scale = GetComponent<Engine::UIButtonScale>()) scale->SetEnabled(!_isDisabled);
    if (preloader) preloader->GetSceneObject().SetActive(_isLoading);
    if (icon) icon->GetSceneObject().SetActive(!_isLoading);
}

void UIButtonTrigger::ScaleTo(float scale, float duration) {
    Initialize();
    // Press and release share one tween field. Without the kill, a release 0.05 s into a press
    // would leave two tweens writing the scale, one towards 0.9 and one towards 1.
    _tween.Kill();
    _tween = Engine::Tween::Scale(*_t, scale, duration).SetEase(Engine::Ease::OutCubic);
}

void UIButtonTrigger::OnHover(bool isOver) {
    if (_isDisabled) return;
    if (isOver)
        EventOver();
    else
        EventOut();
}

void UIButtonTrigger::OnPress(bool isDown) {
    if (_isDisabled) return;
    if (isDown) {
        // With isAnimate off only the scaling is dropped; the events are still raised.
        if (isAnimate) ScaleTo(PRESSED_SCALE, PRESS_DURATION);
        EventDown();
    } else {
        if (isAnimate) ScaleTo(1.0f, RELEASE_DURATION);
        EventUp();
    }
}

void UIButtonTrigger::OnClick() {
    if (_isDisabled) return;
    EventClick();
}

}  // namespace Scorvale::Screens
