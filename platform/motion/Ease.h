#pragma once
// The tween eases, numbered as data assets store them, and their curves.
#include <functional>

namespace Engine {

// The stored numbers are part of the data format: never reorder.
enum class Ease : int {
    Unset = 0,  // evaluates as OutQuad, the engine's default ease
    Linear = 1,
    InSine, OutSine, InOutSine,        // 2..4
    InQuad, OutQuad, InOutQuad,        // 5..7
    InCubic, OutCubic, InOutCubic,     // 8..10
    InQuart, OutQuart, InOutQuart,     // 11..13
    InQuint, OutQuint, InOutQuint,     // 14..16
    InExpo, OutExpo, InOutExpo,        // 17..19
    InCirc, OutCirc, InOutCirc,        // 20..22
    InElastic, OutElastic, InOutElastic,  // 23..25
    InBack, OutBack, InOutBack,        // 26..28
    InBounce, OutBounce, InOutBounce,  // 29..31
    Flash, InFlash, OutFlash, InOutFlash,  // 32..35
};

inline constexpr Ease DefaultEase = Ease::OutQuad;
inline constexpr int EaseCount = 36;
// Back's standard overshoot.
inline constexpr float DefaultBackOvershoot = 1.70158f;

// A custom curve: normalised time 0..1 to progress (0 at the start value, 1 at the end value).
using EaseCurve = std::function<float(float)>;

// Optional ease parameters; a value of 0 or less means "the standard one":
//   Back     amplitude = overshoot (1.70158; InOut scales it by 1.525)
//   Elastic  amplitude (at least 1; 1 by default), period (0.3; InOut 0.45) in normalised time
//   Flash    amplitude = number of flashes, rounded up (1 by default)
struct EaseParams {
    float amplitude = 0;
    float period = 0;
};

// Progress of `ease` at normalised time t. t outside [0, 1] is clamped. Every ease gives 0 at
// t = 0; every ease but the Flash forms with an even flash count gives 1 at t = 1.
// A number outside 0..35 throws std::out_of_range.
float Evaluate(Ease ease, float t, EaseParams params = {});

// Ease from its stored number; throws std::out_of_range outside 0..35.
Ease EaseFromNumber(int number);

}  // namespace Engine
