/*
 * Keeps a source's settings and mirrors them into the voice that the mixer thread reads. The
 * setters defined here change a field under AudioMixerOutput::Mutex() and call Publish, which
 * copies the clip data, flags and computed gain across. Calls that depend on elapsed time settle
 * the voice first, so that time is counted under the old values. OnEnable registers the voice,
 * LateUpdate refreshes it, and Detach removes and rewinds it. The mutex is not recursive: Publish
 * expects it held, while Play, Stop and Detach lock it themselves.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <mutex>

#include "platform/audio/AudioListener.h"
#include "platform/text/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

namespace Engine {

// The mixer's list holds a raw pointer to _voice, so the voice has to leave it before the member
// is destroyed.
AudioSource::~AudioSource() { Detach(); }

// May run several times, from disable, destroy and the destructor; _registered limits the removal
// to the first.
void AudioSource::Detach() {
    std::lock_guard lock(AudioMixerOutput::Mutex());
    if (_registered) AudioMixerOutput::Unregister(&_voice);
    _registered = false;
    _voice.playing = false;
    _voice.paused = false;
    _voice.position = 0;
}

void AudioSource::SetClip(AudioClip* clip) {
    // The second test keeps null from counting as unchanged: setting null over a destroyed clip
    // still stops the voice and drops its samples.
    if (clip == _clip.Get() && _clip) return;
    std::lock_guard lock(AudioMixerOutput::Mutex());
    _clip = Handle<AudioClip>(clip);
    _voice.playing = false;
    _voice.paused = false;
    _voice.position = 0;
    Publish();
}

void AudioSource::SetOutputAudioMixerGroup(AudioMixerGroup* group) {
    std::lock_guard lock(AudioMixerOutput::Mutex());
    _group = Handle<AudioMixerGroup>(group);
    Publish();
}

void AudioSource::SetLoop(bool loop) {
    std::lock_guard lock(AudioMixerOutput::Mutex());
    // Settles under the old flag: a one-shot that has already passed its end stops here, instead
    // of wrapping round once loop is on.
    AudioMixerOutput::Settle(_voice, AudioMixerOutput::Now());
    _loop = loop;
    Publish();
}

void AudioSource::SetVolume(float volume) {
    std::lock_guard lock(AudioMixerOutput::Mutex());
    // std::clamp returns NaN unchanged, so NaN is replaced beforehand; it would otherwise spread
    // through the gain into the mix.
    _volume = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
    Publish();
}

void AudioSource::SetPitch(float pitch) {
    std::lock_guard lock(AudioMixerOutput::Mutex());
    // The position so far was made at the old rate.
    AudioMixerOutput::Settle(_voice, AudioMixerOutput::Now());
    // The lower bound keeps the rate above zero, so a playing voice moves forward.
    _pitch = std::isnan(pitch) ? 1.0f : std::clamp(pitch, 0.05f, 3.0f);
    Publish();
}

void AudioSource::SetMute(bool mute) {
    std::lock_guard lock(AudioMixerOutput::Mutex());
    _mute = mute;
    Publish();
}

void AudioSource::SetPriority(int priority) {
    std::lock_guard lock(AudioMixerOutput::Mutex());
    _priority = std::clamp(priority, 0, 256);
    Publish();
}

void AudioSource::SetSpatialBlend(float blend) {
    std::lock_guard lock(AudioMixerOutput::Mutex());
    _spatialBlend = std::isnan(blend) ? 0.0f : std::clamp(blend, 0.0f, 1.0f);
    Publish();
}

void AudioSource::SetMinDistance(float distance) {
    std::lock_guard lock(AudioMixerOutput::Mutex());
    _minDistance = std::isnan(distance) ? 0.0f : std::max(distance, 0.0f);
    // With a maximum of 5, setting the minimum to 10 raises the maximum to 10, so the span in
    // DistanceFactor is not negative.
    _maxDistance = std::max(_maxDistance, _minDistance);
    Publish();
}

void AudioSource::SetMaxDistance(float distance) {
    std::lock_guard lock(AudioMixerOutput::Mutex());
    _maxDistance = std::isnan(distance) ? _minDistance : std::max(distance, _minDistance);
    Publish();
}

float AudioSource::DistanceFactor(float distance) const {
    float attenuation = 1;
    if (distance > _minDistance) {
        if (_rolloff == AudioRolloffMode::Linear) {
            const float span = _maxDistance - _minDistance;
            // Equal distances leave no span to divide by, so the sound cuts to silence just past
            // the minimum.
            attenuation = span > 0 ? std::clamp((_maxDistance - distance) / span, 0.0f, 1.0f) : 0.0f;
        } else {
            const float d = std::min(distance, _maxDistance);
            attenuation = _minDistance > 0 ? _minDistance / d : 0.0f;
        }
    }
    return 1 - _spatialBlend + _spatialBlend * attenuation;
}

float AudioSource::EffectiveGain() const {
    if (_mute) return 0;
    float gain = _volume;
    if (const AudioMixerGroup* g = _group.Get()) gain *= g->EffectiveGain();
    if (_spatialBlend > 0) {
        const AudioListener* listener = AudioListener::Current();
        // Without a listener, distances are measured from the world origin.
        const Vector3 ears = listener ? listener->GetTransform().Position() : Vector3::Zero();
        gain *= DistanceFactor((GetTransform().Position() - ears).Magnitude());
    }
    return gain;
}

void AudioSource::Publish() {
    const AudioClip* clip = _clip.Get();
    if (clip) {
        // Sharing ownership keeps the sample data alive for the mixer thread if the clip object
        // goes away before the next Publish.
        _voice.samples = clip->SharedSamples();
        _voice.frequency = clip->Frequency();
        _voice.channels = clip->Channels();
    } else {
        _voice.samples.reset();
        _voice.playing = false;
        _voice.paused = false;
        _voice.position = 0;
    }
    _voice.loop = _loop;
    _voice.pitch = _pitch;
    _voice.priority = _priority;
    _voice.gain = EffectiveGain();
}

void AudioSource::Play() {
    if (!IsActiveAndEnabled()) {
        Log::Warning("AudioSource on " + Name() + ": cannot play while disabled");
        return;
    }
    if (!_clip) {
        Log::Warning("AudioSource on " + Name() + ": Play without a clip");
        return;
    }
    std::lock_guard lock(AudioMixerOutput::Mutex());
    // Comes before the playing flag is set, so the voice starts with the current clip, gain and
    // pitch.
    Publish();
    _voice.playing = true;
    _voice.paused = false;
    _voice.position = 0;
    // Starts the clock now; an older anchor would make the first Settle skip into the clip.
    _voice.anchor = AudioMixerOutput::Now();
}

void AudioSource::Stop() {
    std::lock_guard lock(AudioMixerOutput::Mutex());
    _voice.playing = false;
    _voice.paused = false;
    _voice.position = 0;
}

void AudioSource::Pause() {
    std::lock_guard lock(AudioMixerOutput::Mutex());
    // Settling first lets a one-shot that has run out stop, rather than be paused after its end.
    AudioMixerOutput::Settle(_voice, AudioMixerOutput::Now());
    if (_voice.playing) _voice.paused = true;
}

void AudioSource::UnPause() {
    std::lock_guard lock(AudioMixerOutput::Mutex());
    if (!_voice.paused) return;
    _voice.paused = false;
    // Leaves the time since the last anchor update out of the position, as the voice was paused
    // then.
    _voice.anchor = AudioMixerOutput::Now();
}

bool AudioSource::IsPlaying() const {
    std::lock_guard lock(AudioMixerOutput::Mutex());
    if (!_clip) return false;
    // Catches an end reached since the last LateUpdate, so the answer does not lag by a frame.
    AudioMixerOutput::Settle(_voice, AudioMixerOutput::Now());
    return _voice.playing && !_voice.paused;
}

bool AudioSource::IsPaused() const {
    std::lock_guard lock(AudioMixerOutput::Mutex());
    return _clip && _voice.playing && _voice.paused;
}

float AudioSource::Time() const {
    std::lock_guard lock(AudioMixerOutput::Mutex());
    if (!_clip) return 0;
    AudioMixerOutput::Settle(_voice, AudioMixerOutput::Now());
    return _voice.playing ? static_cast<float>(_voice.position) : 0.0f;
}

// The inner block releases the mutex before Play, which locks it again; holding it across that
// call would deadlock.
void AudioSource::OnEnable() {
    {
        std::lock_guard lock(AudioMixerOutput::Mutex());
        AudioMixerOutput::Register(&_voice);
        _registered = true;
        Publish();
    }
    if (_playOnAwake && _clip) Play();
}

void AudioSource::LateUpdate() {
    std::lock_guard lock(AudioMixerOutput::Mutex());
    // Has to precede Publish, which may replace the pitch, loop flag and clip length that the
    // elapsed time was played with.
    AudioMixerOutput::Settle(_voice, AudioMixerOutput::Now());
    Publish();
}

void AudioSource::OnDisable() { Detach(); }
void AudioSource::OnDestroy() { Detach(); }

}  // namespace Engine
