/*
 * Looks up clip entries by name or asset id, loads them on demand and hands the clips to
 * callbacks. A request tries the pool first, then the list it was given; a hit there queues the
 * callback on the entry and starts a load unless one is running. Completion puts the entry in the
 * pool or releases it, then answers the queue. The pool and the completion callback hold addresses
 * of entries inside sounds and music, so those vectors must not grow, shrink or be reordered while
 * an entry is loading or loaded.
 */
#include "audio/AudioLibrary.h"

#include <algorithm>

#include "platform/core/Runtime.h"

namespace Ruvo {

namespace {
// An empty id matches nothing, so two entries without an asset are not taken for the same one.
bool SameAsset(const AudioClipItem& item, const Engine::AssetReference& reference) {
    return !item.audioClipReference.AssetGuid().empty() &&
           item.audioClipReference.AssetGuid() == reference.AssetGuid();
}
}  // namespace

AudioLibrary::~AudioLibrary() {
    for (auto* list : {&sounds, &music})
        for (AudioClipItem& item : *list) {
            // Requests still waiting are dropped without an answer. The completion of a load in
            // flight tests its library handle before it touches the entry, which is gone by then.
            item.waiting.clear();
            if (item.asyncOperationHandle.IsValid()) item.asyncOperationHandle.Release();
        }
}

// Searches the list, not the pool: true means the entry exists, not that its clip is loaded.
bool AudioLibrary::ContainSoundName(std::string_view soundName) const {
    return std::any_of(sounds.begin(), sounds.end(), [&](const AudioClipItem& i) { return i.audioClipName == soundName; });
}

bool AudioLibrary::ContainSoundReference(const Engine::AssetReference& clipReference) const {
    if (clipReference.AssetGuid().empty()) return false;
    return std::any_of(sounds.begin(), sounds.end(), [&](const AudioClipItem& i) { return SameAsset(i, clipReference); });
}

bool AudioLibrary::ContainMusic(std::string_view musicName) const {
    return std::any_of(music.begin(), music.end(), [&](const AudioClipItem& i) { return i.audioClipName == musicName; });
}

void AudioLibrary::GetAudioClip(const std::string& clipName, std::vector<AudioClipItem>& array,
                                AudioClipCallback onComplete) {
    // The match borrows clipName, which is enough because Get uses it only before returning and
    // never stores it.
    Get([&](const AudioClipItem& i) { return i.audioClipName == clipName; }, array, std::move(onComplete));
}

void AudioLibrary::GetAudioClip(const Engine::AssetReference& clipReference, std::vector<AudioClipItem>& array,
                                AudioClipCallback onComplete) {
    if (clipReference.AssetGuid().empty()) {
        if (onComplete) onComplete(nullptr);
        return;
    }
    Get([&](const AudioClipItem& i) { return SameAsset(i, clipReference); }, array, std::move(onComplete));
}

template <class Match>
void AudioLibrary::Get(Match match, std::vector<AudioClipItem>& array, AudioClipCallback onComplete) {
    if (!onComplete) onComplete = [](Engine::AudioClip*) {};
    const auto pooled = std::find_if(audioPool.begin(), audioPool.end(), [&](AudioClipItem* i) { return match(*i); });
    if (pooled != audioPool.end()) {
        if (Engine::AudioClip* clip = (*pooled)->audioClip.Get()) {
            onComplete(clip);
            return;
        }
        // The clip went away under us (its runtime ended): forget the entry and load it again.
        AudioClipItem& stale = **pooled;
        // `stale` refers to the entry in sounds or music, not to the pool slot, so it outlives
        // this erase, which invalidates `pooled`.
        audioPool.erase(pooled);
        ReleaseEntry(stale);
    }
    const auto found = std::find_if(array.begin(), array.end(), match);
    if (found == array.end()) {
        onComplete(nullptr);
        return;
    }
    // Queued before the load starts, so the completion finds it. Three requests for one unloaded
    // entry make one load and three answers.
    found->waiting.push_back(std::move(onComplete));
    if (!found->loading) StartLoad(*found);
}

void AudioLibrary::StartLoad(AudioClipItem& item) {
    item.loading = true;
    item.asyncOperationHandle = item.audioClipReference.LoadAssetAsync();
    // `item` is a plain reference into the library's own vectors, so the library handle has to be
    // tested before the entry is used.
    item.asyncOperationHandle.Completed([library = Engine::Handle<AudioLibrary>(this), &item](const Engine::AssetHandle& h) {
        if (!library) return;
        item.loading = false;
        // The queue is moved out, and the entry pooled or released, before any callback runs. A
        // callback that asks for the same clip again then gets it from the pool, or after a
        // failure starts a new load, and does not add to the vector being walked.
        std::vector<AudioClipCallback> waiting = std::move(item.waiting);
        item.waiting.clear();
        Engine::AudioClip* clip = h.Result<Engine::AudioClip>();
        if (clip) {
            item.audioClip = Engine::Handle<Engine::AudioClip>(clip);
            library->audioPool.push_back(&item);
        } else {
            // Not kept: a failed load is no loaded entry, and the next request tries again.
            library->ReleaseEntry(item);
        }
        for (AudioClipCallback& callback : waiting)
            Engine::Runtime::Guard("audio clip delivery", [&] { callback(clip); });
    });
}

// Does not touch audioPool, so a pooled entry must be taken out of it first. The handle is reset
// so that the same load is not given back twice.
void AudioLibrary::ReleaseEntry(AudioClipItem& item) {
    item.audioClip.Reset();
    if (item.asyncOperationHandle.IsValid()) item.asyncOperationHandle.Release();
    item.asyncOperationHandle = {};
}

// With the default empty list this releases nothing.
void AudioLibrary::DestroyPoolItemsInList(AudioClipLifeTime lifeTime, const std::vector<std::string>& clipNames) {
    DestroyPoolItems(lifeTime, clipNames, true);
}

// With the default empty list this releases every loaded entry of that life time.
void AudioLibrary::DestroyPoolItemsExceptList(AudioClipLifeTime lifeTime, const std::vector<std::string>& clipNames) {
    DestroyPoolItems(lifeTime, clipNames, false);
}

// Sees pooled entries only: one still loading is passed over and joins the pool when it completes.
// With "a" and "b" pooled and "a" named, listed = true releases "a" and false releases "b",
// provided the life time matches.
void AudioLibrary::DestroyPoolItems(AudioClipLifeTime lifeTime, const std::vector<std::string>& clipNames, bool listed) {
    // Collected first, because erasing from audioPool while walking it would invalidate the loop's
    // iterators.
    std::vector<AudioClipItem*> snapshot;
    for (AudioClipItem* item : audioPool) {
        const bool inList = std::find(clipNames.begin(), clipNames.end(), item->audioClipName) != clipNames.end();
        if (item->lifeTime == lifeTime && inList == listed) snapshot.push_back(item);
    }
    for (AudioClipItem* item : snapshot) {
        std::erase(audioPool, item);
        ReleaseEntry(*item);
    }
}

}  // namespace Ruvo
