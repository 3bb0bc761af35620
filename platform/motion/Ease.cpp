/*
 * Turns an ease number and a normalised time into progress along a curve. Evaluate clamps the
 * time, then its switch computes the formula in place or calls a helper, so the helpers can rely
 * on t lying in [0, 1]. Some formulas only come near 0 or 1 at the ends, and those ends are
 * answered explicitly. Nothing is stored between calls: the result depends on the arguments alone.
 */
#include "platform/motion/Ease.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace Engine {

namespace {

constexpr float Pi = 3.14159265358979323846f;
constexpr float HalfPi = Pi / 2;
constexpr float TwoPi = Pi * 2;

float Power(float t, int n) {
    float r = 1;
    for (int i = 0; i < n; ++i) r *= t;
    return r;
}
float InPow(float t, int n) { return Power(t, n); }
float OutPow(float t, int n) { return 1 - Power(1 - t, n); }
// Two mirrored halves that meet at 0.5. The factor Power(2, n - 1) brings the first half to
// exactly 0.5 there: for n = 3, 4 * 0.125 = 0.5.
float InOutPow(float t, int n) {
    if (t < 0.5f) return Power(2, n - 1) * Power(t, n);
    return 1 - Power(-2 * t + 2, n) / 2;
}

// Four parabolas sharing the factor n, which equals d * d, so each piece reaches 1 where the next
// begins: at t = 1 / d the first gives n / (d * d) = 1. Each later piece moves t to its own low
// point and adds that point's height, so t = 1.5 / d gives 0.75.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}
float InBounce(float t) { return 1 - OutBounce(1 - t); }

// Penner's elastic: amplitude below 1 is raised to 1 (then the phase shift is a quarter period).
void ElasticShape(const EaseParams& p, float defaultPeriod, float& a, float& period, float& shift) {
    period = p.period > 0 ? p.period : defaultPeriod;
    a = p.amplitude;
    if (a < 1) {
        a = 1;
        shift = period / 4;
    } else {
        // This shift makes a * sin(...) exactly 1 in size where the exponential factor is 1, so a
        // larger amplitude still meets the end value. For a = 1 it equals period / 4, as above; a
        // below 1 would leave the domain of asin.
        shift = period / TwoPi * std::asin(1 / a);
    }
}

float InElastic(float t, const EaseParams& p) {
    // At t = 0 the formula would leave a residue of up to a / 1024.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    float a, period, s;
    ElasticShape(p, 0.3f, a, period, s);
    t -= 1;
    return -(a * std::pow(2.0f, 10 * t) * std::sin((t - s) * TwoPi / period));
}
float OutElastic(float t, const EaseParams& p) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    float a, period, s;
    ElasticShape(p, 0.3f, a, period, s);
    return a * std::pow(2.0f, -10 * t) * std::sin((t - s) * TwoPi / period) + 1;
}
float InOutElastic(float t, const EaseParams& p) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    float a, period, s;
    ElasticShape(p, 0.3f * 1.5f, a, period, s);
    t = t * 2 - 1;
    if (t < 0) return -0.5f * a * std::pow(2.0f, 10 * t) * std::sin((t - s) * TwoPi / period);
    return a * std::pow(2.0f, -10 * t) * std::sin((t - s) * TwoPi / period) * 0.5f + 1;
}

float BackOvershoot(const EaseParams& p) { return p.amplitude > 0 ? p.amplitude : DefaultBackOvershoot; }

// n linear half-blinks: start -> end on odd ones, end -> start on even ones.
float FlashWave(float t, const EaseParams& p) {
    const int n = std::max(1, static_cast<int>(std::ceil(p.amplitude > 0 ? p.amplitude : 1.0f)));
    const float x = t * static_cast<float>(n);
    // At t = 1, floor(x) is n, one past the last step; the cap gives step n - 1 with f = 1. So n =
    // 2 ends at 0 and n = 3 ends at 1.
    const int step = std::min(static_cast<int>(std::floor(x)), n - 1);
    const float f = x - static_cast<float>(step);
    return step % 2 == 0 ? f : 1 - f;
}

}  // namespace

