#pragma once
// The device of headless runs: nothing is heard, playback follows the engine's real-time clock.
#include "platform/audio/AudioDevice.h"

namespace Engine {

class NullAudioDevice final : public AudioDevice {
public:
    [[nodiscard]] const char* Name() const override { return "null"; }
    [[nodiscard]] bool PullsSamples() const override { return false; }
};

}  // namespace Engine
