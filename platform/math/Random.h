#pragma once

// Seedable deterministic random source: xoshiro128** with its state filled from the seed by
// splitmix64. The sequence for a seed is fixed by this code alone (no standard-library
// distributions, whose output varies between library versions), so a run repeats exactly
// under the same seed. Not thread-safe; the engine draws from the main thread.

#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

#include <cstdint>

namespace Engine {

class Random {
public:
    static constexpr std::uint64_t DefaultSeed = 0x5C0E5EED;

    explicit Random(std::uint64_t seed);

    // Restarts the sequence as if newly made with this seed.
    void SetSeed(std::uint64_t seed);

    // Uniform over all 32-bit values.
    std::uint32_t NextUInt();
    // Uniform in [0, 1]; both 0 and 1 can come out (2^24 equally spaced values).
    float Value();
    // The mapping Value applies to a raw draw: the top 24 bits over 2^24 - 1, so 0 gives 0 and
    // 0xFFFFFFFF gives exactly 1.
    static float UnitFromBits(std::uint32_t bits);
    // Uniform between the two bounds in either order, both included (a draw of 0 gives min
    // exactly, a draw of 1 gives max exactly).
    float Range(float min, float max);
    // Uniform integer from min up to but excluding max. When max < min the values are
    // max + 1 .. min; when max == min the result is min.
    int Range(int min, int max);

    // Uniform point in the unit disc / ball (magnitude <= 1).
    Vector2 InsideUnitCircle();
    Vector3 InsideUnitSphere();
    // Uniform direction (magnitude 1 within float rounding).
    Vector3 OnUnitSphere();
    // Uniformly distributed rotation (unit quaternion).
    Quaternion RotationUniform();

    // The process-wide source, seeded with DefaultSeed until SeedGlobal is called.
    static Random& Global();
    static void SeedGlobal(std::uint64_t seed);

private:
    // Uniform in [0, bound) without modulo bias; bound > 0.
    std::uint32_t NextBelow(std::uint32_t bound);

    std::uint32_t _state[4] = {};
};

} // namespace Engine
