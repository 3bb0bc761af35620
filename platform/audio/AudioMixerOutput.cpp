/*
 * Sums the registered voices into one stereo buffer and moves their positions along, by mixed
 * frames or by the engine clock. One static state holds the installed device, the voice list and
 * the mutex. With a device that pulls samples, Mix advances positions and Settle returns at once;
 * otherwise Mix writes silence and Settle works the position out from the time since the anchor.
 * Register, Unregister and Settle take no lock and rely on the caller's, while Mix, SetDevice and
 * the queries lock the non-recursive mutex themselves, so they must not be called with it held.
 */
#include "platform/audio/AudioMixerOutput.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/NullAudioDevice.h"
#include "platform/core/Runtime.h"

namespace Engine {

namespace {

struct OutputState {
    std::mutex mutex;
    NullAudioDevice nullDevice;
    // Never null: SetDevice replaces nullptr with the built-in device, so users dereference it
    // unchecked.
    AudioDevice* device = &nullDevice;
    std::vector<Detail::AudioVoice*> voices;
    std::vector<Detail::AudioVoice*> mixOrder;  // reused by Mix so the callback rarely allocates
    std::uint64_t nextOrder = 0;
};

OutputState& State() {
    static OutputState state;
    return state;
}

// The registration number breaks ties, so the order of equal priorities stays the same from buffer
// to buffer although std::sort is not stable.
bool MixesBefore(const Detail::AudioVoice* a, const Detail::AudioVoice* b) {
    if (a->priority != b->priority) return a->priority < b->priority;
    return a->order < b->order;
}

// Sample of channel `ch` at fractional frame `f`, linearly interpolated; past the end it reads
// the start again when looping, silence otherwise.
float SampleAt(const Detail::AudioVoice& v, double f, int ch) {
    const std::vector<float>& s = *v.samples;
    const std::size_t frames = v.Frames();
    const auto i0 = static_cast<std::size_t>(f);
    const float t = static_cast<float>(f - static_cast<double>(i0));
    std::size_t i1 = i0 + 1;
    float b = 0;
    // In a 4-frame mono clip, f = 3.25 lies between the last frame and what follows: a loop blends
    // 0.75 of frame 3 with 0.25 of frame 0, a one-shot fades towards 0.
    if (i1 >= frames) {
        if (v.loop) b = s[ch];
    } else {
        b = s[i1 * static_cast<std::size_t>(v.channels) + static_cast<std::size_t>(ch)];
    }
    const float a = s[i0 * static_cast<std::size_t>(v.channels) + static_cast<std::size_t>(ch)];
    return a + (b - a) * t;
}

void MixVoice(Detail::AudioVoice& v, float* out, int frames, int sampleRate, bool audible) {
    const std::size_t total = v.Frames();
    if (total == 0) {
        v.playing = false;
        v.position = 0;
        return;
    }
    // Clip frames per output frame: a 22050 Hz clip at pitch 1 on a 44100 Hz output moves by 0.5.
    const double step = static_cast<double>(v.frequency) * v.pitch / sampleRate;
    double f = v.position * v.frequency;
    const auto length = static_cast<double>(total);
    if (f >= length) f = v.loop ? std::fmod(f, length) : length;
    for (int i = 0; i < frames; ++i) {
        if (f >= length) {
            if (!v.loop) {
                v.playing = false;
                v.position = 0;
                return;
            }
            // A remainder, not one subtraction: on a very short clip a single step can be longer
            // than the whole clip.
            f = std::fmod(f, length);
        }
        // A voice over the limit still runs the loop, so it keeps its place and ends on time.
        if (audible) {
            const float left = SampleAt(v, f, 0);
            const float right = v.channels == 2 ? SampleAt(v, f, 1) : left;
            out[2 * i] += left * v.gain;
            out[2 * i + 1] += right * v.gain;
        }
        f += step;
    }
    // The last step may land on the end; handling it here stops a one-shot with this buffer
    // instead of the next.
    if (f >= length) {
        if (v.loop) {
            f = std::fmod(f, length);
        } else {
            v.playing = false;
            v.position = 0;
            return;
        }
    }
    v.position = f / v.frequency;
}

}  // namespace

std::mutex& AudioMixerOutput::Mutex() { return State().mutex; }

double AudioMixerOutput::Now() { return Runtime::HasCurrent() ? Runtime::Current().GetTime().unscaledTime : 0.0; }

void AudioMixerOutput::SetDevice(AudioDevice* device) {
    OutputState& s = State();
    const double now = Now();
    std::lock_guard lock(s.mutex);
    AudioDevice* next = device ? device : &s.nullDevice;
    if (next == s.device) return;
    // Hand each voice's position over to the new clock.
    for (Detail::AudioVoice* v : s.voices) {
        // Must run before the device is swapped, because Settle asks the current device whether
        // the clock applies.
        Settle(*v, now);
        // Settle leaves the anchor alone under a pulling device; an old anchor would make the new
        // clock add time that was already mixed.
        v->anchor = now;
    }
    s.device = next;
}

AudioDevice& AudioMixerOutput::Device() {
    std::lock_guard lock(State().mutex);
    return *State().device;
}

bool AudioMixerOutput::DevicePulls() {
    std::lock_guard lock(State().mutex);
    return State().device->PullsSamples();
}

void AudioMixerOutput::Register(Detail::AudioVoice* voice) {
    OutputState& s = State();
    // A voice listed twice would be mixed and advanced twice per buffer.
    if (std::find(s.voices.begin(), s.voices.end(), voice) != s.voices.end()) return;
    voice->order = s.nextOrder++;
    s.voices.push_back(voice);
}

void AudioMixerOutput::Unregister(Detail::AudioVoice* voice) { std::erase(State().voices, voice); }

std::size_t AudioMixerOutput::VoiceCount() {
    std::lock_guard lock(State().mutex);
    return State().voices.size();
}

void AudioMixerOutput::Settle(Detail::AudioVoice& v, double now) {
    if (State().device->PullsSamples()) return;
    if (v.playing && !v.paused) {
        const double length = v.Length();
        // From position 2 at anchor 10, with now 13 and pitch 0.5, p is 3.5. In a 3-second clip a
        // loop wraps to 0.5 and a one-shot stops at 0.
        double p = v.position + (now - v.anchor) * v.pitch;
        if (length <= 0 || (!v.loop && p >= length)) {
            v.playing = false;
            p = 0;
        } else if (p >= length) {
            p = std::fmod(p, length);
        }
        v.position = p;
    }
    // Moved for paused and stopped voices too, so that idle time is not counted later.
    v.anchor = now;
}

void AudioMixerOutput::Mix(float* out, int frames, int sampleRate) {
    if (!out || frames <= 0) return;
    // Cleared before the remaining early returns, so those leave silence in the buffer.
    std::fill(out, out + 2 * static_cast<std::size_t>(frames), 0.0f);
    if (sampleRate <= 0) return;
    OutputState& s = State();
    std::lock_guard lock(s.mutex);
    if (!s.device->PullsSamples()) return;
    s.mixOrder.clear();
    for (Detail::AudioVoice* v : s.voices)
        if (v->playing && !v->paused && v->samples) s.mixOrder.push_back(v);
    std::sort(s.mixOrder.begin(), s.mixOrder.end(), MixesBefore);
    for (std::size_t i = 0; i < s.mixOrder.size(); ++i)
        MixVoice(*s.mixOrder[i], out, frames, sampleRate, i < static_cast<std::size_t>(MaxVoices));
    for (int i = 0; i < 2 * frames; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace Engine
