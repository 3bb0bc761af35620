/*
 * Runs up to three independent loops of per-character tweens on one text. StartAnimate clears any
 * earlier run and starts a first wave for each enabled kind; StartWave makes one tween per
 * character, and the last character's tween calls StartWave again when it completes, which keeps
 * that kind going. StopAnimate clears _running, kills the stored tweens and then resets the
 * characters.
 */
#include "screens/effects/AnimatedText.h"

#include "platform/core/SceneObject.h"
#include "platform/motion/Tween.h"

namespace Scorvale::Screens {

void AnimatedText::DescribeFields(Engine::FieldTable<AnimatedText>& t) {
    t.Field("autoStart", &AnimatedText::autoStart)
        .Field("startDelay", &AnimatedText::startDelay)
        .Field("colorAnimation", &AnimatedText::colorAnimation)
        .Field("colorLoopDelay", &AnimatedText::colorLoopDelay)
        .Field("color", &AnimatedText::color)
        .Field("colorDuration", &AnimatedText::colorDuration)
        .Field("colorCharDelay", &AnimatedText::colorCharDelay)
        .Field("colorEase", &AnimatedText::colorEase)
        .Field("scaleAnimation", &AnimatedText::scaleAnimation)
        .Field("scaleLoopDelay", &AnimatedText::scaleLoopDelay)
        .Field("scaleValue", &AnimatedText::scaleValue)
        .Field("scaleDuration", &AnimatedText::scaleDuration)
        .Field("scaleCharDelay", &AnimatedText::scaleCharDelay)
        .Field("scaleEase", &AnimatedText::scaleEase)
        .Field("offsetAnimation", &AnimatedText::offsetAnimation)
        .Field("offsetLoopDelay", &AnimatedText::offsetLoopDelay)
        .Field("offsetValue", &AnimatedText::offsetValue)
        .Field("offsetDuration", &AnimatedText::offsetDuration)
        .Field("offsetCharDelay", &AnimatedText::offsetCharDelay)
        .Field("offsetEase", &AnimatedText::offsetEase);
}

// Looks the text up on demand, so starting or stopping works even before Awake has filled _text.
Engine::UIText* AnimatedText::Text() {
    if (!_text) _text = GetComponent<Engine::UIText>();
    return _text.Get();
}

void AnimatedText::Awake() { _text = GetComponent<Engine::UIText>(); }

void AnimatedText::OnEnable() {
    if (autoStart) StartAnimate();
}

// With autoStart off, the waves belong to whoever called StartAnimate, and disabling does not stop
// them.
void AnimatedText::OnDisable() {
    if (autoStart) StopAnimate();
}

void AnimatedText::StartAnimate() {
    StopAnimate();
    _running = true;
    // The start delay is the first wave's wait: a stop before it ends starts nothing.
    if (colorAnimation) StartWave(Colour, startDelay);
    if (scaleAnimation) StartWave(Scale, startDelay);
    if (offsetAnimation) StartWave(Offset, startDelay);
}

void AnimatedText::StopAnimate() {
    _running = false;
    // The kills come before the reset: a tween still alive would write its value over the restored
    // characters on its next step.
    for (auto& waves : _waves) {
        for (auto& tween : waves) tween.Kill();
        waves.clear();
    }
    if (Engine::UIText* text = Text()) text->Content().ResetCharacterEffects();
}

void AnimatedText::StartWave(Kind kind, float wait) {
    Engine::UIText* text = Text();
    if (!text || !_running) return;
    auto& waves = _waves[kind];
    for (auto& tween : waves) tween.Kill();
    waves.clear();
    // These arrays are indexed by Kind, so their entries must stay in the order Colour, Scale,
    // Offset.
    const float duration[] = {colorDuration, scaleDuration, offsetDuration};
    const float charDelay[] = {colorCharDelay, scaleCharDelay, offsetCharDelay};
    const float loopDelay[] = {colorLoopDelay, scaleLoopDelay, offsetLoopDelay};
    const Engine::Ease ease[] = {colorEase, scaleEase, offsetEase};
    const int count = text->CharacterCount();
    Engine::Handle<Engine::UIText> handle(text);
    Engine::Handle<AnimatedText> self(this);
    for (int i = 0; i < count; ++i) {
        Engine::Tween* tween = nullptr;
        if (kind == Colour) {
            // Read anew for each wave, so a text colour changed in the meantime becomes the base
            // of the next wave.
            const Engine::Color base = text->GetColor();
            tween = &Engine::Tween::To<float>(
                [] { return 0.0f; },
                [handle, i, base, target = color](float t) {
                    if (handle)
                        handle->Content().SetCharacterColor(
                            i, {base.r + (target.r - base.r) * t, base.g + (target.g - base.g) * t,
                                base.b + (target.b - base.b) * t, base.a + (target.a - base.a) * t});
                },
                1.0f, duration[kind] / 2);
        } else if (kind == Scale) {
            tween = &Engine::Tween::To<float>(
                [] { return 1.0f; }, [handle, i](float s) {
                    if (handle) handle->Content().SetCharacterScale(i, s);
                },
                scaleValue, duration[kind] / 2);
        } else {
            tween = &Engine::Tween::To<float>(
                [] { return 0.0f; }, [handle, i](float y) {
                    if (handle) handle->Content().SetCharacterOffset(i, {0, y});
                },
                offsetValue, duration[kind] / 2);
        }
        // Two Yoyo loops of half the duration make one trip out and back. With the colour defaults
        // and five characters, the last one starts at 1 + 4 x 0.2 = 1.8 s and is back at 2.3 s;
        // the next wave waits 1 s and begins at 3.3 s.
        tween->SetTarget(this).SetDelay(wait + static_cast<float>(i) * charDelay[kind]).SetLoops(2, Engine::LoopType::Yoyo).SetEase(ease[kind]);
        // All characters share one duration and the last has the longest delay, so its end is the
        // end of the wave.
        if (i == count - 1)
            tween->OnComplete([self, kind, next = loopDelay[kind]] {
                if (self) self->StartWave(kind, next);
            });
        waves.emplace_back(*tween);
    }
}

}  // namespace Scorvale::Screens
