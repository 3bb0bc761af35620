#pragma once
// A component that plays an audio clip, flat (2D) or placed in the world (3D).
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixerGroup.h"
#include "platform/audio/AudioMixerOutput.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/math/Vector3.h"

namespace Engine {

enum class AudioRolloffMode {
    // Full volume up to the minimum distance, then minDistance / distance, held at its value at
    // the maximum distance beyond it.
    Logarithmic,
    // Full volume up to the minimum distance, falling in a straight line to silence at the
    // maximum distance.
    Linear,
};

// Playback follows the installed audio device (AudioDevice.h): on the null device positions
// advance in engine real time, so time scale 0 does not hold a sound. A one-shot source stops by
// itself at the clip's end (IsPlaying false, Time 0); a looping one wraps.
//
// The gain the mixer applies is Volume x the output group's gain x the distance factor, with the
// distance factor = 1 - SpatialBlend + SpatialBlend x attenuation(distance to the listener); mute
// makes it 0 without stopping playback. It is copied into the mix when the source plays and after
// every LateUpdate, so moves and mixer changes are heard from the next frame.
//
// A source plays only while active and enabled; disabling or destroying it stops it. A clip or
// group destroyed while referenced reads as null: the source stops / plays ungrouped.
// Main thread only (the mixer thread sees only the voice state).
class AudioSource : public Component {
public:
    AudioSource() = default;
    ~AudioSource() override;

    [[nodiscard]] AudioClip* Clip() const { return _clip.Get(); }
    // Changing the clip stops the source.
    void SetClip(AudioClip* clip);
    // nullptr: straight to the output, gain 1.
    [[nodiscard]] AudioMixerGroup* OutputAudioMixerGroup() const { return _group.Get(); }
    void SetOutputAudioMixerGroup(AudioMixerGroup* group);

    [[nodiscard]] bool Loop() const { return _loop; }
    void SetLoop(bool loop);
    // Linear, in [0, 1].
    [[nodiscard]] float Volume() const { return _volume; }
    void SetVolume(float volume);
    // Playback rate: 1 is the clip's own speed; kept in [0.05, 3].
    [[nodiscard]] float Pitch() const { return _pitch; }
    void SetPitch(float pitch);
    [[nodiscard]] bool Mute() const { return _mute; }
    void SetMute(bool mute);
    // 0 is the highest priority, 256 the lowest; kept in that range. Decides which voices are
    // mixed when more than AudioMixerOutput::MaxVoices play.
    [[nodiscard]] int Priority() const { return _priority; }
    void SetPriority(int priority);
    // 0 fully 2D (no distance attenuation), 1 fully 3D; kept in [0, 1].
    [[nodiscard]] float SpatialBlend() const { return _spatialBlend; }
    void SetSpatialBlend(float blend);
    // World units; min >= 0, and max >= min is kept by moving max.
    [[nodiscard]] float MinDistance() const { return _minDistance; }
    void SetMinDistance(float distance);
    [[nodiscard]] float MaxDistance() const { return _maxDistance; }
    void SetMaxDistance(float distance);
    [[nodiscard]] AudioRolloffMode RolloffMode() const { return _rolloff; }
    void SetRolloffMode(AudioRolloffMode mode) { _rolloff = mode; }
    // Plays the clip when the source is enabled (default on).
    [[nodiscard]] bool PlayOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool play) { _playOnAwake = play; }

    // Starts the clip from its beginning (also when playing or paused). Without a clip, or on a
    // source that is not active and enabled, a warning and nothing plays.
    void Play();
    // Stops and rewinds; clears a pause.
    void Stop();
    // Holds the position; IsPlaying is false until UnPause.
    void Pause();
    void UnPause();
    // Playing and not paused.
    [[nodiscard]] bool IsPlaying() const;
    [[nodiscard]] bool IsPaused() const;
    // Playback position in seconds into the clip: held while paused, 0 when stopped.
    [[nodiscard]] float Time() const;

    // The distance factor alone (see above) for a listener `distance` world units away.
    [[nodiscard]] float DistanceFactor(float distance) const;
    // The gain the mixer applies now, listener and group as they are.
    [[nodiscard]] float EffectiveGain() const;

protected:
    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // Copies clip, gain and flags into the voice; caller holds the output mutex.
    void Publish();
    void Detach();

    Handle<AudioClip> _clip;
    Handle<AudioMixerGroup> _group;
    bool _loop = false;
    float _volume = 1;
    float _pitch = 1;
    bool _mute = false;
    int _priority = 128;
    float _spatialBlend = 0;
    float _minDistance = 1;
    float _maxDistance = 500;
    AudioRolloffMode _rolloff = AudioRolloffMode::Logarithmic;
    bool _playOnAwake = true;
    bool _registered = false;
    // Mutable: queries bring the voice up to the clock before they read it.
    mutable Detail::AudioVoice _voice;
};

}  // namespace Engine
