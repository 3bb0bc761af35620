#pragma once
// Sample components that drive the sound manager from UI buttons, for demonstration; the game
// itself uses none of them.
#include <string>
#include <vector>

#include "audio/SoundManager.h"
#include "platform/content/FieldTable.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace Ruvo::Examples {

// Cycles through scenes by name, replacing the loaded ones.
class LoadNextScene : public Engine::Component {
public:
    std::vector<std::string> sceneNames;
    static void DescribeFields(Engine::FieldTable<LoadNextScene>& t) {
        t.Field("sceneNames", &LoadNextScene::sceneNames);
    }
    void LoadNext();
    [[nodiscard]] int CurIndex() const { return _curIndex; }

protected:
    void Awake() override;

private:
    int _curIndex = -1;
};

// Plays a list of tracks in turn with the manager's music operations.
class PlayMusic : public Engine::Component {
public:
    float fadeDuration = 2;
    float mixDuration = 5;
    std::vector<std::string> musics;
    Engine::Handle<SoundManager> soundManager;
    static void DescribeFields(Engine::FieldTable<PlayMusic>& t) {
        t.Field("fadeDuration", &PlayMusic::fadeDuration)
            .Field("mixDuration", &PlayMusic::mixDuration)
            .Field("musics", &PlayMusic::musics)
            .Field("soundManager", &PlayMusic::soundManager);
    }
    void PlayNextMusic();
    void PlayNextMusicWithMix();
    void StopPlayLastMusic();
    void PauseResumeLastMusic();
    void PlayNextMusicAfterCurrent();
    // Advances to the next name (back to the first past the last) and returns it.
    std::string GetNextClip();
    [[nodiscard]] int LastClipId() const { return _lastClipId; }

private:
    int _lastClipId = -1;
    int _curIndex = -1;
};

// Plays a random effect of a list.
class PlayRandomSound : public Engine::Component {
public:
    std::vector<std::string> clipNames;
    bool fadeMusic = false;
    Engine::Handle<SoundManager> soundManager;
    static void DescribeFields(Engine::FieldTable<PlayRandomSound>& t) {
        t.Field("clipNames", &PlayRandomSound::clipNames)
            .Field("fadeMusic", &PlayRandomSound::fadeMusic)
            .Field("soundManager", &PlayRandomSound::soundManager);
    }
    void PlayRandomClip();
};

}  // namespace Ruvo::Examples
