#pragma once
// Where the mix goes: the sound card, or nowhere in a headless run.
namespace Engine {

// A device is installed with AudioMixerOutput::SetDevice and decides what drives playback:
// - a pulling device (the window's sound card) calls AudioMixerOutput::Mix from its own thread;
//   the samples it pulls are the playback clock, so positions advance as sound is actually played;
// - a non-pulling device (NullAudioDevice) produces no samples; positions follow the engine's
//   unscaled clock, so a headless run plays, loops and ends sounds on time, whatever the time scale.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    [[nodiscard]] virtual const char* Name() const = 0;
    [[nodiscard]] virtual bool PullsSamples() const = 0;
};

}  // namespace Engine
