/*
 * Maps a strength to a platform haptic pattern and plays it if the freshly loaded save data has
 * vibration enabled.
 */
#include "utilities/feedback/SimpleHaptic.h"

#include "template/SaveBoxLoader.h"

namespace Scorvale::Utilities {

Engine::HapticPattern SimpleHaptic::GetHapticType(VibrateType vibrateType) {
    switch (vibrateType) {
        // Soft shares Medium's return, so the two strengths feel the same.
        case VibrateType::Soft:
        case VibrateType::Medium: return Engine::HapticPattern::LightImpact;
        case VibrateType::Heavy: return Engine::HapticPattern::Success;
        case VibrateType::Strong: return Engine::HapticPattern::Failure;
        default: return Engine::HapticPattern::None;
    }
}

void SimpleHaptic::Vibrate(VibrateType vibrateType) {
    // Loading must come before the test, which would otherwise use the previous pulse's setting.
    _saveBox = Kestrune::SaveBoxLoader::Load();
    if (!_saveBox.enableVibro) return;
    Engine::Haptics::Play(GetHapticType(vibrateType));
}

}  // namespace Scorvale::Utilities
