/*
 * Plays effects and keeps _sourceMedia, the registry that maps each playback id to its record.
 * Plays by name or reference find a library, register a record and request the clip; the arriving
 * clip enters the same PlayAudioClip overload that takes a loaded clip, which builds and starts
 * the source. Ended playbacks are cleared when that overload next runs, not when they fall silent.
 * A stop removes the record first, and a fade then goes on with the source handle alone. Switches
 * and volumes are saved values, which the setters, a deferred routine and the ducking routine turn
 * into mixer levels.
 */
#include "audio/SoundManager.h"

#include <algorithm>
#include <cmath>

#include "platform/text/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "template/SaveBoxLoader.h"

namespace Ruvo {

namespace {
// A function-local static is built on first use, so a listener can be stored during start-up
// whatever the initialisation order of other files. The one slot is shared by all managers.
SoundManager::SettingsListener& SettingsListenerSlot() {
    static SoundManager::SettingsListener listener;
    return listener;
}

// Into [0, 1]; NaN counts as silence.
float ClampProportion(float v) { return v >= 0 ? std::min(v, 1.0f) : 0.0f; }

// A stored volume back into [MIN_VOLUME, 1]; a stored NaN gives the default.
SavableValue<float>::LoadFilter VolumeFilter(float defaultValue) {
    return [defaultValue](float v) {
        // NaN must be caught before the clamp: it fails both of the clamp's comparisons and would
        // come out unchanged. Other values are pulled into range, so a stored 0 loads as 0.0001
        // and a stored 1.7 as 1.
        if (std::isnan(v)) return defaultValue;
        return std::clamp(v, SoundManager::MIN_VOLUME, 1.0f);
    };
}
}  // namespace

// _audioMixer is initialised from _ownedMixer, which works because _ownedMixer is declared first
// in the class; members are built in declaration order, not in the order of this list.
SoundManager::SoundManager()
    : _ownedMixer(Engine::AudioMixer::CreateStandard("SoundMixer")),
      _audioMixer(_ownedMixer.get()),
      _soundEnabled(SOUND_ENABLED_KEY, true),
      _musicEnabled(MUSIC_ENABLED_KEY, true),
      _soundVolume(SOUND_VOLUME_KEY, 1.0f, VolumeFilter(1.0f)),
      _musicVolume(MUSIC_VOLUME_KEY, 0.85f, VolumeFilter(0.85f)) {}

SoundManager::~SoundManager() = default;

void SoundManager::DescribeFields(Engine::FieldTable<SoundManager>& t) {
    t.Field("soundMixerGroup", &SoundManager::soundMixerGroup)
        .Field("musicMixerGroup", &SoundManager::musicMixerGroup)
        .Field("fadeMusicDuration", &SoundManager::fadeMusicDuration)
        .Field("fadedVolumeRatio", &SoundManager::fadedVolumeRatio)
        .Field("audioLibraries", &SoundManager::audioLibraries)
        .Field("dontDestroyOnLoad", &SoundManager::dontDestroyOnLoad);
}

// The slot is read in Start alone, so a listener set later reaches just the managers that start
// after it.
void SoundManager::SetSettingsListener(SettingsListener listener) { SettingsListenerSlot() = std::move(listener); }

float SoundManager::ToDecibels(float linear) {
    // Written as a negated comparison so that NaN, which compares false, also takes the floor. The
    // floor keeps log10 away from 0: 0.0001 gives 20 x -4 = -80 dB, 0.5 gives about -6 dB and 1
    // gives 0 dB.
    if (!(linear > MIN_VOLUME)) linear = MIN_VOLUME;
    return 20.0f * std::log10(linear);
}

// --- set-up ---

void SoundManager::Awake() {
    if (dontDestroyOnLoad) {
        // On a child object the request is not made; set-up still goes on after the warning.
        if (GetTransform().Parent())
            Engine::Log::Warning("SoundManager: dontDestroyOnLoad needs a root object; \"" + Name() + "\" is not one");
        else
            Engine::SceneManager::DontDestroyOnLoad(&GetSceneObject());
    }
    // The host objects and mixer groups are made before the saved settings are applied. Plays are
    // refused until "Sounds" exists.
    Initialization();
    OnSettingsChanged();
}

void SoundManager::Initialization() {
    _sounds = Engine::Handle<Engine::SceneObject>(Engine::SceneObject::Create("Sounds", &GetTransform()));
    _musics = Engine::Handle<Engine::SceneObject>(Engine::SceneObject::Create("Musics", &GetTransform()));
    ResolveGroups();
    // The event belongs to the scene manager and can outlive this component, so the callback goes
    // through a handle and the id is kept for OnDestroy.
    _sceneChangedSubscription = Engine::SceneManager::ActiveSceneChanged().Subscribe(
        [self = Engine::Handle<SoundManager>(this)](Engine::Scene* previous, Engine::Scene* next) {
            if (self) self->OnActiveSceneChanged(previous, next);
        });
    RequestMixerUpdate();
}

void SoundManager::RequestMixerUpdate() {
    // Routines run only on an enabled component; the set-up runs before the first OnEnable.
    if (IsActiveAndEnabled())
        StartRoutine(UpdateMixerValues());
    else
        _mixerUpdatePending = true;
}

void SoundManager::OnEnable() {
    if (!_mixerUpdatePending) return;
    // Cleared before the routine starts, so disabling and enabling again does not repeat the
    // write. Requests made while disabled, such as the two from Awake, share this flag and end in
    // one routine.
    _mixerUpdatePending = false;
    StartRoutine(UpdateMixerValues());
}

void SoundManager::Start() {
    // Called in Start rather than Awake, so the listener receives a manager whose objects, groups
    // and saved switches are already in place.
    if (const SettingsListener& listener = SettingsListenerSlot()) listener(*this);
}

void SoundManager::OnDestroy() {
    // An id of 0 means Awake never subscribed, so there is nothing to remove.
    if (_sceneChangedSubscription != 0) Engine::SceneManager::ActiveSceneChanged().Unsubscribe(_sceneChangedSubscription);
    _sceneChangedSubscription = 0;
}

void SoundManager::SetAudioMixer(Engine::AudioMixer* mixer) {
    // Null selects the owned mixer again, so _audioMixer is not null after this call and its users
    // need no check.
    _audioMixer = mixer ? mixer : _ownedMixer.get();
    ResolveGroups();
}

// Looks both groups up by their content names. A missing one leaves its handle null and costs a
// warning, not the playback; call this again whenever the mixer changes.
void SoundManager::ResolveGroups() {
    _soundGroup = Engine::Handle<Engine::AudioMixerGroup>(_audioMixer->FindGroup(soundMixerGroup));
    _musicGroup = Engine::Handle<Engine::AudioMixerGroup>(_audioMixer->FindGroup(musicMixerGroup));
    if (!_soundGroup)
        Engine::Log::Warning("SoundManager: the mixer \"" + _audioMixer->Name() + "\" has no group \"" +
                             soundMixerGroup + "\"; effects play ungrouped");
    if (!_musicGroup)
        Engine::Log::Warning("SoundManager: the mixer \"" + _audioMixer->Name() + "\" has no group \"" +
                             musicMixerGroup + "\"; music plays ungrouped");
}

// --- library lookups ---

AudioLibrary* SoundManager::GetAudioLibraryBySoundClip(const std::string& clipName) const {
    // An empty name is answered with null and no warning, unlike a name that no library holds.
    if (clipName.empty()) return nullptr;
    // The list comes from content and may have null entries, which are passed over.
    for (const auto& library : audioLibraries)
        if (library && library->ContainSoundName(clipName)) return library.get();
    Engine::Log::Warning("Can't find clip " + clipName + " in audio libraries");
    return nullptr;
}

AudioLibrary* SoundManager::GetAudioLibraryByReference(const Engine::AssetReference& clipReference) const {
    if (clipReference.AssetGuid().empty()) return nullptr;
    for (const auto& library : audioLibraries)
        if (library && library->ContainSoundReference(clipReference)) return library.get();
    Engine::Log::Warning("Can't find clip " + clipReference.SubObjectName() + " in audio libraries");
    return nullptr;
}

AudioLibrary* SoundManager::GetAudioLibraryByMusicClip(const std::string& clipName) const {
    for (const auto& library : audioLibraries)
        if (library && library->ContainMusic(clipName)) return library.get();
    Engine::Log::Warning("Can't find clip " + clipName + " in audio libraries");
    return nullptr;
}

// --- plays ---

int SoundManager::PlayAudioClip(const std::string& clipName, float volumeProportion, bool fadeMusic) {
    return PlayByName(clipName, false, volumeProportion, fadeMusic);
}

int SoundManager::PlayAudioClipLoop(const std::string& clipName, float volumeProportion, bool fadeMusic) {
    return PlayByName(clipName, true, volumeProportion, fadeMusic);
}

int SoundManager::PlayAudioClip(const Engine::AssetReference& clipReference, float volumeProportion, bool fadeMusic) {
    // A zero position selects flat playback, for which the distances 3 and 10 are not applied.
    return PlayByReference(clipReference, false, volumeProportion, fadeMusic, Engine::Vector3::Zero(), 3, 10);
}

int SoundManager::PlayAudioClipLoop(const Engine::AssetReference& clipReference, float volumeProportion,
                                    bool fadeMusic) {
    return PlayByReference(clipReference, true, volumeProportion, fadeMusic, Engine::Vector3::Zero(), 3, 10);
}

int SoundManager::PlayAudioClip(const Engine::AssetReference& clipReference, Engine::Vector3 position,
                                float minDistance, float maxDistance) {
    return PlayByReference(clipReference, false, 1, false, position, minDistance, maxDistance);
}

int SoundManager::PlayAudioClipLoop(const Engine::AssetReference& clipReference, Engine::Vector3 position,
                                    float volumeProportion, float minDistance, float maxDistance) {
    return PlayByReference(clipReference, true, volumeProportion, false, position, minDistance, maxDistance);
}

int SoundManager::PlayByName(const std::string& clipName, bool looped, float volumeProportion, bool fadeMusic) {
    AudioLibrary* library = GetAudioLibraryBySoundClip(clipName);
    if (!library) return -1;
    // The request lambda may capture by reference because RegisterAndRequest calls it before
    // returning. What has to survive until the clip arrives is copied into the callback it is
    // given.
    return RegisterAndRequest(
        *library, [&](AudioLibrary& l, AudioClipCallback cb) { l.GetAudioClip(clipName, l.sounds, std::move(cb)); },
        clipName, looped, volumeProportion, fadeMusic, Engine::Vector3::Zero(), 3, 10);
}

int SoundManager::PlayByReference(const Engine::AssetReference& clipReference, bool looped, float volumeProportion,
                                  bool fadeMusic, Engine::Vector3 position, float minDistance, float maxDistance) {
    AudioLibrary* library = GetAudioLibraryByReference(clipReference);
    if (!library) return -1;
    // An empty requested name: the record takes the loaded clip's own name.
    return RegisterAndRequest(
        *library,
        [&](AudioLibrary& l, AudioClipCallback cb) { l.GetAudioClip(clipReference, l.sounds, std::move(cb)); }, {},
        looped, volumeProportion, fadeMusic, position, minDistance, maxDistance);
}

int SoundManager::RegisterAndRequest(AudioLibrary& library,
                                     const std::function<void(AudioLibrary&, AudioClipCallback)>& request,
                                     const std::string& requestedName, bool looped, float volumeProportion,
                                     bool fadeMusic, Engine::Vector3 position, float minDistance, float maxDistance) {
    // Incremented before use, so the first id is 1. Loading plays take their id here, so ids
    // follow the order of the calls, not the order in which clips arrive.
    const int id = ++_audioCodeIndex;
    AudioSourceData record;
    record.AudioId = id;
    record.RequestedVolume = volumeProportion;
    // Registered before the request goes out, so the callback finds the record however soon it
    // runs, and the caller can stop or pause the id while the clip loads.
    _sourceMedia[id] = record;

    // The callback outlives this call, so it copies the name and settings and holds the manager by
    // handle. It finds the record again by id, because a reference or iterator would dangle once a
    // stop erased it.
    request(library, [self = Engine::Handle<SoundManager>(this), id, requestedName, looped, volumeProportion, fadeMusic,
                      position, minDistance, maxDistance](Engine::AudioClip* clip) {
        if (!self) return;
        auto it = self->_sourceMedia.find(id);
        if (it == self->_sourceMedia.end()) return;  // stopped while loading
        if (!clip) {
            // Nothing to play: the record goes, so nothing waits for a clip that never comes.
            self->_sourceMedia.erase(it);
            Engine::Log::Warning("SoundManager: the clip " + requestedName + " could not be loaded; playback " +
                                 std::to_string(id) + " is dropped");
            return;
        }
        // A pause during loading had no source to act on and just set OnPause. It is remembered
        // here and applied to the source right after it starts.
        const bool pausedMeanwhile = it->second.OnPause;
        // Named before it plays: the clean-up PlayAudioClip starts with must see this playback
        // as sounding, or an earlier, ended playback of the same clip would release the clip
        // this one is about to play.
        it->second.AudioClipName = requestedName.empty() ? clip->Name() : requestedName;
        // Any other result means that no source was kept for this id, so there is no record to
        // finish.
        if (self->PlayAudioClip(clip, looped, volumeProportion, fadeMusic, id, position, minDistance, maxDistance) != id)
            return;
        AudioSourceData& played = self->_sourceMedia.at(id);
        played.AudioClipName = requestedName.empty() ? clip->Name() : requestedName;
        if (pausedMeanwhile)
            if (Engine::AudioSource* source = played.Source.Get()) source->Pause();
    });
    return id;
}

int SoundManager::PlayAudioClip(Engine::AudioClip* clip, bool looped, float volumeProportion, bool fadeMusic,
                                int aAudioCodeIndex, Engine::Vector3 position, float minDistance, float maxDistance) {
    // Out-of-range requests are limited before use: 1.5 plays as 1, while -0.2 and NaN play
    // silent.
    const float proportion = ClampProportion(volumeProportion);
    // The scan runs before this play's source exists. A reserved record has no source yet, so it
    // counts as waiting and is kept.
    ScanForEndedSources();
    Engine::SceneObject* sounds = _sounds.Get();
    if (!clip || !sounds) {
        Engine::Log::Warning(!clip ? "SoundManager: PlayAudioClip without a clip"
                                   : "SoundManager: PlayAudioClip before the manager was set up");
        // A reserved record goes when its play is refused; otherwise it would look like a clip
        // that is still loading for ever.
        if (aAudioCodeIndex != -1) _sourceMedia.erase(aAudioCodeIndex);
        return -1;
    }
    // The comparison is strict: at the default 0.3 s, a clip of exactly 0.3 s leaves the music
    // alone.
    if (fadeMusic && clip->Length() > fadeMusicDuration) {
        // The previous ducking is ended first, since two such routines would write the same mixer
        // parameter in turn.
        if (_ducking) StopRoutine(_ducking);
        _ducking = StartRoutine(FadeMusicOnSeconds(clip->Length()));
    }

    // The squared length is compared, so 1e-10 means within 0.00001 units of the origin. A sound
    // meant for the exact world origin therefore plays flat.
    const bool flat = position.SqrMagnitude() < 1e-10f;
    Engine::SceneObject* host = sounds;
    if (!flat) {
        // Each positioned play gets an object of its own, because the source is heard from its
        // object's place. SmartDestroy later removes the whole object.
        host = Engine::SceneObject::Create(clip->Name(), &sounds->GetTransform());
        host->GetTransform().SetPosition(position);
    }
    // Flat plays add one more source each to the shared object, so several effects can overlap
    // with their own clip, loop and volume.
    auto* source = host->AddComponent<Engine::AudioSource>();
    // Played here, not when the host is enabled again.
    source->SetPlayOnAwake(false);
    source->SetClip(clip);
    source->SetOutputAudioMixerGroup(_soundGroup.Get());
    source->SetLoop(looped);
    source->SetSpatialBlend(0);
    source->SetMinDistance(0.06f);
    if (!flat) {
        source->SetMinDistance(minDistance);
        source->SetMaxDistance(maxDistance);
        source->SetSpatialBlend(1);
        source->SetRolloffMode(Engine::AudioRolloffMode::Linear);
    }

    int id = aAudioCodeIndex;
    if (aAudioCodeIndex == -1) {
        id = ++_audioCodeIndex;
        AudioSourceData record;
        record.AudioId = id;
        record.Source = Engine::Handle<Engine::AudioSource>(source);
        record.RequestedVolume = proportion;
        _sourceMedia[id] = record;
    } else {
        auto it = _sourceMedia.find(aAudioCodeIndex);
        if (it == _sourceMedia.end()) {
            // The reserved id is no longer registered. The source made above has no record that
            // would ever clean it up, so it is destroyed here before it plays.
            SmartDestroy(source);
            return -1;
        }
        it->second.Source = Engine::Handle<Engine::AudioSource>(source);
    }
    // The volume is worked out once: a proportion of 0.5 at a sound volume of 0.8 gives 0.4. Later
    // volume changes reach this playback through the mixer parameter.
    source->SetVolume(proportion * SoundVolume());
    source->Play();
    // The id of this very playback, even when other plays registered ids while its clip loaded.
    return id;
}

// --- clean-up ---

std::vector<std::string> SoundManager::SoundingClipNames() const {
    // A name appears once per playback and so may repeat; the callers use the list for membership
    // tests.
    std::vector<std::string> names;
    for (const auto& [id, record] : _sourceMedia) {
        const Engine::AudioSource* source = record.Source.Get();
        if (record.AudioClipName.empty()) continue;
        // A playback whose clip has arrived but whose source is not made yet is about to sound.
        const bool aboutToPlay = record.Source.TokenPtr() == nullptr;
        // A paused source does not report itself as playing, so pauses are tested separately. A
        // record whose source existed but has been destroyed matches neither branch and is left
        // out.
        if (aboutToPlay || (source && (source->IsPlaying() || source->IsPaused() || record.OnPause || record.Starting)))
            names.push_back(record.AudioClipName);
    }
    return names;
}

void SoundManager::ScanForEndedSources() {
    std::vector<std::string> endedNames;
    for (auto it = _sourceMedia.begin(); it != _sourceMedia.end();) {
        AudioSourceData& record = it->second;
        Engine::AudioSource* source = record.Source.Get();
        // Waiting for its clip (never had a source), or paused: stays. A source destroyed
        // elsewhere has ended too.
        const bool hadSource = record.Source.TokenPtr() != nullptr;
        // Silence alone does not mean ended: a paused track, a delayed one and one without its
        // clip are silent too. Looped sources keep playing and stay until they are stopped.
        if (record.OnPause || record.Starting || !hadSource || (source && source->IsPlaying())) {
            ++it;
            continue;
        }
        if (!record.AudioClipName.empty()) endedNames.push_back(record.AudioClipName);
        // The source may already be gone; the record is erased either way, and erase returns the
        // next entry so that the walk can go on.
        if (source) SmartDestroy(source);
        it = _sourceMedia.erase(it);
    }
    if (endedNames.empty()) return;
    // A clip still sounding in another playback of the same name stays loaded until that one
    // ends too; releasing it would cut that playback off.
    const std::vector<std::string> sounding = SoundingClipNames();
    std::erase_if(endedNames, [&](const std::string& n) {
        return std::find(sounding.begin(), sounding.end(), n) != sounding.end();
    });
    // A record does not note which library its clip came from, so each library gets the list. The
    // lifetime argument limits the release to clips marked DestroyAfterPlay.
    for (const auto& library : audioLibraries)
        if (library) library->DestroyPoolItemsInList(AudioClipLifeTime::DestroyAfterPlay, endedNames);
}

void SoundManager::SmartDestroy(Engine::AudioSource* source) {
    if (!source) return;
    Engine::SceneObject* object = &source->GetSceneObject();
    // On the two shared hosts just the component goes, since destroying "Sounds" would take all
    // flat effects with it. Otherwise the object was made for this one source and goes whole.
    if (object == _sounds.Get() || object == _musics.Get())
        Engine::Destroy(source);
    else
        Engine::Destroy(object);
}

void SoundManager::OnActiveSceneChanged(Engine::Scene*, Engine::Scene*) {
    // Every clip still sounding keeps its load, music and effects alike: releasing the last
    // reference of a clip stops the sources that play it.
    const std::vector<std::string> keep = SoundingClipNames();
    for (const auto& library : audioLibraries)
        if (library) library->DestroyPoolItemsExceptList(AudioClipLifeTime::DestroyOnSceneChange, keep);
}

// --- stops, pauses, queries ---

void SoundManager::StopRecord(std::map<int, AudioSourceData>::iterator record, float fadeDuration) {
    // The handle is copied first because erasing the record destroys the original.
    const Engine::Handle<Engine::AudioSource> source = record->second.Source;
    // From here on the id is unknown: queries answer false even while a fade is still heard, and
    // the scan cannot destroy the fading source. If the clip was still loading, the missing record
    // makes its callback give up.
    _sourceMedia.erase(record);
    if (!source) return;
    // A fade needs a routine, and an inactive manager runs none: it stops at once then.
    if (!(fadeDuration > 0) || !IsActiveAndEnabled()) {
        source->Stop();
        SmartDestroy(source.Get());
        return;
    }
    StartRoutine(DoFade(source, fadeDuration, 0, [self = Engine::Handle<SoundManager>(this), source] {
        // Both handles are checked again, as the manager or the source may have gone during the
        // fade.
        if (!self || !source) return;
        source->Stop();
        self->SmartDestroy(source.Get());
    }));
}

void SoundManager::StopPlayingClip(int audioId, float fadeDuration) {
    auto it = _sourceMedia.find(audioId);
    if (it == _sourceMedia.end()) {
        Engine::Log::Warning("StopPlayingClip audioId " + std::to_string(audioId) + " not found");
        return;
    }
    StopRecord(it, fadeDuration);
}

void SoundManager::StopPlayingClip(const std::string& clipName, float fadeDuration) {
    // Ids are gathered first because StopRecord erases from the map, which would invalidate the
    // iterator of a loop over it.
    std::vector<int> ids;
    for (const auto& [id, record] : _sourceMedia) {
        const Engine::AudioSource* source = record.Source.Get();
        // A playback that is still loading has no source to compare, so it is not matched and will
        // still start.
        if (source && source->Clip() && source->Clip()->Name() == clipName) ids.push_back(id);
    }
    for (int id : ids) StopRecord(_sourceMedia.find(id), fadeDuration);
}

void SoundManager::StopPlayingClip(const Engine::AudioClip* clip, float fadeDuration) {
    if (!clip) return;
    std::vector<int> ids;
    for (const auto& [id, record] : _sourceMedia) {
        const Engine::AudioSource* source = record.Source.Get();
        if (source && source->Clip() == clip) ids.push_back(id);
    }
    for (int id : ids) StopRecord(_sourceMedia.find(id), fadeDuration);
}

void SoundManager::StopPlayAllSounds(float fadeDuration) {
    // Chosen by record, not by source, so effects still loading are cancelled as well.
    std::vector<int> ids;
    for (const auto& [id, record] : _sourceMedia)
        if (!record.IsMusic) ids.push_back(id);
    for (int id : ids) StopPlayingClip(id, fadeDuration);
}

void SoundManager::PausePlayingClip(int audioClipId) {
    auto it = _sourceMedia.find(audioClipId);
    if (it == _sourceMedia.end()) return;
    if (Engine::AudioSource* source = it->second.Source.Get()) source->Pause();
    // Set even without a source, for the load callback to find. With a source, the flag stops the
    // scan from taking the silent playback for an ended one.
    it->second.OnPause = true;
}

void SoundManager::ResumeClipIfInPause(int audioClipId) {
    auto it = _sourceMedia.find(audioClipId);
    if (it == _sourceMedia.end()) return;
    if (Engine::AudioSource* source = it->second.Source.Get()) source->UnPause();
    // Clearing the flag during loading cancels the pending pause, so the clip starts normally when
    // it arrives.
    it->second.OnPause = false;
}

bool SoundManager::IsAudioClipPlaying(int audioId) const {
    auto it = _sourceMedia.find(audioId);
    if (it == _sourceMedia.end()) return false;
    const Engine::AudioSource* source = it->second.Source.Get();
    // A registered playback that is still loading answers false.
    return source && source->IsPlaying();
}

bool SoundManager::IsAudioClipPlaying(const Engine::AudioClip* clip) const {
    if (!clip) return false;
    return std::any_of(_sourceMedia.begin(), _sourceMedia.end(), [&](const auto& entry) {
        const Engine::AudioSource* source = entry.second.Source.Get();
        return source && source->Clip() == clip && source->IsPlaying();
    });
}

Engine::AudioSource* SoundManager::AudioSourceByID(int audioId) const {
    auto it = _sourceMedia.find(audioId);
    if (it == _sourceMedia.end()) {
        Engine::Log::Warning("Cant' from audio data with id " + std::to_string(audioId));
        return nullptr;
    }
    return it->second.Source.Get();
}

// --- saved switches, volumes and the mixer ---

void SoundManager::SetMixerLevel(const char* parameter, float linear) {
    if (!_audioMixer->SetFloat(parameter, ToDecibels(linear)))
        Engine::Log::Warning(std::string("SoundManager: the mixer does not expose \"") + parameter + "\"");
}

void SoundManager::SetSoundEnabled(bool value) {
    if (value == SoundEnabled()) return;
    // The level is chosen from the new value because the saved switch still holds the old one
    // until the next line. The saved volume is untouched, so switching on again restores the
    // former level.
    SetMixerLevel(SOUND_VOLUME_EXPOSED_NAME, value ? SoundVolume() : MIN_VOLUME);
    _soundEnabled.SetValue(value);
}

void SoundManager::SetMusicEnabled(bool value) {
    if (value == MusicEnabled()) return;
    // Music sources are silenced one by one as well as through the mixer. Switching on recomputes
    // each from its own request: 0.5 at a music volume of 0.8 gives 0.4.
    for (auto& [id, record] : _sourceMedia)
        if (record.IsMusic)
            if (Engine::AudioSource* source = record.Source.Get())
                source->SetVolume(value ? record.RequestedVolume * MusicVolume() : 0.0f);
    SetMixerLevel(MUSIC_VOLUME_EXPOSED_NAME, value ? MusicVolume() : MIN_VOLUME);
    _musicEnabled.SetValue(value);
}

void SoundManager::SetSoundVolume(float value) {
    _soundVolume.SetValue(ClampProportion(value));
    if (_soundVolume.Value() < MIN_VOLUME) _soundVolume.SetValue(MIN_VOLUME);
    // With sound off the new volume is just saved, and the mixer stays at the off level.
    // SetSoundEnabled(true) writes the saved volume later.
    if (SoundEnabled()) SetMixerLevel(SOUND_VOLUME_EXPOSED_NAME, SoundVolume());
}

void SoundManager::SetMusicVolume(float value) {
    _musicVolume.SetValue(ClampProportion(value));
    if (_musicVolume.Value() < MIN_VOLUME) _musicVolume.SetValue(MIN_VOLUME);
    if (MusicEnabled()) SetMixerLevel(MUSIC_VOLUME_EXPOSED_NAME, MusicVolume());
}

void SoundManager::OnSettingsChanged() {
    const Kestrune::SaveBox saved = Kestrune::SaveBoxLoader::Load();
    SetSoundEnabled(saved.enableSounds);
    SetMusicEnabled(saved.enableMusic);
    // The setters above return early when a switch already has the saved value, so without this
    // request the mixer might not receive its levels at set-up.
    RequestMixerUpdate();
}

Engine::Routine SoundManager::UpdateMixerValues() {
    // Switches and volumes are read after the wait, so changes made later in the same frame are
    // included and a repeated request writes the same result.
    co_await Engine::WaitForEndOfFrame{};
    SetMixerLevel(SOUND_VOLUME_EXPOSED_NAME, SoundEnabled() ? SoundVolume() : MIN_VOLUME);
    SetMixerLevel(MUSIC_VOLUME_EXPOSED_NAME, MusicEnabled() ? MusicVolume() : MIN_VOLUME);
}

// --- routines ---

Engine::Routine SoundManager::DoFade(Engine::Handle<Engine::AudioSource> source, float duration, float targetVolume,
                                     std::function<void()> callback) {
    // The fade starts from the source's present volume, not from full, so a source already turned
    // down does not jump up.
    const float start = source ? source->Volume() : 0.0f;
    float t = 0;
    while (t < duration) {
        t += Engine::Time::DeltaTime();
        // A source that vanishes ends the loop but still lets the callback run, so callbacks must
        // check their own handles.
        if (!source) break;
        // Linear in time: from 0.8 to 0 over 2 s, the volume after 0.5 s is 0.8 + 0.25 x -0.8 =
        // 0.6. The clamp stops a long last frame from passing the target.
        source->SetVolume(start + std::clamp(t / duration, 0.0f, 1.0f) * (targetVolume - start));
        co_await Engine::NextFrame{};
    }
    if (callback) callback();
}

Engine::Routine SoundManager::FadeMusicOnSeconds(float duration) {
    _duckingActive = true;
    float stored = ToDecibels(MusicVolume());
    // The ramp begins at the parameter's current level, so a ducking that replaces another goes on
    // from where that one stopped instead of jumping back up.
    _audioMixer->GetFloat(MUSIC_VOLUME_EXPOSED_NAME, stored);
    // The ratio applies to the linear volume, and the ramp then runs in decibels. With volume 0.85
    // and ratio 0.5, the music goes from about -1.4 dB to about -7.4 dB.
    const float faded = ToDecibels(MusicVolume() * fadedVolumeRatio);
    const float full = ToDecibels(MusicVolume());
    const float ramp = fadeMusicDuration;
    float t = 0;
    while (t < ramp) {
        t += Engine::Time::DeltaTime();
        // The switch is read on each frame: while music is off the ramp keeps its timing but
        // writes nothing, so ducking cannot lift the off level.
        if (MusicEnabled())
            _audioMixer->SetFloat(MUSIC_VOLUME_EXPOSED_NAME, stored + std::clamp(t / ramp, 0.0f, 1.0f) * (faded - stored));
        co_await Engine::NextFrame{};
    }
    // The hold lasts the whole clip length and starts after the first ramp. A 2 s clip with 0.3 s
    // ramps therefore sees the music begin to rise at about 2.3 s and finish at about 2.6 s.
    co_await Engine::WaitForSeconds{duration};
    t = 0;
    while (t < ramp) {
        t += Engine::Time::DeltaTime();
        if (MusicEnabled())
            _audioMixer->SetFloat(MUSIC_VOLUME_EXPOSED_NAME, faded + std::clamp(t / ramp, 0.0f, 1.0f) * (full - faded));
        co_await Engine::NextFrame{};
    }
    // Reached just when the ducking runs to its end. A routine stopped early leaves the flag set,
    // and a replacement sets it again anyway.
    _duckingActive = false;
}

}  // namespace Ruvo
