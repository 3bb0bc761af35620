/*
 * Picks tracks at random from musicNames and plays them through the injected sound manager.
 * _lastClipName ties the steps together: it is set by a track found playing at the start or by the
 * latest pick, and the next pick avoids it.
 */
#include "audio/SceneMusic.h"

#include "audio/InjectSoundManager.h"
#include "platform/math/Random.h"
#include "platform/text/Log.h"

namespace Ruvo {

// Has to run before OnEnable, which subscribes only when the manager is already there.
void SceneMusic::Awake() { InjectSoundManager(this, "SceneMusic"); }

void SceneMusic::OnEnable() {
    SoundManager* manager = _soundManager.Get();
    // A nonzero _completed means a live subscription, so enabling again does not add a second.
    if (!loopMusic || !manager || _completed != 0) return;
    _completed = manager->OnMusicPlayCompleted().Subscribe([self = Engine::Handle<SceneMusic>(this)] {
        if (self) self->PlayNextTrackAfterComplete();
    });
}

void SceneMusic::OnDisable() {
    if (SoundManager* manager = _soundManager.Get(); manager && _completed != 0)
        manager->OnMusicPlayCompleted().Unsubscribe(_completed);
    // Cleared even when the manager is gone, so that a later OnEnable can subscribe again.
    _completed = 0;
}

void SceneMusic::Start() { StartPlayMusic(); }

void SceneMusic::StartPlayMusic() {
    if (!IsActiveAndEnabled()) return;
    if (shuffleTracks) ShuffleTracks();
    SoundManager* manager = _soundManager.Get();
    if (!manager) return;
    for (const std::string& name : musicNames)
        if (manager->IsMusicClipPlaying(name)) {
            _lastClipName = name;
            return;
        }
    PlayNextTrack(true);
}

void SceneMusic::ShuffleTracks() {
    std::vector<std::string> list = musicNames;
    const int n = static_cast<int>(list.size());
    // Position i swaps with a random one from i to the end. The last has no choice left, and lists
    // of zero or one name skip the loop.
    for (int i = 0; i + 1 < n; ++i) std::swap(list[i], list[Engine::Random::Global().Range(i, n)]);
    musicNames = std::move(list);
}

void SceneMusic::PlayNextTrack(bool mixMusic) {
    std::vector<std::string> candidates;
    // With a, b, c and last b, the choice is a or c; a single-entry list may repeat its track. The
    // comparison is by name, so a list of just "a" twice leaves no candidate once "a" has played.
    for (const std::string& name : musicNames)
        if (musicNames.size() <= 1 || name != _lastClipName) candidates.push_back(name);
    if (candidates.empty()) {
        Engine::Log::Warning("SceneMusic: Next music track not found");
        return;
    }
    _lastClipName = candidates[Engine::Random::Global().Range(0, static_cast<int>(candidates.size()))];
    if (SoundManager* manager = _soundManager.Get())
        manager->PlayMusicClip(_lastClipName, mixMusic ? mixDuration : 0, true, 1);
}

}  // namespace Ruvo
