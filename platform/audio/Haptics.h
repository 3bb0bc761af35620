#pragma once
// Haptic pulses: the feel of a hit, a win or a loss. This build has no vibration hardware, so a
// pulse is recorded (for tests and the debug overlay) instead of felt.
#include <cstddef>
#include <vector>

namespace Engine {

enum class HapticPattern {
    None,  // the empty pattern: nothing is felt or recorded
    LightImpact,
    MediumImpact,
    HeavyImpact,
    Success,
    Failure,
};

enum class HapticImpact { Light, Medium, Heavy };

// Process-wide; main thread only.
class Haptics {
public:
    // The record keeps the newest pulses, at most this many.
    static constexpr std::size_t MaxRecorded = 256;

    static void Impact(HapticImpact strength);
    static void Success() { Play(HapticPattern::Success); }
    static void Failure() { Play(HapticPattern::Failure); }
    // Plays a pattern: recorded when haptics are on and the pattern is not None (out-of-range
    // values count as None).
    static void Play(HapticPattern pattern);

    // The global switch, on by default. Off: every pulse is dropped.
    [[nodiscard]] static bool Enabled();
    static void SetEnabled(bool enabled);

    // Pulses played since the last clear, oldest first.
    [[nodiscard]] static std::vector<HapticPattern> Recorded();
    static void ClearRecorded();
};

}  // namespace Engine
