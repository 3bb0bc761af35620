#pragma once
// The window's sound output: the sound card as the engine's pulling audio device, fed by the
// engine's final mix from SDL's audio thread.
#include "platform/audio/AudioDevice.h"

namespace Scorvale::Window {

class WindowAudio final : public Engine::AudioDevice {
public:
    // Opens the default sound device (48 kHz or what it offers, stereo, float) and installs itself
    // as the engine's audio device. Without a usable device it logs why, installs nothing, and the
    // engine keeps its silent real-time device.
    WindowAudio();
    // Uninstalls itself before the device stops pulling, so playback falls back to the clock.
    ~WindowAudio() override;
    WindowAudio(const WindowAudio&) = delete;
    WindowAudio& operator=(const WindowAudio&) = delete;

    [[nodiscard]] const char* Name() const override { return "SDL2 audio"; }
    [[nodiscard]] bool PullsSamples() const override { return true; }
    [[nodiscard]] bool IsOpen() const { return _device != 0; }

private:
    static void Fill(void* self, unsigned char* stream, int bytes);
    unsigned _device = 0;
    int _sampleRate = 48000;
};

}  // namespace Scorvale::Window
