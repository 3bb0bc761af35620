/*
 * Shows an integer variable as text, an icon, a fill bar or an animated count. Enabling subscribes
 * to the variable's change event and draws once; each later change calls the variant's UpdateUI
 * until disabling unsubscribes. In the counting variant AddValue stores the sum at once and only
 * the text lags behind.
 */
#include "utilities/variables/IntVariableUI.h"

#include <algorithm>
#include <string>

#include "audio/SoundManager.h"
#include "framework/inject/HoxInject.h"
#include "framework/inject/HoxInjectError.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/motion/Tween.h"
#include "platform/motion/TweenEngine.h"
#include "platform/motion/Tweener.h"
#include "platform/render/ParticleSystem.h"
#include "platform/text/Log.h"
#include "platform/ui/canvas/UIImage.h"
#include "platform/ui/canvas/UIText.h"

namespace Scorvale::Utilities {

void IntVariableUI::OnEnable() {
    // Kept apart from intVariable so that OnDisable unsubscribes from the same variable even if
    // the field was reassigned meanwhile.
    _subscribed = intVariable;
    if (!_subscribed) {
        Engine::Log::Warning("IntVariableUI: `" + GetSceneObject().Name() + "` has no variable to show");
        return;
    }
    _subscription = _subscribed->OnValueChanged.Subscribe([this] { UpdateUI(); });
    UpdateUI();
}

void IntVariableUI::OnDisable() {
    if (_subscribed) _subscribed->OnValueChanged.Unsubscribe(_subscription);
    _subscribed.reset();
    _subscription = 0;
}

void IntVariableUIText::UpdateUI() {
    if (intVariable && countText) countText->SetText(std::to_string(intVariable->Value()));
}

void IntVariableUIIcon::UpdateUI() {
    if (!intVariable || !image) return;
    if (icons.empty()) {
        image->SetSprite("");
        return;
    }
    // Clamped at zero before the unsigned cast, which would turn a negative into a huge index.
    // With 4 icons, -2 shows icon 0 and 9 shows icon 3.
    const std::int32_t value = std::max<std::int32_t>(intVariable->Value(), 0);
    const std::size_t index = std::min<std::size_t>(static_cast<std::size_t>(value), icons.size() - 1);
    image->SetSprite(icons[index]);
}

void IntVariableUIProgress::UpdateUI() {
    if (!intVariable || !progressImage) return;
    const float target =
        maxValue > 0 ? static_cast<float>(intVariable->Value()) / static_cast<float>(maxValue) : 0.0f;
    // Ends the previous fade so that two tweens never drive the same fill amount.
    _fill.Kill();
    Engine::Handle<Engine::UIImage> image = progressImage;
    _fill = Engine::Tween::Fade(
                *image, [image] { return image ? image->FillAmount() : 0.0f; },
                [image](float v) {
                    if (image) image->SetFillAmount(v);
                },
                target, CHANGE_DURATION)
                .SetEase(Engine::Ease::InSine);
}

void IntVariableUIEffect::Awake() {
    if (Hoxmire::HoxInject::Injector()) {
        try {
            Hoxmire::HoxInject::Inject(this);
        } catch (const Hoxmire::HoxInjectError& e) {
            // Failed injection is not fatal: Animate checks _soundManager before playing.
            Engine::Log::Warning(std::string("IntVariableUIEffect: ") + e.what());
        }
    }
    if (effect) effect->Stop();
}

void IntVariableUIEffect::OnDestroy() { _count.Kill(); }

void IntVariableUIEffect::ShowNumber(std::int32_t value) {
    if (countText) countText->SetText(std::to_string(value));
}

void IntVariableUIEffect::UpdateUI() {
    // While counting up, the count owns the text; it ends on the variable's value.
    if (_counting || !intVariable) return;
    ShowNumber(intVariable->Value());
}

void IntVariableUIEffect::Animate() {
    if (icon) {
        Engine::Transform& t = icon->GetTransform();
        // An interrupted pulse would leave the icon partly scaled, so it is reset to 1 before the
        // next one; the two yoyo loops go out and back.
        Engine::TweenEngine::Kill(&t);
        t.SetLocalScale({1, 1, 1});
        Engine::Tween::Scale(t, scaleValue, scaleDuration).SetEase(scaleEase).SetLoops(2, Engine::LoopType::Yoyo);
    }
    if (effect) effect->Play();
    if (_soundManager) _soundManager->PlayAudioClip(soundName, 0.5f, false);
}

void IntVariableUIEffect::AddValue(std::int32_t value, float tweenDuration) {
    if (!intVariable) {
        Engine::Log::Warning("IntVariableUIEffect: `" + GetSceneObject().Name() + "` has no variable to add to");
        return;
    }
    // A count cut short by this one jumps on from the sum already stored.
    const std::int32_t from = intVariable->Value();
    // Killed before _counting is set, because the old count's OnKill handler clears that flag.
    _count.Kill();
    _counting = tweenDuration > 0 && countText;
    // Add raises OnValueChanged, so _counting must already be set or UpdateUI would show the final
    // sum at once.
    intVariable->Add(value);
    if (!_counting) {
        // Drawn explicitly because a disabled component is not subscribed to the change event.
        UpdateUI();
        return;
    }
    // Read back instead of computed, since Add saturates: 2147483640 plus 10 counts up to
    // 2147483647.
    const std::int32_t to = intVariable->Value();
    Engine::Handle<Engine::UIText> text = countText;
    // Shared by the getter and setter, which outlive this call.
    auto shown = std::make_shared<std::int32_t>(from);
    Engine::Handle<IntVariableUIEffect> self(this);
    _count = Engine::Tween::To<int>([shown] { return *shown; },
                                    [shown, text](int v) {
                                        *shown = v;
                                        if (text) text->SetText(std::to_string(v));
                                    },
                                    to, tweenDuration)
                 .SetTarget(&GetSceneObject())
                 .OnKill([self] {
                     if (!self) return;
                     // Cleared first, as UpdateUI returns early while counting.
                     self->_counting = false;
                     self->UpdateUI();
                 });
}

}  // namespace Scorvale::Utilities
