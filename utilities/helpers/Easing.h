#pragma once
// Robert Penner's easing curves over k in [0, 1], and a selector by EaseType. (The tween
// engine's own eases are a separate table with the tweening library's numbering.)
#include <functional>

namespace Scorvale::Utilities {

// Stored as numbers: Linear 0, then In, Out, InOut of each family in this order.
enum class EaseType : int {
    Linear = 0,
    QuadIn, QuadOut, QuadInOut,
    CubicIn, CubicOut, CubicInOut,
    QuartIn, QuartOut, QuartInOut,
    QuintIn, QuintOut, QuintInOut,
    SinIn, SinOut, SinInOut,
    ExpIn, ExpOut, ExpInOut,
    CircIn, CircOut, CircInOut,
    ElasticIn, ElasticOut, ElasticInOut,
    BackIn, BackOut, BackInOut,
    BounceIn, BounceOut, BounceInOut,
};

using EasingFunction = std::function<float(float)>;

class Easing {
public:
    Easing() = delete;
    // Throws std::out_of_range naming "ease" for a value outside the enum.
    static float Ease(EaseType ease, float k);
    static float Linear(float k) { return k; }

#define SCORVALE_EASE_FAMILY(Name) \
    struct Name {                  \
        static float In(float k);  \
        static float Out(float k); \
        static float InOut(float k); \
    };
    SCORVALE_EASE_FAMILY(Cubic)
    SCORVALE_EASE_FAMILY(Quartic)
    SCORVALE_EASE_FAMILY(Quintic)
    SCORVALE_EASE_FAMILY(Sinusoidal)
    SCORVALE_EASE_FAMILY(Exponential)
    SCORVALE_EASE_FAMILY(Circular)
    SCORVALE_EASE_FAMILY(Elastic)
    SCORVALE_EASE_FAMILY(Back)
    SCORVALE_EASE_FAMILY(Bounce)
#undef SCORVALE_EASE_FAMILY
    struct Quadratic {
        static float In(float k);
        static float Out(float k);
        static float InOut(float k);
        // 2 c k (1 - k) + k^2: a quadratic Bezier from 0 to 1 through the control value c.
        static float Bezier(float k, float c);
    };
};

}  // namespace Scorvale::Utilities
