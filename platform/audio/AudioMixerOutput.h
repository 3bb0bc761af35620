#pragma once
// The final mix: every playing audio source, summed into interleaved stereo for the device.
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace Engine {

class AudioDevice;

namespace Detail {
// The mix state of one audio source: everything the mixer thread reads, and nothing else. It is
// owned by its AudioSource and registered here while the source is enabled; every field is read
// and written only under AudioMixerOutput::Mutex().
struct AudioVoice {
    std::shared_ptr<const std::vector<float>> samples;  // null: no clip
    int frequency = 44100;
    int channels = 1;
    bool playing = false;
    bool paused = false;
    bool loop = false;
    float pitch = 1;
    // Volume x output group gain x distance attenuation x (mute ? 0 : 1), set on the main thread.
    float gain = 1;
    int priority = 128;
    std::uint64_t order = 0;  // registration order, breaks priority ties
    // Seconds into the clip. With a pulling device the mix moves it; otherwise it is the position
    // at engine real time `anchor` and advances with that clock.
    double position = 0;
    double anchor = 0;

    [[nodiscard]] std::size_t Frames() const {
        return samples ? samples->size() / static_cast<std::size_t>(channels) : 0;
    }
    [[nodiscard]] double Length() const { return static_cast<double>(Frames()) / frequency; }
};
}  // namespace Detail

// Thread safety: the device's callback runs on its own thread and calls Mix; the main thread
// changes sources. Both sides hold Mutex() for the few steps that touch voices (the mix of one
// buffer of a few dozen voices, a source's Play or Stop), so neither ever sees a half-made change.
// The mixer thread touches nothing else of the engine: no transform, no mixer, no clip object.
class AudioMixerOutput {
public:
    // At most this many voices are mixed at once; beyond it the lowest priorities (highest
    // numbers; ties: the newest) are left out of the mix but keep advancing.
    static constexpr int MaxVoices = 32;

    // Installs the device (not owned; nullptr restores the built-in NullAudioDevice). Positions
    // carry over. A pulling device must be uninstalled before it stops calling Mix, or sounds
    // never end.
    static void SetDevice(AudioDevice* device);
    [[nodiscard]] static AudioDevice& Device();
    [[nodiscard]] static bool DevicePulls();

    // Mixes `frames` frames of interleaved stereo (left, right) at `sampleRate` into `out`,
    // overwriting it; each sample is clamped to [-1, 1]. Advances every playing voice by what it
    // mixed (clip rate x pitch over sampleRate) and ends voices that reach their clip's end
    // unless they loop. With a non-pulling device installed it writes silence and advances
    // nothing. Safe to call from any thread.
    static void Mix(float* out, int frames, int sampleRate);

    // --- used by AudioSource ---
    static std::mutex& Mutex();
    // Engine real time (unscaled seconds) on the main thread; 0 without a runtime.
    static double Now();
    // Caller holds Mutex().
    static void Register(Detail::AudioVoice* voice);
    static void Unregister(Detail::AudioVoice* voice);
    // Brings a voice's position up to `now` on the real-time clock (no-op with a pulling device):
    // loops wrap, a one-shot at its end stops at position 0. Caller holds Mutex().
    static void Settle(Detail::AudioVoice& voice, double now);
    [[nodiscard]] static std::size_t VoiceCount();
};

}  // namespace Engine
