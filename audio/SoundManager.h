#pragma once
// The one scene component through which the game plays audio: sound effects by library name,
// asset reference or loaded clip, each with a playback id; stops, pauses and queries by id, name
// or clip; the saved sound and music switches and volumes and the two mixer levels they drive.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "audio/AudioLibrary.h"
#include "audio/SavableValue.h"
#include "platform/content/AssetReference.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/content/FieldTable.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "platform/math/Vector3.h"

namespace Engine {
class Scene;
class SceneObject;
}  // namespace Engine

namespace Ruvo {

// Lives in the start scene for the whole run. Playback ids run 1, 2, 3... over the manager's
// life, shared by effects and music, never reused; -1 means nothing was played. Every play
// registers a record at once (plays by name or reference before their clip has loaded); the
// manager creates each audio source and destroys it when the record leaves the registry (a stop,
// or the scan of ended sources at the start of the next play).
//
// Levels: a source's volume is proportion x sound volume at play time; the "SoundVolume" and
// "MusicVolume" mixer parameters carry 20 log10 of the current volume, or -80 dB (the off level)
// when that switch is off. Main thread only; clip loads complete in a later frame.
class SoundManager : public Engine::Component {
public:
    static constexpr const char* MUSIC_VOLUME_EXPOSED_NAME = "MusicVolume";
    static constexpr const char* SOUND_VOLUME_EXPOSED_NAME = "SoundVolume";
    // Seconds between two checks of a watched music track.
    static constexpr float WAIT_FINISHED_CHECK_INTERVAL = 1;
    // The lowest volume: -80 dB, the mixer's off level.
    static constexpr float MIN_VOLUME = 0.0001f;
    static constexpr const char* SOUND_ENABLED_KEY = "SoundManager.soundEnabled";
    static constexpr const char* MUSIC_ENABLED_KEY = "SoundManager.musicEnabled";
    static constexpr const char* SOUND_VOLUME_KEY = "SoundManager.soundVolume";
    static constexpr const char* MUSIC_VOLUME_KEY = "SoundManager.musicVolume";

    // One registered playback.
    struct AudioSourceData {
        int AudioId = 0;
        // The clip's name, set when the source is made; empty before.
        std::string AudioClipName;
        // Null while the clip is still loading.
        Engine::Handle<Engine::AudioSource> Source;
        bool IsMusic = false;
        // The volume proportion the caller asked for.
        float RequestedVolume = 1;
        bool OnPause = false;
        // A music track waiting out its delay before it starts: not yet playing, not ended.
        bool Starting = false;
    };

    // --- content fields ---
    // Names of the output groups of effects and music in the mixer.
    std::string soundMixerGroup = "Sound";
    std::string musicMixerGroup = "Music";
    // Seconds of each ramp of music ducking; a sound ducks the music only when longer than this.
    float fadeMusicDuration = 0.3f;
    // Ducked music volume as a ratio of the music volume.
    float fadedVolumeRatio = 0.5f;
    // Searched in order; the first that holds a name answers.
    std::vector<std::shared_ptr<AudioLibrary>> audioLibraries;
    // Keep the manager's object (a root) across scene loads.
    bool dontDestroyOnLoad = false;

    SoundManager();
    ~SoundManager() override;

    static void DescribeFields(Engine::FieldTable<SoundManager>& t);

    // The mixer whose exposed "SoundVolume" and "MusicVolume" the manager drives. The manager
    // owns a standard one (groups Master, Music, Sound) until another is set; a set mixer is not
    // owned and must outlive the manager. The groups are looked up again by name.
    [[nodiscard]] Engine::AudioMixer* GetAudioMixer() const { return _audioMixer; }
    void SetAudioMixer(Engine::AudioMixer* mixer);
    [[nodiscard]] Engine::AudioMixerGroup* SoundMixerGroup() const { return _soundGroup.Get(); }
    [[nodiscard]] Engine::AudioMixerGroup* MusicMixerGroup() const { return _musicGroup.Get(); }

