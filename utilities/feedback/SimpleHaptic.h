#pragma once
// One haptic pulse, gated by the player's saved vibration switch, which is read afresh from the
// preferences store on every pulse (a change on the settings screen counts from the next pulse).
#include "platform/audio/Haptics.h"
#include "template/SaveBox.h"
#include "utilities/feedback/FeedbackTypes.h"

namespace Scorvale::Utilities {

class SimpleHaptic {
public:
    SimpleHaptic() = delete;

    // Soft and Medium play the soft impact, Heavy the success pattern, Strong the failure
    // pattern; None and any other value the empty pattern (nothing is felt).
    static void Vibrate(VibrateType vibrateType);
    static Engine::HapticPattern GetHapticType(VibrateType vibrateType);

private:
    static inline Kestrune::SaveBox _saveBox;
};

}  // namespace Scorvale::Utilities
