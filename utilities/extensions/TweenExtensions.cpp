/*
 * Animates numbers in a label and shakes a transform in growing steps. Every text count goes
 * through one template that differs only in number type and converter. A shake is a chain: each
 * step starts a scale and a rotation tween, and the end of the rotation tween starts the next
 * step. The state of the chain is shared and lives on in the tween callbacks, so nobody has to
 * hold it.
 */
#include "utilities/extensions/TweenExtensions.h"

#include <memory>
#include <utility>

#include "platform/core/Handle.h"
#include "platform/math/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/text/TextFormat.h"
#include "platform/math/Vector3.h"

namespace Scorvale::Utilities {

namespace {

// The start value is captured, not read from the label, so whatever text is there does not matter.
// The converter must be callable: an empty std::function throws std::bad_function_call once a
// value is written.
template <class T>
Engine::Tweener<T>& CountText(Engine::UIText& text, T initialValue, T finalValue, float duration,
                              std::function<std::string(T)> converter) {
    // The setter holds a handle instead of the reference, because the label may be destroyed while
    // the count still runs; values arriving after that are dropped.
    Engine::Handle<Engine::UIText> target(&text);
    auto& tween = Engine::Tween::To<T>(
        [initialValue] { return initialValue; },
        [target, converter = std::move(converter)](T value) {
            if (Engine::UIText* t = target.Get()) t->SetText(converter(value));
        },
        finalValue, duration);
    tween.SetTarget(static_cast<const Engine::EngineObject*>(&text));
    return tween;
}

// Shared by every count of its type, made once.
const std::function<std::string(int)>& IntText() {
    // Callers receive a reference, and CountText takes its converter by value, so each count moves
    // from its own copy and this shared one stays intact.
    static const std::function<std::string(int)> f = [](int v) { return std::to_string(v); };
    return f;
}
const std::function<std::string(std::int64_t)>& LongText() {
    static const std::function<std::string(std::int64_t)> f = [](std::int64_t v) { return std::to_string(v); };
    return f;
}
const std::function<std::string(float)>& FloatText() {
    static const std::function<std::string(float)> f = [](float v) { return Engine::ToText(v); };
    return f;
}
const std::function<std::string(double)>& DoubleText() {
    static const std::function<std::string(double)> f = [](double v) { return Engine::ToText(v); };
    return f;
}

// Progress of one shake, passed from step to step. The object is held by handle so that its
// destruction can be noticed between steps.
struct ShakeState {
    Engine::Handle<Engine::SceneObject> object;
    float strength = 0;
    int steps = 0;
    int stepsLeft = 0;
    float stepDuration = 0;
    std::function<void()> callback;
};

void ShakeStep(const std::shared_ptr<ShakeState>& s) {
    // Counting down comes before the test, so a shake of 5 steps runs with 4, 3, 2, 1 and 0 left,
    // and the sixth call finds -1 and reports the end. Zero steps reach the callback on the very
    // first call.
    --s->stepsLeft;
    if (s->stepsLeft < 0 || !s->object) {
        if (s->callback) s->callback();
        return;
    }
    // The step number, counted from 1, makes each step stronger than the last. With strength 1 the
    // third step scales by 0.06 and turns by up to 6 on each axis.
    const float k = static_cast<float>(s->steps - s->stepsLeft);
    Engine::Transform& t = s->object->GetTransform();
    // Each tween plays there and back as two loops, so one loop gets half the step: duration 1
    // over 5 steps gives 0.2 per step and 0.1 per loop.
    const float half = s->stepDuration / 2;
    const float scale = s->strength * 0.02f * k;
    // This tween carries no callbacks; the rotation tween below alone decides when the next step
    // starts.
    Engine::Tween::ScaleBy(t, {scale, scale, scale}, half)
        .SetLoops(2, Engine::LoopType::Yoyo)
        .SetEase(Engine::Ease::InOutBounce);
    Engine::Random& random = Engine::Random::Global();
    const float rx = random.Range(-2.0f, 2.0f);
    const float ry = random.Range(-2.0f, 2.0f);
    const float rz = random.Range(-2.0f, 2.0f);
    const float amplitude = s->strength * k;
    // A fresh flag for each step, shared by the two callbacks below. It lets the kill handler tell
    // a finished tween from one stopped early, which requires the completion callback to run
    // before the kill callback.
    auto completed = std::make_shared<bool>(false);
    Engine::Tween::LocalRotateBy(t, {amplitude * rx, amplitude * ry, amplitude * rz}, half)
        .SetLoops(2, Engine::LoopType::Yoyo)
        .SetEase(Engine::Ease::InOutBounce)
        .OnComplete([completed] { *completed = true; })
        // A tween whose object is destroyed is killed without completing; the next step must
        // still see it so that the callback runs. A kill by the caller ends the shake.
        .OnKill([s, completed] {
            // When the tween is killed early while the object still exists, neither condition
            // holds: no further step starts and the shake's callback does not run.
            if (*completed || !s->object) ShakeStep(s);
        });
}

std::shared_ptr<ShakeState> StartShake(Engine::Transform& transform, float duration, float strength, int steps,
                                       std::function<void()> callback) {
    auto s = std::make_shared<ShakeState>();
    s->object = Engine::Handle<Engine::SceneObject>(&transform.GetSceneObject());
    s->strength = strength;
    s->steps = steps;
    s->stepsLeft = steps;
    // Guards the division. With zero steps no tween is started, so the duration is never used.
    s->stepDuration = steps != 0 ? duration / static_cast<float>(steps) : 0;
    s->callback = std::move(callback);
    // The first step runs inside this call. With zero or negative steps the callback therefore
    // fires before StartShake returns.
    ShakeStep(s);
    return s;
}

}  // namespace

// The text counts below come in pairs: one with the default number text, one with the caller's
// converter. Both return the running tween, so the caller can go on configuring it.
Engine::Tweener<int>& TweenExtensions::DOTextInt(Engine::UIText& text, int initialValue, int finalValue, float duration) {
    return CountText<int>(text, initialValue, finalValue, duration, IntText());
}
Engine::Tweener<int>& TweenExtensions::DOTextInt(Engine::UIText& text, int initialValue, int finalValue, float duration,
                                                 std::function<std::string(int)> converter) {
    return CountText<int>(text, initialValue, finalValue, duration, std::move(converter));
}
Engine::Tweener<float>& TweenExtensions::DOTextFloat(Engine::UIText& text, float initialValue, float finalValue,
                                                     float duration) {
    return CountText<float>(text, initialValue, finalValue, duration, FloatText());
}
Engine::Tweener<float>& TweenExtensions::DOTextFloat(Engine::UIText& text, float initialValue, float finalValue,
                                                     float duration, std::function<std::string(float)> converter) {
    return CountText<float>(text, initialValue, finalValue, duration, std::move(converter));
}
// The value stays 64 bits wide from start to converter, so counts above 2147483647 are not
// narrowed on the way.
Engine::Tweener<std::int64_t>& TweenExtensions::DOTextLong(Engine::UIText& text, std::int64_t initialValue,
                                                           std::int64_t finalValue, float duration) {
    return CountText<std::int64_t>(text, initialValue, finalValue, duration, LongText());
}
Engine::Tweener<std::int64_t>& TweenExtensions::DOTextLong(Engine::UIText& text, std::int64_t initialValue,
                                                           std::int64_t finalValue, float duration,
                                                           std::function<std::string(std::int64_t)> converter) {
    return CountText<std::int64_t>(text, initialValue, finalValue, duration, std::move(converter));
}
Engine::Tweener<double>& TweenExtensions::DOTextDouble(Engine::UIText& text, double initialValue, double finalValue,
                                                       float duration) {
    return CountText<double>(text, initialValue, finalValue, duration, DoubleText());
}
Engine::Tweener<double>& TweenExtensions::DOTextDouble(Engine::UIText& text, double initialValue, double finalValue,
                                                       float duration, std::function<std::string(double)> converter) {
    return CountText<double>(text, initialValue, finalValue, duration, std::move(converter));
}

Engine::Tweener<float>& TweenExtensions::DOShake(Engine::Transform& transform, float duration, float strength,
                                                 int steps) {
    StartShake(transform, duration, strength, steps, {});
    // The returned tween moves only this private number over the same duration; the shake itself
    // runs on its own tweens. Both lambdas share ownership of the number, since a plain local
    // would be gone once the function returns.
    auto dummy = std::make_shared<float>(0.0f);
    return Engine::Tween::To<float>([dummy] { return *dummy; }, [dummy](float v) { *dummy = v; }, 666.0f, duration);
}

void TweenExtensions::DOShake(Engine::Transform& transform, float duration, std::function<void()> callback,
                              float strength, int steps) {
    // The callback runs after the last step, or early when the object is destroyed during the
    // shake.
    StartShake(transform, duration, strength, steps, std::move(callback));
}

}  // namespace Scorvale::Utilities