    // --- sound effects; each returns the playback id, or -1 ---
    int PlayAudioClip(const std::string& clipName, float volumeProportion = 1, bool fadeMusic = false);
    int PlayAudioClipLoop(const std::string& clipName, float volumeProportion = 1, bool fadeMusic = false);
    int PlayAudioClip(const Engine::AssetReference& clipReference, float volumeProportion = 1, bool fadeMusic = false);
    int PlayAudioClipLoop(const Engine::AssetReference& clipReference, float volumeProportion = 1,
                          bool fadeMusic = false);
    // At a world position (3D, linear roll-off between the distances); no ducking.
    int PlayAudioClip(const Engine::AssetReference& clipReference, Engine::Vector3 position, float minDistance = 3,
                      float maxDistance = 10);
    int PlayAudioClipLoop(const Engine::AssetReference& clipReference, Engine::Vector3 position,
                          float volumeProportion = 1, float minDistance = 3, float maxDistance = 10);
    // A loaded clip, at once. With aAudioCodeIndex = -1 a new id is registered; otherwise the
    // source goes to that reserved record, and -1 comes back when it is no longer registered.
    // A position at the origin plays flat on "Sounds"; any other on a child object placed there.
    int PlayAudioClip(Engine::AudioClip* clip, bool looped = false, float volumeProportion = 1, bool fadeMusic = false,
                      int aAudioCodeIndex = -1, Engine::Vector3 position = {}, float minDistance = 3,
                      float maxDistance = 10);

    // --- stops, pauses, queries ---
    // fadeDuration > 0 fades the source to silence over that many seconds (scaled time) first.
    void StopPlayingClip(int audioId, float fadeDuration = 0);
    // Every playback whose source's clip has that name (effects and music).
    void StopPlayingClip(const std::string& clipName, float fadeDuration = 0);
    void StopPlayingClip(const Engine::AudioClip* clip, float fadeDuration = 0);
    // Every effect, not the music.
    void StopPlayAllSounds(float fadeDuration = 0);
    // A playback still loading its clip is paused as soon as it starts.
    void PausePlayingClip(int audioClipId);
    void ResumeClipIfInPause(int audioClipId);
    [[nodiscard]] bool IsAudioClipPlaying(int audioId) const;
    [[nodiscard]] bool IsAudioClipPlaying(const Engine::AudioClip* clip) const;
    // Null while the clip loads; a warning and null for an unknown id.
    [[nodiscard]] Engine::AudioSource* AudioSourceByID(int audioId) const;

    // --- music (SoundManagerMusic.cpp) ---
    // Music shares the playback ids and the registry; music sources live on "Musics" and play
    // through the music group. At most one track is current: the oldest registered music record
    // with a source. A new play fades the current track out and its own in ("fade"), or
    // cross-fades ("mix"); the after-current forms wait until the current track has at most the
    // duration left. Every music play ends the fade-ins, end watches, the queued track and a
    // ducking of the music (whose level is put back); fade-outs of stopped tracks run to their
    // end, so a stopped track never stays behind.
    //
    // The name forms register the playback at once and return its id (the clip may load later);
    // -1 (with a warning) for a name no library holds as music. The clip forms play at once.
    int PlayMusicClip(const std::string& clipName, float fadeDuration = 0, bool loop = true, float volumeProportion = 1);
    int PlayMusicClip(Engine::AudioClip* clip, float fadeDuration = 0, bool loop = true, float volumeProportion = 1);
    int PlayMusicClipWithMix(const std::string& clipName, float mixDuration = 0, bool loop = true,
                             float volumeProportion = 1);
    int PlayMusicClipWithMix(Engine::AudioClip* clip, float mixDuration = 0, bool loop = true,
                             float volumeProportion = 1);
    // Only the newest queued request is kept.
    int PlayMusicClipAfterCurrent(const std::string& clipName, float fadeDuration = 0, bool loop = true,
                                  float volumeProportion = 1);
    void PlayMusicClipAfterCurrent(Engine::AudioClip* clip, float fadeDuration = 0, bool loop = false,
                                   float volumeProportion = 1);
    int PlayMusicClipAfterCurrentWithMix(const std::string& clipName, float fadeDuration = 0, bool loop = true,
                                         float volumeProportion = 1);
    void PlayMusicClipAfterCurrentWithMix(Engine::AudioClip* clip, float mixDuration = 0, bool loop = false,
                                          float volumeProportion = 1);
    // Fades out (or, with 0, ends at once) and unregisters the current track; false when none.
    bool StopPlayMusic(float fadeDuration);
    // These look at every record, effects included.
    [[nodiscard]] bool IsMusicClipPlaying(int audioClipId) const;
    [[nodiscard]] bool IsMusicClipPlaying(const Engine::AudioClip* audioClip) const;
    [[nodiscard]] bool IsMusicClipPlaying(const std::string& audioClipName) const;
    // Raised when a watched track ends, is within its wait's duration of its end, or its source
    // is gone (checked once a second). A looping track never ends by itself.
    Engine::Event<>& OnMusicPlayCompleted() { return _onMusicPlayCompleted; }

