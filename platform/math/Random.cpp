#include "platform/math/Random.h"

#include <cmath>

namespace Engine {

namespace {

std::uint64_t SplitMix64(std::uint64_t& x)
{
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

constexpr std::uint32_t Rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

} // namespace

Random::Random(std::uint64_t seed) { SetSeed(seed); }

void Random::SetSeed(std::uint64_t seed)
{
    std::uint64_t s = seed;
    const std::uint64_t a = SplitMix64(s);
    const std::uint64_t b = SplitMix64(s);
    _state[0] = static_cast<std::uint32_t>(a);
    _state[1] = static_cast<std::uint32_t>(a >> 32);
    _state[2] = static_cast<std::uint32_t>(b);
    _state[3] = static_cast<std::uint32_t>(b >> 32);
    // The all-zero state would only ever produce zeros.
    if ((_state[0] | _state[1] | _state[2] | _state[3]) == 0) _state[0] = 1;
}

std::uint32_t Random::NextUInt()
{
    const std::uint32_t result = Rotl(_state[1] * 5u, 7) * 9u;
    const std::uint32_t t = _state[1] << 9;
    _state[2] ^= _state[0];
    _state[3] ^= _state[1];
    _state[1] ^= _state[2];
    _state[0] ^= _state[3];
    _state[2] ^= t;
    _state[3] = Rotl(_state[3], 11);
    return result;
}

float Random::Value() { return UnitFromBits(NextUInt()); }

float Random::UnitFromBits(std::uint32_t bits)
{
    // 24 bits fill a float mantissa, so every step is exact and both ends are reachable.
    return static_cast<float>(bits >> 8) / 16777215.0f;
}

float Random::Range(float min, float max)
{
    const float t = Value();
    // Weighted sum rather than min + (max - min) * t: the ends come out exactly and a span
    // wider than the float range cannot overflow.
    const float r = (1.0f - t) * min + t * max;
    const float lo = Mathf::Min(min, max), hi = Mathf::Max(min, max);
    return Mathf::Clamp(r, lo, hi);
}

int Random::Range(int min, int max)
{
    if (max == min) return min;
    if (max > min) {
        const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
        return static_cast<int>(static_cast<std::int64_t>(min) + NextBelow(span));
    }
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(min) - max);
    return static_cast<int>(static_cast<std::int64_t>(min) - NextBelow(span));
}

std::uint32_t Random::NextBelow(std::uint32_t bound)
{
    // Values below 2^32 mod bound would make the low results more likely; draw again.
    const std::uint32_t threshold = (0u - bound) % bound;
    for (;;) {
        const std::uint32_t r = NextUInt();
        if (r >= threshold) return r % bound;
    }
}

Vector2 Random::InsideUnitCircle()
{
    for (;;) {
        const Vector2 p{Value() * 2.0f - 1.0f, Value() * 2.0f - 1.0f};
        if (p.SqrMagnitude() <= 1.0f) return p;
    }
}

Vector3 Random::InsideUnitSphere()
{
    for (;;) {
        const Vector3 p{Value() * 2.0f - 1.0f, Value() * 2.0f - 1.0f, Value() * 2.0f - 1.0f};
        if (p.SqrMagnitude() <= 1.0f) return p;
    }
}

Vector3 Random::OnUnitSphere()
{
    for (;;) {
        const Vector3 p = InsideUnitSphere();
        const float sq = p.SqrMagnitude();
        // Points too near the centre have no reliable direction.
        if (sq > 1e-6f) return p / std::sqrt(sq);
    }
}

Quaternion Random::RotationUniform()
{
    // Shoemake's method: three uniforms give a uniform point on the unit 3-sphere.
    const float u1 = Value();
    const float u2 = Value() * 2.0f * Mathf::PI;
    const float u3 = Value() * 2.0f * Mathf::PI;
    const float a = std::sqrt(1.0f - u1);
    const float b = std::sqrt(u1);
    return Quaternion::Normalize({a * std::sin(u2), a * std::cos(u2), b * std::sin(u3), b * std::cos(u3)});
}

Random& Random::Global()
{
    static Random instance(DefaultSeed);
    return instance;
}

void Random::SeedGlobal(std::uint64_t seed) { Global().SetSeed(seed); }

} // namespace Engine
