/*
 * Turns pointer presses into a scale tween and clicks or toggle changes into a sound. Pointer
 * events and SetDown record the press in _isPointerDown, and Evaluate then picks the look from it;
 * the sound takes a separate path through the subscriptions made while the component is enabled.
 */
#include "screens/effects/ButtonEffects.h"

#include "audio/SoundManager.h"
#include "platform/core/SceneObject.h"
#include "platform/motion/Ease.h"
#include "platform/motion/Tween.h"
#include "platform/motion/TweenEngine.h"
#include "utilities/settings/ServiceLookup.h"

namespace Scorvale::Screens {

namespace {
constexpr float PRESS_DURATION = 0.1f;
}

void ButtonEffects::Awake() {
    _button = GetComponent<Engine::UIButton>();
    _toggle = GetComponent<Engine::UIToggle>();
}

void ButtonEffects::OnEnable() {
    if (Engine::UIButton* button = _button.Get()) _onClick = button->Clicked.Subscribe([this] { ClickSound(); });
    if (Engine::UIToggle* toggle = _toggle.Get()) _onToggle = toggle->ValueChanged.Subscribe([this](bool) { ClickSound(); });
}

// A button switched off mid-press comes back at its normal size, unless it must not animate.
void ButtonEffects::OnDisable() {
    // The stored ids undo what OnEnable subscribed; without this, each new enable would add
    // another click sound.
    if (Engine::UIButton* button = _button.Get()) button->Clicked.Unsubscribe(_onClick);
    if (Engine::UIToggle* toggle = _toggle.Get()) toggle->ValueChanged.Unsubscribe(_onToggle);
    _isPointerDown = false;
    // Calls Normal directly because Evaluate does nothing on an inactive object or a button that
    // is not interactable.
    if (!disableAnimation) Normal(false);
}

void ButtonEffects::Pointer(const Engine::UIPointerEvent& e, bool down) {
    if (e.button != 0) return;
    Engine::UIButton* button = _button.Get();
    if (!button || !button->IsInteractable()) return;
    _isPointerDown = down;
    Evaluate();
}

void ButtonEffects::OnPointerDown(const Engine::UIPointerEvent& e) { Pointer(e, true); }
void ButtonEffects::OnPointerUp(const Engine::UIPointerEvent& e) { Pointer(e, false); }

// Shows the press without a pointer; it lasts until a pointer release or a disable clears the
// flag.
void ButtonEffects::SetDown(bool instant) {
    _isPointerDown = true;
    Evaluate(instant);
}

void ButtonEffects::Evaluate(bool instant) {
    Engine::UIButton* button = _button.Get();
    if (disableAnimation || !button || !GetSceneObject().ActiveInHierarchy() || !button->IsInteractable()) return;
    if (_isPointerDown)
        Pressed(instant);
    else
        Normal(instant);
}

void ButtonEffects::Pressed(bool instant) {
    Engine::Transform& t = GetTransform();
    // Ends a running press or release tween first, so that two tweens never drive the scale
    // together.
    Engine::TweenEngine::Kill(&t);
    if (instant) {
        t.SetLocalScale({PRESSED_SCALE, PRESSED_SCALE, PRESSED_SCALE});
        return;
    }
    Engine::Tween::Scale(t, PRESSED_SCALE, PRESS_DURATION).SetEase(Engine::Ease::InSine).SetUpdate(true);
}

void ButtonEffects::Normal(bool instant) {
    Engine::Transform& t = GetTransform();
    Engine::TweenEngine::Kill(&t);
    if (instant) {
        t.SetLocalScale({1, 1, 1});
        return;
    }
    // The spring starts from the full pressed size even after a quick tap: released at 0.95, the
    // button first jumps to 0.9.
    t.SetLocalScale({PRESSED_SCALE, PRESSED_SCALE, PRESSED_SCALE});
    Engine::Tween::Scale(t, 1.0f, TWEEN_DURATION).SetEase(Engine::Ease::OutElastic).SetUpdate(true);
}

void ButtonEffects::ClickSound() {
    if (disableSound) return;
    if (auto sounds = Utilities::ResolveOptional<Ruvo::SoundManager>()) sounds->PlayAudioClip(CLICK_SOUND, 1, false);
}

}  // namespace Scorvale::Screens
