#pragma once
// A data asset listing named sound and music clips, loaded on demand and released by life time.
#include <string>
#include <string_view>
#include <vector>

#include "audio/AudioClipItem.h"
#include "platform/content/DataAsset.h"
#include "platform/content/FieldTable.h"

namespace Ruvo {

// Loads go through the asset loader of the current runtime and complete in a later frame.
// An entry is unloaded, loading, or loaded (in audioPool, holding one reference on its clip's
// key until released):
// - requests made while an entry loads share that load and are all answered when it completes;
// - a load that yields no clip answers none and leaves the entry unloaded, so the next request
//   tries again.
// The library is shared by everyone who loads it and outlives scenes, so loaded entries carry
// over from scene to scene until released. Main thread only.
class AudioLibrary : public Engine::DataAsset {
public:
    std::vector<AudioClipItem> sounds;
    std::vector<AudioClipItem> music;
    // The loaded entries, pointing into sounds or music; one pool for both.
    std::vector<AudioClipItem*> audioPool;

    AudioLibrary() = default;
    // Gives back every load still held.
    ~AudioLibrary() override;

    static void DescribeFields(Engine::FieldTable<AudioLibrary>& t) {
        t.Field("sounds", &AudioLibrary::sounds).Field("music", &AudioLibrary::music);
    }

    [[nodiscard]] bool ContainSoundName(std::string_view soundName) const;
    // False for a reference without an asset id.
    [[nodiscard]] bool ContainSoundReference(const Engine::AssetReference& clipReference) const;
    [[nodiscard]] bool ContainMusic(std::string_view musicName) const;

    // Delivers the clip of the entry of that name: at once when it is in the pool (a sound and a
    // music entry of the same name share it), else when its load completes. An entry `array`
    // does not hold: none, at once. `array` must be this library's sounds or music.
    void GetAudioClip(const std::string& clipName, std::vector<AudioClipItem>& array, AudioClipCallback onComplete);
    // The same, matching entries by asset id; a reference without one gives none at once.
    void GetAudioClip(const Engine::AssetReference& clipReference, std::vector<AudioClipItem>& array,
                      AudioClipCallback onComplete);
    void GetSoundClip(const std::string& soundName, AudioClipCallback callback) {
        GetAudioClip(soundName, sounds, std::move(callback));
    }
    void GetSoundClip(const Engine::AssetReference& clipReference, AudioClipCallback callback) {
        GetAudioClip(clipReference, sounds, std::move(callback));
    }
    void GetMusicClip(const std::string& musicName, AudioClipCallback callback) {
        GetAudioClip(musicName, music, std::move(callback));
    }

    // Releases the loaded entries of that life time whose names are (or are not) listed.
    void DestroyPoolItemsInList(AudioClipLifeTime lifeTime, const std::vector<std::string>& clipNames = {});
    void DestroyPoolItemsExceptList(AudioClipLifeTime lifeTime, const std::vector<std::string>& clipNames = {});

private:
    template <class Match>
    void Get(Match match, std::vector<AudioClipItem>& array, AudioClipCallback onComplete);
    void StartLoad(AudioClipItem& item);
    void ReleaseEntry(AudioClipItem& item);
    void DestroyPoolItems(AudioClipLifeTime lifeTime, const std::vector<std::string>& clipNames, bool listed);
};

}  // namespace Ruvo