Ease EaseFromNumber(int number) {
    if (number < 0 || number >= EaseCount) throw std::out_of_range("ease number " + std::to_string(number) + " is not 0..35");
    return static_cast<Ease>(number);
}

float Evaluate(Ease ease, float t, EaseParams p) {
    // Values above 1 would make the square roots in the Circ forms take negative arguments.
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
        case Ease::Unset: return Evaluate(DefaultEase, t, p);
        case Ease::Linear: return t;
        case Ease::InSine: return 1 - std::cos(t * HalfPi);
        case Ease::OutSine: return std::sin(t * HalfPi);
        case Ease::InOutSine: return -0.5f * (std::cos(Pi * t) - 1);
        case Ease::InQuad: return InPow(t, 2);
        case Ease::OutQuad: return OutPow(t, 2);
        case Ease::InOutQuad: return InOutPow(t, 2);
        case Ease::InCubic: return InPow(t, 3);
        case Ease::OutCubic: return OutPow(t, 3);
        case Ease::InOutCubic: return InOutPow(t, 3);
        case Ease::InQuart: return InPow(t, 4);
        case Ease::OutQuart: return OutPow(t, 4);
        case Ease::InOutQuart: return InOutPow(t, 4);
        case Ease::InQuint: return InPow(t, 5);
        case Ease::OutQuint: return OutPow(t, 5);
        case Ease::InOutQuint: return InOutPow(t, 5);
        // The power is about 0.001 at t = 0, hence the explicit 0; OutExpo mirrors this at t = 1.
        case Ease::InExpo: return t <= 0 ? 0 : std::pow(2.0f, 10 * (t - 1));
        case Ease::OutExpo: return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
        case Ease::InOutExpo:
            if (t <= 0) return 0;
            if (t >= 1) return 1;
            if (t < 0.5f) return 0.5f * std::pow(2.0f, 10 * (2 * t - 1));
            return 0.5f * (2 - std::pow(2.0f, -10 * (2 * t - 1)));
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            if (t < 0.5f) return 0.5f * (1 - std::sqrt(1 - 4 * t * t));
            return 0.5f * (std::sqrt(1 - (2 * t - 2) * (2 * t - 2)) + 1);
        case Ease::InElastic: return InElastic(t, p);
        case Ease::OutElastic: return OutElastic(t, p);
        case Ease::InOutElastic: return InOutElastic(t, p);
        case Ease::InBack: {
            const float s = BackOvershoot(p);
            // Progress dips below 0 before rising: with s = 1.70158, t = 0.5 gives 0.25 * (1.35079
            // - 1.70158), about -0.088.
            return t * t * ((s + 1) * t - s);
        }
        case Ease::OutBack: {
            const float s = BackOvershoot(p);
            const float u = t - 1;
            return u * u * ((s + 1) * u + s) + 1;
        }
        case Ease::InOutBack: {
            const float s = BackOvershoot(p) * 1.525f;
            float u = t * 2;
            if (u < 1) return 0.5f * (u * u * ((s + 1) * u - s));
            u -= 2;
            return 0.5f * (u * u * ((s + 1) * u + s) + 2);
        }
        case Ease::InBounce: return InBounce(t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce:
            if (t < 0.5f) return InBounce(t * 2) * 0.5f;
            return OutBounce(t * 2 - 1) * 0.5f + 0.5f;
        // The Flash forms blink along eased time: In bunches the blinks towards the end, Out
        // towards the start.
        case Ease::Flash: return FlashWave(t, p);
        case Ease::InFlash: return FlashWave(InPow(t, 2), p);
        case Ease::OutFlash: return FlashWave(OutPow(t, 2), p);
        case Ease::InOutFlash: return FlashWave(InOutPow(t, 2), p);
    }
    // Reached when ease holds a number with no enumerator, which a plain static_cast can produce.
    throw std::out_of_range("ease number " + std::to_string(static_cast<int>(ease)) + " is not 0..35");
}

}  // namespace Engine
