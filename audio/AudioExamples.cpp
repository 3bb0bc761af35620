/*
 * Steps through lists of scene and track names and picks random effects, passing the chosen name
 * to the scene or sound manager. Each list position starts at -1, just before the first entry, and
 * wraps at the end.
 */
#include "audio/AudioExamples.h"

#include "platform/core/Scene.h"
#include "platform/math/Random.h"

namespace Ruvo::Examples {

void LoadNextScene::Awake() {
    const Engine::Scene* active = Engine::SceneManager::GetActiveScene();
    _curIndex = -1;
    // With no active scene, or one not listed, the index stays -1 and LoadNext begins at entry 0.
    for (std::size_t i = 0; active && i < sceneNames.size(); ++i)
        if (sceneNames[i] == active->Name()) {
            _curIndex = static_cast<int>(i);
            break;
        }
}

void LoadNextScene::LoadNext() {
    if (sceneNames.empty()) return;
    // With three names, 1 becomes 2, then 2 + 1 >= 3 wraps to 0.
    _curIndex = _curIndex + 1 >= static_cast<int>(sceneNames.size()) ? 0 : _curIndex + 1;
    Engine::SceneManager::LoadSceneAsync(sceneNames[static_cast<std::size_t>(_curIndex)], Engine::LoadSceneMode::Single);
}

std::string PlayMusic::GetNextClip() {
    if (musics.empty()) return {};
    _curIndex = _curIndex + 1 >= static_cast<int>(musics.size()) ? 0 : _curIndex + 1;
    return musics[static_cast<std::size_t>(_curIndex)];
}

void PlayMusic::PlayNextMusic() {
    // GetNextClip runs only when the manager exists, so without one the list position does not
    // advance.
    if (SoundManager* m = soundManager.Get()) _lastClipId = m->PlayMusicClip(GetNextClip(), fadeDuration, false, 1);
}

void PlayMusic::PlayNextMusicWithMix() {
    if (SoundManager* m = soundManager.Get()) _lastClipId = m->PlayMusicClipWithMix(GetNextClip(), mixDuration, false, 1);
}

void PlayMusic::PlayNextMusicAfterCurrent() {
    if (SoundManager* m = soundManager.Get()) m->PlayMusicClipAfterCurrentWithMix(GetNextClip(), mixDuration, true, 1);
}

void PlayMusic::StopPlayLastMusic() {
    if (SoundManager* m = soundManager.Get()) m->StopPlayMusic(fadeDuration);
}

void PlayMusic::PauseResumeLastMusic() {
    SoundManager* m = soundManager.Get();
    if (!m) return;
    // Before any clip has been started this id is still -1.
    if (m->IsMusicClipPlaying(_lastClipId))
        m->PausePlayingClip(_lastClipId);
    else
        m->ResumeClipIfInPause(_lastClipId);
}

void PlayRandomSound::PlayRandomClip() {
    SoundManager* m = soundManager.Get();
    // The empty check must come first, since the index below needs at least one name.
    if (!m || clipNames.empty()) return;
    const int index = Engine::Random::Global().Range(0, static_cast<int>(clipNames.size()));
    m->PlayAudioClip(clipNames[static_cast<std::size_t>(index)], 1, fadeMusic);
}

}  // namespace Ruvo::Examples
