#pragma once
// The framework's random numbers over one Engine::Random source (the process-wide one unless a
// test installs its own), so a seeded source replays every draw exactly.
//
// Integer Range(lower, upper) includes both ends, but the ends come out half as often as the
// values between them: with d = upper - lower the drawn value in [0, 1] is scaled to [0, d] and
// rounded half to even. Callers that want an index of a collection pass (0, count - 1).
#include <cstdint>
#include <string>

#include "platform/math/Random.h"
#include "platform/math/Vector2.h"

namespace Hoxmire {

class HoxRandom {
public:
    HoxRandom() = delete;

    // nullptr goes back to Engine::Random::Global(). The source must outlive its installation.
    static void SetSource(Engine::Random* source);
    static Engine::Random& Source();

    // A uniform draw in [0, 1], both ends possible.
    static float Value();

    // lower + round-half-even(value x float(upper - lower)); the difference wraps as a 32-bit
    // integer. Upper below lower gives results between them the same way.
    static std::int32_t Range(std::int32_t lower, std::int32_t upper);
    // lower + (upper - lower) x value.
    static float Range(float lower, float upper);
    // value.x + (value.y - value.x) x a draw.
    static float Range(Engine::Vector2 value);
    // The integer rule for one given draw; Range(int, int) is RangeFromValue(lower, upper, Value()).
    static std::int32_t RangeFromValue(std::int32_t lower, std::int32_t upper, float value);

    // A random version-4 identifier, "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx" in lower-case hex,
    // drawn from the source (so it repeats under a seed).
    static std::string GetGuidDefault();
    // "<whole seconds since 1970-01-01 UTC, as a 32-bit integer>-<Range(0, 1000000)>-<Range(0, 1000000)>".
    static std::string GetGuid();
};

}  // namespace Hoxmire