    // --- library lookups ---
    AudioLibrary* GetAudioLibraryBySoundClip(const std::string& clipName) const;
    AudioLibrary* GetAudioLibraryByReference(const Engine::AssetReference& clipReference) const;
    AudioLibrary* GetAudioLibraryByMusicClip(const std::string& clipName) const;

    // --- saved switches and volumes ---
    [[nodiscard]] bool SoundEnabled() { return _soundEnabled.Value(); }
    // No change: nothing happens. Else sets "SoundVolume" and saves the switch.
    void SetSoundEnabled(bool value);
    [[nodiscard]] bool MusicEnabled() { return _musicEnabled.Value(); }
    // No change: nothing happens. Else sets the music sources' volumes and "MusicVolume", saves.
    void SetMusicEnabled(bool value);
    // In [MIN_VOLUME, 1].
    [[nodiscard]] float SoundVolume() { return _soundVolume.Value(); }
    // Saves value clamped to [0, 1], then MIN_VOLUME when below it; sets "SoundVolume" while
    // sound is on. Playing sources keep their volume.
    void SetSoundVolume(float value);
    [[nodiscard]] float MusicVolume() { return _musicVolume.Value(); }
    void SetMusicVolume(float value);
    SavableValue<bool>& SoundEnabledValue() { return _soundEnabled; }
    SavableValue<bool>& MusicEnabledValue() { return _musicEnabled; }
    SavableValue<float>& SoundVolumeValue() { return _soundVolume; }
    SavableValue<float>& MusicVolumeValue() { return _musicVolume; }

    // The settings handler: the saved player record's sound and music switches win over the
    // manager's own, then the mixer levels are written again at the end of the frame. Runs at
    // set-up; the settings screen calls it after each saved change (see SetSettingsListener).
    void OnSettingsChanged();
    // How the manager reaches the settings screen's change event: the screens layer sets this
    // at start-up, and every manager calls it once on its first frame to subscribe
    // OnSettingsChanged. Null (the default) subscribes nothing.
    using SettingsListener = std::function<void(SoundManager& manager)>;
    static void SetSettingsListener(SettingsListener listener);

    // 20 log10 of a linear volume, with anything at or below MIN_VOLUME (0 and NaN included) at
    // the off level of -80 dB.
    [[nodiscard]] static float ToDecibels(float linear);

