/*
 * Turns haptic requests into a bounded list of patterns, newest at the back. Impact maps a
 * strength to a pattern and passes it to Play, which applies the enabled switch, the check for
 * known patterns and the size limit. The shared state has no lock.
 */
#include "platform/audio/Haptics.h"

#include <deque>

namespace Engine {

namespace {
struct HapticsState {
    bool enabled = true;
    std::deque<HapticPattern> recorded;
};
HapticsState& State() {
    static HapticsState state;
    return state;
}
}  // namespace

void Haptics::Impact(HapticImpact strength) {
    switch (strength) {
        case HapticImpact::Light: Play(HapticPattern::LightImpact); return;
        case HapticImpact::Medium: Play(HapticPattern::MediumImpact); return;
        case HapticImpact::Heavy: Play(HapticPattern::HeavyImpact); return;
    }
}

void Haptics::Play(HapticPattern pattern) {
    HapticsState& s = State();
    if (!s.enabled) return;
    switch (pattern) {
        case HapticPattern::LightImpact:
        case HapticPattern::MediumImpact:
        case HapticPattern::HeavyImpact:
        case HapticPattern::Success:
        case HapticPattern::Failure: break;
        default: return;
    }
    s.recorded.push_back(pattern);
    // Each call adds at most one entry, so removing one is enough: the 257th pulse pushes out the
    // oldest.
    if (s.recorded.size() > MaxRecorded) s.recorded.pop_front();
}

bool Haptics::Enabled() { return State().enabled; }
void Haptics::SetEnabled(bool enabled) { State().enabled = enabled; }

// Returns a copy, which later pulses or a clear do not change.
std::vector<HapticPattern> Haptics::Recorded() { return {State().recorded.begin(), State().recorded.end()}; }
void Haptics::ClearRecorded() { State().recorded.clear(); }

}  // namespace Engine
