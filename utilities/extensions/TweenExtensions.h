#pragma once
// Tween shortcuts beyond the tween engine's own: counting a number shown in an engine-UI text,
// and a shake in growing steps of scale and rotation.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/core/Transform.h"
#include "platform/motion/Tween.h"
#include "platform/ui/canvas/UIText.h"

namespace Scorvale::Utilities {

class TweenExtensions {
public:
    TweenExtensions() = delete;

    // A tween from initialValue to finalValue over duration seconds that writes each value into
    // the text: the getter always answers initialValue (the count starts there whatever the text
    // showed). Without a converter: decimal digits for integers, the current culture's general
    // number text for floating values. A converter given empty fails the tween at its first
    // update (logged, tween killed). Integers step through whole values. The text is the target:
    // its destruction stops the tween. Ease, delay and completion are the caller's.
    static Engine::Tweener<int>& DOTextInt(Engine::UIText& text, int initialValue, int finalValue, float duration);
    static Engine::Tweener<int>& DOTextInt(Engine::UIText& text, int initialValue, int finalValue, float duration,
                                           std::function<std::string(int)> converter);
    static Engine::Tweener<float>& DOTextFloat(Engine::UIText& text, float initialValue, float finalValue,
                                               float duration);
    static Engine::Tweener<float>& DOTextFloat(Engine::UIText& text, float initialValue, float finalValue,
                                               float duration, std::function<std::string(float)> converter);
    static Engine::Tweener<std::int64_t>& DOTextLong(Engine::UIText& text, std::int64_t initialValue,
                                                     std::int64_t finalValue, float duration);
    static Engine::Tweener<std::int64_t>& DOTextLong(Engine::UIText& text, std::int64_t initialValue,
                                                     std::int64_t finalValue, float duration,
                                                     std::function<std::string(std::int64_t)> converter);
    static Engine::Tweener<double>& DOTextDouble(Engine::UIText& text, double initialValue, double finalValue,
                                                 float duration);
    static Engine::Tweener<double>& DOTextDouble(Engine::UIText& text, double initialValue, double finalValue,
                                                 float duration, std::function<std::string(double)> converter);

    // Shakes the transform in `steps` steps over about `duration` seconds. Step k (1 to steps)
    // is a blendable scale-by of strength x 0.02 x k per axis and a blendable local rotate-by of
    // strength x r x k degrees per axis (r uniform in [-2, 2] per axis, engine random), each over
    // half a step, out and back (two Yoyo loops, InOutBounce); the next step starts when the
    // rotation completes. Returns an unrelated timing tween (a float 0 -> 666 over duration)
    // whose kill does not stop the shake.
    static Engine::Tweener<float>& DOShake(Engine::Transform& transform, float duration, float strength, int steps);
    // The same without the timing tween; `callback` runs when the steps are over, also when the
    // transform's object was destroyed meanwhile, and at once for steps <= 0.
    static void DOShake(Engine::Transform& transform, float duration, std::function<void()> callback, float strength,
                        int steps);
};

}  // namespace Scorvale::Utilities
