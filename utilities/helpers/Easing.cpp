/*
 * Maps a progress k from 0 to 1 onto an eased progress that starts at 0 and ends at 1. Each family
 * has an accelerating In, a decelerating Out and an InOut that joins a half-size copy of each at
 * the midpoint. The functions keep no state and do not clamp k. A selector at the end picks the
 * curve from an enum value.
 */
#include "utilities/helpers/Easing.h"

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

namespace Scorvale::Utilities {

namespace {
constexpr float Pi = std::numbers::pi_v<float>;
// Sets how far the Back curves overshoot: about 10 percent of the whole range.
constexpr float BackS = 1.70158f;
// InOut halves its curves, so it needs the larger factor to keep an overshoot of about 10 percent.
constexpr float BackS2 = 2.5949095f;  // BackS * 1.525
}  // namespace

float Easing::Quadratic::In(float k) { return k * k; }
float Easing::Quadratic::Out(float k) { return k * (2 - k); }
// Doubling k gives each half its own 0 to 1 range. For k = 0.25 the first half gives 0.5 * 0.5 *
// 0.5 = 0.125; for k = 0.75 the second gives 0.875, its mirror image.
float Easing::Quadratic::InOut(float k) {
    if ((k *= 2) < 1) return 0.5f * k * k;
    k -= 1;
    return -0.5f * (k * (k - 2) - 1);
}
// A quadratic Bezier curve with ends 0 and 1 and control value c: c = 0 equals In, c = 0.5 is a
// straight line and c = 1 equals Out.
float Easing::Quadratic::Bezier(float k, float c) { return c * 2 * k * (1 - k) + k * k; }

float Easing::Cubic::In(float k) { return k * k * k; }
float Easing::Cubic::Out(float k) {
    k -= 1;
    return k * k * k + 1;
}
float Easing::Cubic::InOut(float k) {
    if ((k *= 2) < 1) return 0.5f * k * k * k;
    // Moves the second half to -1 to 0, where the cube rises to 0. For k = 0.75 this is -0.5, and
    // the result is 0.5 * (-0.125 + 2) = 0.9375.
    k -= 2;
    return 0.5f * (k * k * k + 2);
}

float Easing::Quartic::In(float k) { return k * k * k * k; }
float Easing::Quartic::Out(float k) {
    k -= 1;
    // An even power is positive for negative k, so it is subtracted from 1 here, where the cubic
    // and quintic forms add.
    return 1 - k * k * k * k;
}
float Easing::Quartic::InOut(float k) {
    if ((k *= 2) < 1) return 0.5f * k * k * k * k;
    k -= 2;
    return -0.5f * (k * k * k * k - 2);
}

float Easing::Quintic::In(float k) { return k * k * k * k * k; }
float Easing::Quintic::Out(float k) {
    k -= 1;
    return k * k * k * k * k + 1;
}
float Easing::Quintic::InOut(float k) {
    if ((k *= 2) < 1) return 0.5f * k * k * k * k * k;
    k -= 2;
    return 0.5f * (k * k * k * k * k + 2);
}

float Easing::Sinusoidal::In(float k) { return 1 - std::cos(k * Pi / 2); }
float Easing::Sinusoidal::Out(float k) { return std::sin(k * Pi / 2); }
float Easing::Sinusoidal::InOut(float k) { return 0.5f * (1 - std::cos(Pi * k)); }

// The power alone gives 2^-10, about 0.001, at k = 0, so the exact end is returned separately.
float Easing::Exponential::In(float k) { return k == 0 ? 0 : std::pow(2.0f, 10 * (k - 1)); }
float Easing::Exponential::Out(float k) { return k == 1 ? 1 : 1 - std::pow(2.0f, -10 * k); }
float Easing::Exponential::InOut(float k) {
    if (k == 0) return 0;
    if (k == 1) return 1;
    if ((k *= 2) < 1) return 0.5f * std::pow(2.0f, 10 * (k - 1));
    return 0.5f * (-std::pow(2.0f, -10 * (k - 1)) + 2);
}

// k must stay within -1 to 1, or the square root gets a negative number and gives NaN.
float Easing::Circular::In(float k) { return 1 - std::sqrt(1 - k * k); }
float Easing::Circular::Out(float k) {
    k -= 1;
    return std::sqrt(1 - k * k);
}
float Easing::Circular::InOut(float k) {
    if ((k *= 2) < 1) return -0.5f * (std::sqrt(1 - k * k) - 1);
    k -= 2;
    return 0.5f * (std::sqrt(1 - k * k) + 1);
}

// Amplitude 1, period 0.4, hence the phase shift of 0.1.
float Easing::Elastic::In(float k) {
    if (k == 0) return 0;
    if (k == 1) return 1;
    return -std::pow(2.0f, 10 * (k - 1)) * std::sin((k - 1.1f) * 2 * Pi / 0.4f);
}
// Swings around 1 with a shrinking amplitude, so results pass the target: k = 0.2 gives 0.25 *
// sin(pi / 2) + 1 = 1.25. The ends are exact only through the two tests.
float Easing::Elastic::Out(float k) {
    if (k == 0) return 0;
    if (k == 1) return 1;
    return std::pow(2.0f, -10 * k) * std::sin((k - 0.1f) * 2 * Pi / 0.4f) + 1;
}
float Easing::Elastic::InOut(float k) {
    if (k == 0) return 0;
    if (k == 1) return 1;
    if ((k *= 2) < 1) return -0.5f * std::pow(2.0f, 10 * (k - 1)) * std::sin((k - 1.1f) * 2 * Pi / 0.4f);
    return std::pow(2.0f, -10 * (k - 1)) * std::sin((k - 1.1f) * 2 * Pi / 0.4f) * 0.5f + 1;
}

// Dips below 0 before rising, to about -0.1 near k = 0.42, so the receiver must accept values
// outside 0 to 1.
float Easing::Back::In(float k) { return k * k * ((BackS + 1) * k - BackS); }
float Easing::Back::Out(float k) {
    k -= 1;
    return k * k * ((BackS + 1) * k + BackS) + 1;
}
float Easing::Back::InOut(float k) {
    if ((k *= 2) < 1) return 0.5f * (k * k * ((BackS2 + 1) * k - BackS2));
    k -= 2;
    return 0.5f * (k * k * ((BackS2 + 1) * k + BackS2) + 2);
}

float Easing::Bounce::In(float k) { return 1 - Out(1 - k); }
// Four parabolas of equal steepness that meet at 1. As 7.5625 is 2.75 squared, the first reaches
// exactly 1 at k = 1 / 2.75; the later ones dip to 0.75, 0.9375 and 0.984375, each a shallower
// bounce.
float Easing::Bounce::Out(float k) {
    if (k < 1 / 2.75f) return 7.5625f * k * k;
    if (k < 2 / 2.75f) {
        k -= 1.5f / 2.75f;
        return 7.5625f * k * k + 0.75f;
    }
    if (k < 2.5f / 2.75f) {
        k -= 2.25f / 2.75f;
        return 7.5625f * k * k + 0.9375f;
    }
    k -= 2.625f / 2.75f;
    return 7.5625f * k * k + 0.984375f;
}
// Both halves give 0.5 at the middle, so the curve has no jump there.
float Easing::Bounce::InOut(float k) {
    if (k < 0.5f) return In(k * 2) * 0.5f;
    return Out(k * 2 - 1) * 0.5f + 0.5f;
}

// A new enum value needs a case here, as anything unmatched reaches the throw below.
float Easing::Ease(EaseType ease, float k) {
    using E = EaseType;
    switch (ease) {
        case E::Linear: return Linear(k);
        case E::QuadIn: return Quadratic::In(k);
        case E::QuadOut: return Quadratic::Out(k);
        case E::QuadInOut: return Quadratic::InOut(k);
        case E::CubicIn: return Cubic::In(k);
        case E::CubicOut: return Cubic::Out(k);
        case E::CubicInOut: return Cubic::InOut(k);
        case E::QuartIn: return Quartic::In(k);
        case E::QuartOut: return Quartic::Out(k);
        case E::QuartInOut: return Quartic::InOut(k);
        case E::QuintIn: return Quintic::In(k);
        case E::QuintOut: return Quintic::Out(k);
        case E::QuintInOut: return Quintic::InOut(k);
        case E::SinIn: return Sinusoidal::In(k);
        case E::SinOut: return Sinusoidal::Out(k);
        case E::SinInOut: return Sinusoidal::InOut(k);
        case E::ExpIn: return Exponential::In(k);
        case E::ExpOut: return Exponential::Out(k);
        case E::ExpInOut: return Exponential::InOut(k);
        case E::CircIn: return Circular::In(k);
        case E::CircOut: return Circular::Out(k);
        case E::CircInOut: return Circular::InOut(k);
        case E::ElasticIn: return Elastic::In(k);
        case E::ElasticOut: return Elastic::Out(k);
        case E::ElasticInOut: return Elastic::InOut(k);
        case E::BackIn: return Back::In(k);
        case E::BackOut: return Back::Out(k);
        case E::BackInOut: return Back::InOut(k);
        case E::BounceIn: return Bounce::In(k);
        case E::BounceOut: return Bounce::Out(k);
        case E::BounceInOut: return Bounce::InOut(k);
    }
    throw std::out_of_range("ease: " + std::to_string(static_cast<int>(ease)) + " is not an ease type");
}

}  // namespace Scorvale::Utilities
