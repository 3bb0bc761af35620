#pragma once
// A scene's music playlist: on its first frame it lets a listed track that is already playing
// (carried over from the previous scene) play on, or starts one of its tracks with a fade. With
// loopMusic it moves to another track whenever the manager reports a finished one; as every
// track starts looping, that happens only when a track's source is removed (a stop).
#include <string>
#include <vector>

#include "audio/SoundManager.h"
#include "framework/inject/InjectTable.h"
#include "platform/content/FieldTable.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"

namespace Ruvo {

class SceneMusic : public Engine::Component {
public:
    // Music names of the clip libraries.
    std::vector<std::string> musicNames;
    // Seconds of the fade when the playlist starts.
    float mixDuration = 0;
    bool loopMusic = false;
    // Shuffle the list once when the playlist starts.
    bool shuffleTracks = false;

    static void DescribeFields(Engine::FieldTable<SceneMusic>& t) {
        t.Field("musicNames", &SceneMusic::musicNames)
            .Field("mixDuration", &SceneMusic::mixDuration)
            .Field("loopMusic", &SceneMusic::loopMusic)
            .Field("shuffleTracks", &SceneMusic::shuffleTracks);
    }
    static void DescribeInjections(Hoxmire::InjectTable<SceneMusic>& t) { t.Field(&SceneMusic::_soundManager); }

    void StartPlayMusic();
    // Another track than the last (when the list has more than one), at a random index; with
    // mixMusic over mixDuration. An empty choice warns "SceneMusic: Next music track not found".
    void PlayNextTrack(bool mixMusic);
    void PlayNextTrackAfterComplete() { PlayNextTrack(false); }
    // n - 1 swaps with the engine's random generator.
    void ShuffleTracks();

    [[nodiscard]] const std::string& LastClipName() const { return _lastClipName; }
    void SetLastClipName(std::string name) { _lastClipName = std::move(name); }

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    std::string _lastClipName;
    Engine::Handle<SoundManager> _soundManager;
    Engine::SubscriptionId _completed = 0;
};

}  // namespace Ruvo