    // --- inspection ---
    [[nodiscard]] const std::map<int, AudioSourceData>& SourceMedia() const { return _sourceMedia; }
    [[nodiscard]] int AudioCodeIndex() const { return _audioCodeIndex; }
    [[nodiscard]] Engine::SceneObject* SoundsObject() const { return _sounds.Get(); }
    [[nodiscard]] Engine::SceneObject* MusicsObject() const { return _musics.Get(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    int PlayByName(const std::string& clipName, bool looped, float volumeProportion, bool fadeMusic);
    int PlayByReference(const Engine::AssetReference& clipReference, bool looped, float volumeProportion,
                        bool fadeMusic, Engine::Vector3 position, float minDistance, float maxDistance);
    // Registers a record waiting for its clip and asks the library; the clip path runs on arrival.
    int RegisterAndRequest(AudioLibrary& library, const std::function<void(AudioLibrary&, AudioClipCallback)>& request,
                           const std::string& requestedName, bool looped, float volumeProportion, bool fadeMusic,
                           Engine::Vector3 position, float minDistance, float maxDistance);
    void Initialization();
    void ScanForEndedSources();
    void SmartDestroy(Engine::AudioSource* source);
    // Removes the record first, then stops and destroys its source at once or after a fade.
    void StopRecord(std::map<int, AudioSourceData>::iterator record, float fadeDuration);
    void OnActiveSceneChanged(Engine::Scene* previous, Engine::Scene* next);
    void ResolveGroups();
    void SetMixerLevel(const char* parameter, float linear);
    // Writes both levels at the end of this frame (at the end of the first frame the manager is
    // enabled in, when it is not yet).
    void RequestMixerUpdate();
    Engine::Routine UpdateMixerValues();
    Engine::Routine DoFade(Engine::Handle<Engine::AudioSource> source, float duration, float targetVolume,
                           std::function<void()> callback);
    Engine::Routine FadeMusicOnSeconds(float duration);
    // Names of the records still holding a playing or paused source (or a track about to start).
    std::vector<std::string> SoundingClipNames() const;

    enum class MusicStart { Fade, Mix };
    int PlayMusicByName(const std::string& clipName, float duration, bool loop, float volumeProportion,
                        MusicStart start, bool afterCurrent);
    // The clip forms' work; reservedId is the record a name form registered (-1: a new one).
    int StartMusic(Engine::AudioClip* clip, float duration, bool loop, float volumeProportion, MusicStart start,
                   int reservedId, const std::string& requestedName);
    void QueueMusic(Engine::AudioClip* clip, float duration, bool loop, float volumeProportion, MusicStart start,
                    int reservedId, const std::string& requestedName);
    // Ends the fade-ins, end watches, the queued track and a ducking (putting its level back).
    void StopMusicRoutines(int keepReservedId);
    AudioSourceData* GetPrevMusic();
    Engine::RoutineHandle StartMusicRoutine(Engine::Routine routine);
    Engine::Routine WaitForPlayFinished(Engine::Handle<Engine::AudioSource> source, float tillEnd,
                                        std::function<void()> callback);
    // Optionally waits `delay` and starts the source, then fades it to the target; gives up as
    // soon as the record is no longer registered (a stop owns the source's volume then).
    Engine::Routine FadeInMusic(int id, Engine::Handle<Engine::AudioSource> source, float duration, float target,
                                float delay, bool playAfterDelay);

    std::unique_ptr<Engine::AudioMixer> _ownedMixer;
    Engine::AudioMixer* _audioMixer = nullptr;
    Engine::Handle<Engine::AudioMixerGroup> _soundGroup;
    Engine::Handle<Engine::AudioMixerGroup> _musicGroup;
    SavableValue<bool> _soundEnabled;
    SavableValue<bool> _musicEnabled;
    SavableValue<float> _soundVolume;
    SavableValue<float> _musicVolume;
    std::map<int, AudioSourceData> _sourceMedia;
    Engine::RoutineHandle _ducking;
    bool _duckingActive = false;
    std::vector<Engine::RoutineHandle> _musicRoutines;
    Engine::RoutineHandle _nextTrackWait;
    // The record a queued name request reserved, 0 when none.
    int _queuedId = 0;
    Engine::Event<> _onMusicPlayCompleted;
    int _audioCodeIndex = 0;
    Engine::Handle<Engine::SceneObject> _sounds;
    Engine::Handle<Engine::SceneObject> _musics;
    Engine::SubscriptionId _sceneChangedSubscription = 0;
    bool _mixerUpdatePending = false;
};

}  // namespace Ruvo
