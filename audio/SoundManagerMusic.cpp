// The music side of the sound manager: tracks by name or clip with a fade, a cross-fade or a queue
// behind the current track, stops with a fade-out, and the end watch.
#include <algorithm>

#include "audio/SoundManager.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/text/Log.h"

namespace Ruvo {

namespace {
// Written as v >= 0 so that NaN falls to 0 along with negative values: -0.2 gives 0, 0.4 stays,
// 1.5 gives 1.
float ClampMusicProportion(float v) { return v >= 0 ? std::min(v, 1.0f) : 0.0f; }
}  // namespace

// --- name forms ---

int SoundManager::PlayMusicClip(const std::string& clipName, float fadeDuration, bool loop, float volumeProportion) {
    return PlayMusicByName(clipName, fadeDuration, loop, volumeProportion, MusicStart::Fade, false);
}

int SoundManager::PlayMusicClipWithMix(const std::string& clipName, float mixDuration, bool loop,
                                       float volumeProportion) {
    return PlayMusicByName(clipName, mixDuration, loop, volumeProportion, MusicStart::Mix, false);
}

// The id comes back at once although the track may start much later; stopping that id in the
// meantime removes the reserved record, and the track then never starts.
int SoundManager::PlayMusicClipAfterCurrent(const std::string& clipName, float fadeDuration, bool loop,
                                            float volumeProportion) {
    return PlayMusicByName(clipName, fadeDuration, loop, volumeProportion, MusicStart::Fade, true);
}

int SoundManager::PlayMusicClipAfterCurrentWithMix(const std::string& clipName, float fadeDuration, bool loop,
                                                   float volumeProportion) {
    return PlayMusicByName(clipName, fadeDuration, loop, volumeProportion, MusicStart::Mix, true);
}

// Returns -1 when no library has the name. Any other id is a promise only: the load can still
// fail, and the record then disappears.
int SoundManager::PlayMusicByName(const std::string& clipName, float duration, bool loop, float volumeProportion,
                                  MusicStart start, bool afterCurrent) {
    AudioLibrary* library = GetAudioLibraryByMusicClip(clipName);
    if (!library) return -1;
    // The record is registered now, so the id returned is this playback's whatever else plays
    // while its clip loads (or while it waits in the queue).
    const int id = ++_audioCodeIndex;
    AudioSourceData record;
    record.AudioId = id;
    record.IsMusic = true;
    record.RequestedVolume = ClampMusicProportion(volumeProportion);
    record.AudioClipName = clipName;
    // Stored before the clip is requested, because the callback takes a missing record to mean the
    // playback was cancelled. Having no source yet, the record is passed over by GetPrevMusic and
    // does not count as the current track.
    _sourceMedia[id] = record;
    library->GetMusicClip(clipName, [self = Engine::Handle<SoundManager>(this), id, clipName, duration, loop,
                                     volumeProportion, start, afterCurrent](Engine::AudioClip* clip) {
        if (!self) return;
        const auto it = self->_sourceMedia.find(id);
        if (it == self->_sourceMedia.end()) return;  // stopped or replaced while loading
        if (!clip) {
            self->_sourceMedia.erase(it);
            Engine::Log::Warning("SoundManager: the music " + clipName + " could not be loaded; playback " +
                                 std::to_string(id) + " is dropped");
            return;
        }
        // Whether there is a track to wait for is decided now, not at the request: if the current
        // one ended during the load, QueueMusic starts this one directly.
        if (afterCurrent)
            self->QueueMusic(clip, duration, loop, volumeProportion, start, id, clipName);
        else
            self->StartMusic(clip, duration, loop, volumeProportion, start, id, clipName);
    });
    return id;
}

// --- clip forms ---

int SoundManager::PlayMusicClip(Engine::AudioClip* clip, float fadeDuration, bool loop, float volumeProportion) {
    // The -1 says that no id was reserved, so StartMusic makes one. No name is stored; such a
    // playback is looked up by id or by clip.
    return StartMusic(clip, fadeDuration, loop, volumeProportion, MusicStart::Fade, -1, {});
}

int SoundManager::PlayMusicClipWithMix(Engine::AudioClip* clip, float mixDuration, bool loop, float volumeProportion) {
    return StartMusic(clip, mixDuration, loop, volumeProportion, MusicStart::Mix, -1, {});
}

// Nothing is returned because no id exists yet: it is made only when the track starts.
void SoundManager::PlayMusicClipAfterCurrent(Engine::AudioClip* clip, float fadeDuration, bool loop,
                                             float volumeProportion) {
    QueueMusic(clip, fadeDuration, loop, volumeProportion, MusicStart::Fade, -1, {});
}

void SoundManager::PlayMusicClipAfterCurrentWithMix(Engine::AudioClip* clip, float mixDuration, bool loop,
                                                    float volumeProportion) {
    QueueMusic(clip, mixDuration, loop, volumeProportion, MusicStart::Mix, -1, {});
}

// Clears everything that still acts on the music before a new track takes over: fades, end
// watches, the queue wait and the duck. keepReservedId is the record about to be started, which
// must survive. As the old track's end watch goes too, a track that is replaced raises no
// completion from it.
void SoundManager::StopMusicRoutines(int keepReservedId) {
    for (const Engine::RoutineHandle handle : _musicRoutines) StopRoutine(handle);
    _musicRoutines.clear();
    if (_nextTrackWait) StopRoutine(_nextTrackWait);
    _nextTrackWait = {};
    // 0 means that no reserved record is waiting, which is also the case for a track queued by
    // clip.
    if (_queuedId != 0 && _queuedId != keepReservedId) {
        // The queued request gives way; its reserved record never got a source.
        const auto it = _sourceMedia.find(_queuedId);
        if (it != _sourceMedia.end() && !it->second.Source.TokenPtr()) _sourceMedia.erase(it);
    }
    _queuedId = 0;
    if (_duckingActive) {
        // Ended where it stands, the duck would leave the music lowered until the next mixer
        // update; the level goes back at once instead.
        StopRoutine(_ducking);
        _ducking = {};
        _duckingActive = false;
        // Skipped while music is switched off, since writing the level would make the silenced
        // group audible again.
        if (MusicEnabled()) SetMixerLevel(MUSIC_VOLUME_EXPOSED_NAME, MusicVolume());
    }
}

// Fades and end watches go through here so that StopMusicRoutines can find them. The queue wait is
// kept apart in _nextTrackWait, because a newer request replaces it without touching the current
// track's routines.
Engine::RoutineHandle SoundManager::StartMusicRoutine(Engine::Routine routine) {
    const Engine::RoutineHandle handle = StartRoutine(std::move(routine));
    _musicRoutines.push_back(handle);
    return handle;
}

// All the play forms end here. The order matters: checks first, then the old routines and the old
// track, and only then the new source. Returns the playback's id, or -1 when nothing was started.
int SoundManager::StartMusic(Engine::AudioClip* clip, float duration, bool loop, float volumeProportion,
                             MusicStart start, int reservedId, const std::string& requestedName) {
    const float proportion = ClampMusicProportion(volumeProportion);
    Engine::SceneObject* musics = _musics.Get();
    // Tested before anything is stopped, so a refused call leaves the current music playing. A
    // reserved record is removed, as it would never get a source.
    if (!clip || !musics || !IsActiveAndEnabled()) {
        Engine::Log::Warning(!clip     ? "SoundManager: PlayMusicClip without a clip"
                             : !musics ? "SoundManager: PlayMusicClip before the manager was set up"
                                       : "SoundManager: PlayMusicClip on a disabled manager");
        if (reservedId != -1) _sourceMedia.erase(reservedId);
        return -1;
    }
    // The record was removed while the track waited in the queue, so the playback is cancelled.
    if (reservedId != -1 && !_sourceMedia.contains(reservedId)) return -1;
    StopMusicRoutines(reservedId);
    // Negative values and NaN become 0, so below a duration is either 0 or positive and the fade
    // never divides by zero.
    duration = std::max(0.0f, duration);
    // Must come before the new source is put in its record: GetPrevMusic takes any music record
    // with a source, and could otherwise pick the new track as the one to stop.
    const bool hadCurrent = StopPlayMusic(duration);
    ScanForEndedSources();

    // Each track gets a source of its own, so the old one can go on fading out while this one
    // starts.
    auto* source = musics->AddComponent<Engine::AudioSource>();
    source->SetPlayOnAwake(false);
    source->SetOutputAudioMixerGroup(_musicGroup.Get());
    source->SetClip(clip);
    source->SetLoop(loop);
    source->SetPriority(0);
    source->SetSpatialBlend(0);
    source->SetMinDistance(0.06f);

    // A reserved id is reused, so the id the caller got before the load stays valid.
    const int id = reservedId != -1 ? reservedId : ++_audioCodeIndex;
    AudioSourceData& record = _sourceMedia[id];
    record.AudioId = id;
    record.Source = Engine::Handle<Engine::AudioSource>(source);
    record.IsMusic = true;
    record.OnPause = false;
    record.RequestedVolume = proportion;
    record.AudioClipName = requestedName;
    const Engine::Handle<Engine::AudioSource> handle(source);

    if (start == MusicStart::Fade) {
        const float target = MusicEnabled() ? proportion * MusicVolume() : 0.0f;
        // The fades follow each other. With duration 2 and a current track, the old one fades out
        // during seconds 0 to 2 and the new one rises during 2 to 4; with no current track the
        // delay is 0. Starting marks the time in which the source is set up but not yet playing.
        if (duration != 0) {
            source->SetVolume(0);
            record.Starting = true;
            StartMusicRoutine(FadeInMusic(id, handle, duration, target, hadCurrent ? duration : 0, true));
        } else {
            // No fade routine runs here, so the end watch that FadeInMusic would have started is
            // started directly.
            source->SetVolume(target);
            source->Play();
            StartMusicRoutine(WaitForPlayFinished(handle, 0, nullptr));
        }
    } else {
        // The switch is not consulted: the mixer silences a disabled music group.
        const float target = proportion * MusicVolume();
        // The new track rises from 0 while the old one falls over the same duration, so both are
        // heard together.
        source->SetVolume(duration == 0 ? target : 0.0f);
        source->Play();
        // No end watch: a cross-faded track raises no completion of its own.
        if (duration > 0) StartMusicRoutine(FadeInMusic(id, handle, duration, target, 0, false));
    }
    return id;
}

void SoundManager::QueueMusic(Engine::AudioClip* clip, float duration, bool loop, float volumeProportion,
                              MusicStart start, int reservedId, const std::string& requestedName) {
    // With no track to wait for, or on a disabled manager, the request goes straight to
    // StartMusic, which also does the refusing and the cleaning up.
    AudioSourceData* current = GetPrevMusic();
    if (!current || !IsActiveAndEnabled()) {
        StartMusic(clip, duration, loop, volumeProportion, start, reservedId, requestedName);
        return;
    }
    // Only the newest queued request survives.
    if (_nextTrackWait) StopRoutine(_nextTrackWait);
    if (_queuedId != 0 && _queuedId != reservedId) {
        const auto it = _sourceMedia.find(_queuedId);
        if (it != _sourceMedia.end() && !it->second.Source.TokenPtr()) _sourceMedia.erase(it);
    }
    _queuedId = reservedId == -1 ? 0 : reservedId;
    // The clip may be released while it waits (a scene change): it is then dropped.
    const Engine::Handle<Engine::AudioClip> queued(clip);
    // The wait ends a fade's length early: for a 60 second track and duration 2, at the first
    // check from second 58 on, so the old track fades out over its last seconds. The callback
    // clears _nextTrackWait before StartMusic, or StopMusicRoutines would stop the very routine
    // that is running it.
    _nextTrackWait = StartRoutine(WaitForPlayFinished(
        current->Source, duration,
        [self = Engine::Handle<SoundManager>(this), queued, duration, loop, volumeProportion, start, reservedId,
         requestedName] {
            if (!self) return;
            self->_nextTrackWait = {};
            self->_queuedId = 0;
            if (!queued) {
                if (reservedId != -1) self->_sourceMedia.erase(reservedId);
                Engine::Log::Warning("SoundManager: the queued music was released before it could start");
                return;
            }
            self->StartMusic(queued.Get(), duration, loop, volumeProportion, start, reservedId, requestedName);
        }));
}

// The result tells StartMusic whether a fade-out is under way that a faded start has to wait for.
bool SoundManager::StopPlayMusic(float fadeDuration) {
    AudioSourceData* current = GetPrevMusic();
    if (!current) return false;
    // The record leaves the registry now and the source fades out on its own: the next track
    // counts as current at once, and no later play can cut the fade short.
    StopRecord(_sourceMedia.find(current->AudioId), fadeDuration);
    return true;
}

// Records that are loading or queued have no source and are skipped. The pointer leads into the
// registry, so do not use it after the record is removed.
SoundManager::AudioSourceData* SoundManager::GetPrevMusic() {
    for (auto& [id, record] : _sourceMedia)
        if (record.IsMusic && record.Source) return &record;
    return nullptr;
}

// --- queries ---

bool SoundManager::IsMusicClipPlaying(int audioClipId) const {
    // False while the clip loads, waits in the queue or sits out the delay before its fade-in, and
    // also once the track has been replaced, even if it is still fading out.
    const auto it = _sourceMedia.find(audioClipId);
    if (it == _sourceMedia.end()) return false;
    const Engine::AudioSource* source = it->second.Source.Get();
    return source && source->IsPlaying();
}

bool SoundManager::IsMusicClipPlaying(const Engine::AudioClip* audioClip) const {
    // Without this test a null clip would match a source that has no clip.
    if (!audioClip) return false;
    return std::any_of(_sourceMedia.begin(), _sourceMedia.end(), [&](const auto& entry) {
        const Engine::AudioSource* source = entry.second.Source.Get();
        return source && source->Clip() == audioClip && source->IsPlaying();
    });
}

bool SoundManager::IsMusicClipPlaying(const std::string& audioClipName) const {
    return std::any_of(_sourceMedia.begin(), _sourceMedia.end(), [&](const auto& entry) {
        const Engine::AudioSource* source = entry.second.Source.Get();
        return source && entry.second.AudioClipName == audioClipName && source->IsPlaying();
    });
}

// --- routines ---

Engine::Routine SoundManager::WaitForPlayFinished(Engine::Handle<Engine::AudioSource> source, float tillEnd,
                                                  std::function<void()> callback) {
    // A one-shot track that has played out reads position 0, so "stopped and not paused" counts
    // as its end too; otherwise its completion would never come.
    const auto running = [&] {
        // Fetched anew at each check, as the source can be destroyed between two of them; that
        // ends the wait too.
        const Engine::AudioSource* s = source.Get();
        if (!s || !s->Clip()) return false;
        if (!s->IsPlaying() && !s->IsPaused()) return false;
        return s->Clip()->Length() - s->Time() > tillEnd;
    };
    while (running()) co_await Engine::WaitForSeconds{WAIT_FINISHED_CHECK_INTERVAL};
    Engine::Log::Info("WaitForPlayFinished");
    // Raised before the callback, so listeners hear of the old track's end before the queued one
    // starts.
    _onMusicPlayCompleted.Invoke();
    if (callback) callback();
}

Engine::Routine SoundManager::FadeInMusic(int id, Engine::Handle<Engine::AudioSource> source, float duration,
                                          float target, float delay, bool playAfterDelay) {
    if (playAfterDelay) {
        co_await Engine::WaitForSeconds{delay};
        // Looked up only after the wait, during which the playback may have been stopped.
        const auto it = _sourceMedia.find(id);
        if (!source || it == _sourceMedia.end()) co_return;
        it->second.Starting = false;
        source->Play();
        // Started only after Play: a source neither playing nor paused counts as ended, and the
        // completion would be raised at once.
        StartMusicRoutine(WaitForPlayFinished(source, 0, nullptr));
    }
    const float start = source ? source->Volume() : 0.0f;
    float t = 0;
    while (t < duration) {
        t += Engine::Time::DeltaTime();
        // Once the record is gone the track is being stopped, and this fade must no longer write
        // the volume.
        if (!source || !_sourceMedia.contains(id)) co_return;
        // With start 0, target 0.4 and duration 2, t = 0.5 gives 0.1. The clamp catches the last
        // frame, where t may pass the duration, so the volume ends on the target.
        source->SetVolume(start + std::clamp(t / duration, 0.0f, 1.0f) * (target - start));
        co_await Engine::NextFrame{};
    }
}

}  // namespace Ruvo
