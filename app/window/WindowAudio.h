#pragma once
// The window's sound output: the sound card as the engine's pulling audio device, fed by the
// engine's final mix from SDL's audio thread.
//
// Opening a sound device can take long, and when there is none, shutting SDL's audio down again
// waits on one of its threads for about a tenth of a second. So the device is opened on a thread
// of its own, off the frames' path: the engine plays on its silent real-time device meanwhile,
// and Poll (called once a frame) installs the sound card once it is open.
#include <atomic>
#include <string>
#include <thread>

#include "platform/audio/AudioDevice.h"

namespace Scorvale::Window {

class WindowAudio final : public Engine::AudioDevice {
public:
    // Starts opening the default sound device (48 kHz or what it offers, stereo, float).
    WindowAudio();
    // Waits for the opening to end, uninstalls itself before the device stops pulling (playback
    // falls back to the clock) and closes the device.
    ~WindowAudio() override;
    WindowAudio(const WindowAudio&) = delete;
    WindowAudio& operator=(const WindowAudio&) = delete;

    // On the main thread: once the opening has ended, installs the device as the engine's audio
    // device and starts it, or logs why there is no sound (the engine keeps its silent device).
    void Poll();

    [[nodiscard]] const char* Name() const override { return "SDL2 audio"; }
    [[nodiscard]] bool PullsSamples() const override { return true; }
    [[nodiscard]] bool IsOpen() const { return _installed; }

private:
    enum class State { Opening, Open, Failed, Done };
    void Open();
    static void Fill(void* self, unsigned char* stream, int bytes);

    std::atomic<State> _state{State::Opening};
    std::string _error;  // written by the opener before it publishes Failed
    unsigned _device = 0;
    int _sampleRate = 48000;
    bool _installed = false;
    std::thread _opener;
};

}  // namespace Scorvale::Window
