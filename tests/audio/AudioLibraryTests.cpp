/*
 * Checks how a library loads clips on request, pools them and hands their references back to the
 * asset loader. Requests go out with Delivery callbacks, one runtime frame lets pending loads
 * finish, and then the delivered clip, the pool, the loader's counts and the log are compared.
 * Whether a callback has arrived before that frame tells a pooled answer from a fresh load. The
 * fixture writes two real clip files but lists just "beep", so "boop" is a file without an entry
 * until a test adds one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/audio/AudioTestAssets.h"
#include "audio/AudioLibrary.h"
#include "platform/content/AssetLoader.h"
#include "platform/text/CaptureSink.h"
#include "platform/core/Runtime.h"

using namespace Ruvo;
using Engine::AudioClip;

namespace {

AudioClipItem Item(std::string name, std::string key, AudioClipLifeTime life = AudioClipLifeTime::DestroyAfterPlay) {
    AudioClipItem item;
    item.audioClipName = std::move(name);
    item.lifeTime = life;
    item.audioClipReference = Engine::AssetReference(std::move(key));
    return item;
}

// Records what each request delivered, and whether it came at once.
struct Delivery {
    // Kept apart from the clip because a null clip is also an answer: a failed load arrives with
    // nullptr, a pending one has not arrived.
    bool arrived = false;
    AudioClip* clip = nullptr;
    // The returned function holds a pointer to this Delivery, so the object must stay in place
    // until the request is answered or its library is gone.
    AudioClipCallback Callback() {
        return [this](AudioClip* c) {
            arrived = true;
            clip = c;
        };
    }
};

class AudioLibraryTest : public ::testing::Test {
protected:
    void SetUp() override {
        assets.WriteClip("Audio/beep", 100);
        assets.WriteClip("Audio/boop", 100);
        library->sounds.push_back(Item("beep", "Audio/beep"));
    }
    bool LoggedError(const std::string& text) const { return log.Contains(Engine::LogLevel::Error, text); }

    // Members are destroyed in reverse order, so the library goes while the runtime and its loader
    // still exist, and the clip folder is removed last. The loader reference must stay below the
    // runtime it is taken from.
    AudioTest::Assets assets;
    Engine::CaptureSink log;
    Engine::Runtime runtime;
    Engine::AssetLoader& loader = Engine::AssetLoader::Of(runtime);
    std::shared_ptr<AudioLibrary> library = std::make_shared<AudioLibrary>();
};

TEST_F(AudioLibraryTest, FirstRequestLoadsLaterOnesAreAnsweredAtOnceWithTheSameClip) {
    Delivery first;
    library->GetSoundClip("beep", first.Callback());
    // The file already exists, yet nothing is delivered inside the call: a load completes while a
    // frame runs.
    EXPECT_FALSE(first.arrived);
    runtime.RunFrames(1);
    ASSERT_TRUE(first.arrived);
    ASSERT_NE(first.clip, nullptr);
    EXPECT_EQ(first.clip->Name(), "beep");

    Delivery second;
    library->GetSoundClip("beep", second.Callback());
    EXPECT_TRUE(second.arrived);
    EXPECT_EQ(second.clip, first.clip);
    EXPECT_EQ(loader.LoadsPerformed(), 1);
    EXPECT_EQ(library->audioPool.size(), 1u);
}

// Each request used to start a load of its own, pool the entry twice and keep only the last
// handle: one reference leaked, and a later release let go of the wrong one.
TEST_F(AudioLibraryTest, RequestsDuringOneLoadShareItAndItIsReleasedOnce) {
    Delivery a, b;
    library->GetSoundClip("beep", a.Callback());
    library->GetSoundClip("beep", b.Callback());
    // Still one reference before any frame has run, so the second request joined the pending load
    // instead of taking a handle of its own.
    EXPECT_EQ(loader.ReferenceCount("Audio/beep"), 1);
    runtime.RunFrames(1);
    ASSERT_TRUE(a.arrived && b.arrived);
    EXPECT_NE(a.clip, nullptr);
    EXPECT_EQ(a.clip, b.clip);
    EXPECT_EQ(library->audioPool.size(), 1u);
    EXPECT_EQ(loader.ReferenceCount("Audio/beep"), 1);

    // One release has to bring the count from 1 to 0 although two requests were answered.
    library->DestroyPoolItemsInList(AudioClipLifeTime::DestroyAfterPlay, {"beep"});
    EXPECT_EQ(loader.ReferenceCount("Audio/beep"), 0);
    EXPECT_FALSE(loader.IsLoaded("Audio/beep"));
    // Releasing a name that is no longer pooled must do nothing and log no error.
    library->DestroyPoolItemsInList(AudioClipLifeTime::DestroyAfterPlay, {"beep"});
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
}

TEST_F(AudioLibraryTest, AFailedLoadIsNotCachedAndTheNextRequestTriesAgain) {
    // The entry exists but its file does not yet, which makes the load fail.
    library->sounds.push_back(Item("late", "Audio/late"));
    Delivery failed;
    library->GetSoundClip("late", failed.Callback());
    runtime.RunFrames(1);
    EXPECT_TRUE(failed.arrived);
    EXPECT_EQ(failed.clip, nullptr);
    EXPECT_TRUE(library->audioPool.empty());
    // The entry just added is the last one. Its handle has to be cleared after the failure, or the
    // next request could not start a new load.
    EXPECT_FALSE(library->sounds.back().asyncOperationHandle.IsValid());
    EXPECT_TRUE(LoggedError("Audio/late"));

    assets.WriteClip("Audio/late", 50);
    Delivery retried;
    library->GetSoundClip("late", retried.Callback());
    EXPECT_FALSE(retried.arrived);
    runtime.RunFrames(1);
    ASSERT_NE(retried.clip, nullptr);
    EXPECT_EQ(retried.clip->Name(), "late");
}

TEST_F(AudioLibraryTest, AReleasedEntryLoadsAgainOnTheNextRequest) {
    Delivery first;
    library->GetSoundClip("beep", first.Callback());
    runtime.RunFrames(1);
    library->DestroyPoolItemsInList(AudioClipLifeTime::DestroyAfterPlay, {"beep"});
    EXPECT_TRUE(library->audioPool.empty());
    // The entry itself stays in the list and gives up just its clip, which is what lets a later
    // request load it again.
    EXPECT_FALSE(library->sounds[0].audioClip);

    Delivery again;
    library->GetSoundClip("beep", again.Callback());
    EXPECT_FALSE(again.arrived);
    runtime.RunFrames(1);
    EXPECT_NE(again.clip, nullptr);
    EXPECT_EQ(loader.LoadsPerformed(), 2);
}

TEST_F(AudioLibraryTest, ReleasingExceptAListTouchesOnlyThatLifeTime) {
    // Four entries share two files: "kept" and "afterPlay" use one, "gone" and "forever" the
    // other. The pool therefore counts entries, not assets, and reaches 4.
    library->sounds = {Item("kept", "Audio/beep", AudioClipLifeTime::DestroyOnSceneChange),
                       Item("gone", "Audio/boop", AudioClipLifeTime::DestroyOnSceneChange),
                       Item("afterPlay", "Audio/beep", AudioClipLifeTime::DestroyAfterPlay),
                       Item("forever", "Audio/boop", AudioClipLifeTime::DontDestroy)};
    // A null callback is allowed and makes the request a plain preload.
    for (const char* name : {"kept", "gone", "afterPlay", "forever"}) library->GetSoundClip(name, nullptr);
    runtime.RunFrames(1);
    ASSERT_EQ(library->audioPool.size(), 4u);

    // Only "gone" has the given lifetime and is missing from the list. "afterPlay" and "forever"
    // are not listed either, but their lifetimes differ, so they stay, and the pool keeps its
    // order.
    library->DestroyPoolItemsExceptList(AudioClipLifeTime::DestroyOnSceneChange, {"kept"});
    std::vector<std::string> pooled;
    for (const AudioClipItem* item : library->audioPool) pooled.push_back(item->audioClipName);
    EXPECT_EQ(pooled, (std::vector<std::string>{"kept", "afterPlay", "forever"}));
    EXPECT_FALSE(library->sounds[1].audioClip);
    EXPECT_TRUE(library->sounds[0].audioClip);
}

TEST_F(AudioLibraryTest, ASoundAndAMusicEntryOfOneNameShareTheLoadedClip) {
    // The music entry points at the other file, so the clip's name shows which entry supplied it.
    library->music.push_back(Item("beep", "Audio/boop", AudioClipLifeTime::DontDestroy));
    Delivery music;
    library->GetMusicClip("beep", music.Callback());
    runtime.RunFrames(1);
    ASSERT_NE(music.clip, nullptr);
    EXPECT_EQ(music.clip->Name(), "boop");
    Delivery sound;
    library->GetSoundClip("beep", sound.Callback());
    // No frame has run since the sound request, so the answer came from the pool, matched by name
    // across both lists. The sound's own file is not loaded.
    EXPECT_TRUE(sound.arrived);
    EXPECT_EQ(sound.clip, music.clip);
}

TEST_F(AudioLibraryTest, LookupsByReferenceMatchTheAssetId) {
    EXPECT_TRUE(library->ContainSoundReference(Engine::AssetReference("Audio/beep")));
    EXPECT_FALSE(library->ContainSoundReference(Engine::AssetReference("Audio/boop")));
    EXPECT_FALSE(library->ContainSoundReference(Engine::AssetReference()));
    Delivery byReference;
    library->GetSoundClip(Engine::AssetReference("Audio/beep"), byReference.Callback());
    runtime.RunFrames(1);
    ASSERT_NE(byReference.clip, nullptr);
    Delivery byName;
    library->GetSoundClip("beep", byName.Callback());
    // No frame runs after the request by name. Had it started a load, its clip would still be null
    // and the comparison would fail.
    EXPECT_EQ(byName.clip, byReference.clip);
}

TEST_F(AudioLibraryTest, UnknownEntriesAnswerNoneAtOnce) {
    Delivery unknown, empty, music;
    library->GetSoundClip("nope", unknown.Callback());
    library->GetSoundClip(Engine::AssetReference(), empty.Callback());
    library->GetMusicClip("beep", music.Callback());  // a sound entry only
    // A miss is answered inside the call, with a null clip, so a caller is not left waiting for a
    // load that was not started.
    EXPECT_TRUE(unknown.arrived && empty.arrived && music.arrived);
    EXPECT_EQ(unknown.clip, nullptr);
    EXPECT_EQ(empty.clip, nullptr);
    EXPECT_EQ(music.clip, nullptr);
    EXPECT_EQ(loader.LoadsPerformed(), 0);
}

TEST_F(AudioLibraryTest, ALibraryGoneWhileLoadingGivesItsReferenceBack) {
    Delivery d;
    library->GetSoundClip("beep", d.Callback());
    // Drops the fixture's owning pointer while the load is pending. The pending load must not keep
    // the library alive, because the reference is expected back before another frame runs.
    library.reset();
    EXPECT_EQ(loader.ReferenceCount("Audio/beep"), 0);
    runtime.RunFrames(1);
    EXPECT_FALSE(d.arrived);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
}

}  // namespace
