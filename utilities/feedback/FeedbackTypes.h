#pragma once
// The channels of a feedback preset to play, as a flag set.
#include <cstdint>

namespace Scorvale::Utilities {

enum class FeedbackTypes : std::uint32_t {
    None = 0,
    Particle = 1,
    Sound = 2,
    Haptic = 4,
    Shake = 8,
    All = 15,
    AllWithoutParticle = 14,
};

constexpr FeedbackTypes operator|(FeedbackTypes a, FeedbackTypes b) {
    return static_cast<FeedbackTypes>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr FeedbackTypes operator&(FeedbackTypes a, FeedbackTypes b) {
    return static_cast<FeedbackTypes>(static_cast<std::uint32_t>(a) & static_cast<std::uint32_t>(b));
}
constexpr bool HasFlag(FeedbackTypes set, FeedbackTypes flag) { return (set & flag) == flag; }

// Strength of a haptic pulse.
enum class VibrateType { None = 0, Soft = 1, Medium = 2, Heavy = 3, Strong = 4 };

}  // namespace Scorvale::Utilities
