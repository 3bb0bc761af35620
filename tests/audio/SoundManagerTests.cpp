/*
 * Drives SoundManager frame by frame through the life of a playback and through its saved
 * settings. A play returns an id at once, the clip follows when a frame delivers the load, and the
 * id then leads to the source, the table record and the stop, pause and resume calls. Ended
 * playbacks stay in the table until the next play sweeps them out, so tests call Scan before they
 * look at what the loader still holds. The later tests follow switches and volumes from stored
 * records, through clamping, to decibel levels in the mixer. A test must call Make itself, after
 * it has prepared any saved data the manager is to read.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "tests/audio/AudioTestAssets.h"
#include "audio/SavedValueRecord.h"
#include "audio/SoundManager.h"
#include "platform/content/AssetLoader.h"
#include "platform/audio/AudioMixerOutput.h"
#include "platform/text/CaptureSink.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "template/SaveBoxLoader.h"

using namespace Ruvo;
using Engine::AudioClip;
using Engine::AudioSource;
using Engine::LogLevel;

namespace {

// The lifetime is a parameter here because it decides when a clip's asset may be released, which
// several tests measure.
AudioClipItem Item(std::string name, std::string key, AudioClipLifeTime life) {
    AudioClipItem item;
    item.audioClipName = std::move(name);
    item.lifeTime = life;
    item.audioClipReference = Engine::AssetReference(std::move(key));
    return item;
}

// Builds a mono clip in memory at 1000 samples per second, so the frame count is its length in
// milliseconds: 100 gives 0.1 s. The manager plays this very object, so the test has to keep it
// alive while it sounds.
std::unique_ptr<AudioClip> Tone(const std::string& name, int frames) {
    return std::make_unique<AudioClip>(name, 1000, 1, std::vector<float>(static_cast<std::size_t>(frames), 0.1f));
}

// The odd starting value lies far from any real level, so a parameter that could not be read also
// fails the caller's comparison.
float Level(SoundManager& m, const char* parameter) {
    float db = 12345;
    EXPECT_TRUE(m.GetAudioMixer()->GetFloat(parameter, db));
    return db;
}

// 50 frames per second; clips at 1000 frames per second: "beep" 0.1 s, "long" 0.5 s.
class SoundManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Time::SetTargetFrameRate(50);
        assets.WriteClip("Audio/beep", 100);
        assets.WriteClip("Audio/long", 500);
        // "long" and "scene" share one asset under different lifetimes. "broken" points to a file
        // that is deliberately not written, so its load fails.
        library->sounds = {Item("beep", "Audio/beep", AudioClipLifeTime::DontDestroy),
                           Item("long", "Audio/long", AudioClipLifeTime::DestroyAfterPlay),
                           Item("scene", "Audio/long", AudioClipLifeTime::DestroyOnSceneChange),
                           Item("broken", "Audio/broken", AudioClipLifeTime::DestroyAfterPlay)};
    }
    // The listener is static and may hold references to a finished test's locals, so it is cleared
    // after every test.
    void TearDown() override { SoundManager::SetSettingsListener(nullptr); }

    // The manager reads the saved switches and volumes while it sets itself up, which is why
    // creation is left to the test. SourcesOnSounds and Scan use the pointer stored here, so
    // neither may be called before this.
    SoundManager& Make() {
        Engine::SceneObject* object = Engine::SceneObject::Create("SoundManager");
        manager = object->AddComponent<SoundManager>();
        manager->audioLibraries.push_back(library);
        return *manager;
    }
    // Covers only sources on the shared sounds object; a playback with a position has its source
    // on a child object and is not counted.
    std::vector<AudioSource*> SourcesOnSounds() const { return manager->SoundsObject()->GetComponents<AudioSource>(); }
    // Ends every playback that has ended, as the next play does.
    void Scan() {
        // Starting the one-sample blip triggers the sweep, and stopping it removes the blip's own
        // record again. Each call uses up one id. The clip is static, so it outlives every manager
        // that has played it.
        static auto blip = Tone("blip", 1);
        manager->StopPlayingClip(manager->PlayAudioClip(blip.get()));
    }

    // The runtime is declared after the assets and the log, so it is destroyed before them, and
    // the loader reference after the runtime it is taken from.
    AudioTest::Assets assets;
    Engine::CaptureSink log;
    Engine::Runtime runtime;
    Engine::AssetLoader& loader = Engine::AssetLoader::Of(runtime);
    std::shared_ptr<AudioLibrary> library = std::make_shared<AudioLibrary>();
    SoundManager* manager = nullptr;
};

TEST_F(SoundManagerTest, APlayByNameReturnsItsIdBeforeTheClipHasLoaded) {
    Make();
    const int id = manager->PlayAudioClip("beep");
    EXPECT_EQ(id, 1);
    EXPECT_FALSE(manager->IsAudioClipPlaying(id));
    // An id whose clip is loading is already known, so asking for its source gives null without
    // the warning that an unknown id causes.
    EXPECT_EQ(manager->AudioSourceByID(id), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u);

    runtime.RunFrames(1);
    EXPECT_TRUE(manager->IsAudioClipPlaying(id));
    AudioSource* source = manager->AudioSourceByID(id);
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->Clip()->Name(), "beep");
    EXPECT_EQ(source->OutputAudioMixerGroup(), manager->SoundMixerGroup());
    EXPECT_EQ(manager->SourceMedia().at(id).AudioClipName, "beep");

    // Loaded now: the next play sounds at once, with the next id.
    const int next = manager->PlayAudioClip("beep");
    EXPECT_EQ(next, 2);
    EXPECT_TRUE(manager->IsAudioClipPlaying(next));
}

TEST_F(SoundManagerTest, StoppingWhileTheClipLoadsMeansNothingIsHeard) {
    Make();
    const int id = manager->PlayAudioClip("beep");
    // The stop comes while no source exists. It has to cancel the pending start, or the clip would
    // begin to sound after its caller had given it up.
    manager->StopPlayingClip(id);
    runtime.RunFrames(1);
    EXPECT_TRUE(manager->SourceMedia().empty());
    EXPECT_TRUE(SourcesOnSounds().empty());
}

TEST_F(SoundManagerTest, TwoPlaysOfOneNameOverlapAndStopByNameEndsBoth) {
    Make();
    const int a = manager->PlayAudioClip("long");
    const int b = manager->PlayAudioClip("long");
    EXPECT_NE(a, b);
    runtime.RunFrames(1);
    EXPECT_TRUE(manager->IsAudioClipPlaying(a));
    EXPECT_TRUE(manager->IsAudioClipPlaying(b));
    EXPECT_EQ(SourcesOnSounds().size(), 2u);

    // The explicit string selects the overload that stops by name, which ends every playback of
    // that name and not just the newest.
    manager->StopPlayingClip(std::string("long"));
    EXPECT_TRUE(manager->SourceMedia().empty());
    EXPECT_TRUE(SourcesOnSounds().empty());
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
}

// The clip path used to return the newest id handed out, which is another playback's once a
// play registered while this one's clip was loading.
TEST_F(SoundManagerTest, EveryIdReturnedIsThatOfItsOwnPlayback) {
    Make();
    auto tone = Tone("tone", 1000);
    const int loading = manager->PlayAudioClip("long");
    // A clip handed over directly needs no load, so it starts at once and takes id 2 while "long"
    // is still waiting under id 1.
    const int direct = manager->PlayAudioClip(tone.get());
    EXPECT_EQ(direct, loading + 1);
    runtime.RunFrames(1);
    EXPECT_EQ(manager->AudioSourceByID(loading)->Clip()->Name(), "long");
    EXPECT_EQ(manager->AudioSourceByID(direct)->Clip(), tone.get());

    const int reserved = manager->PlayAudioClip("beep");  // loading
    const int later = manager->PlayAudioClip(tone.get());
    // Here ids 3 (reserved) and 4 (later) are out. Playing a clip under the reserved id must
    // answer 3, its own id, and not 4, the newest.
    EXPECT_EQ(manager->PlayAudioClip(tone.get(), false, 1, false, reserved), reserved);
    EXPECT_NE(reserved, later);
    manager->StopPlayingClip(reserved);
    // Once stopped, the id is no longer registered, and a play under it is refused with -1 and
    // cannot revive it.
    EXPECT_EQ(manager->PlayAudioClip(tone.get(), false, 1, false, reserved), -1);
    // Lets the pending load of "beep" arrive after its playback has gone.
    runtime.RunFrames(1);
}

struct VolumeCase {
    float proportion;
    float expected;
};

class SourceVolume : public SoundManagerTest, public ::testing::WithParamInterface<VolumeCase> {};

TEST_P(SourceVolume, IsTheClampedProportionTimesTheSoundVolume) {
    Make();
    manager->SetSoundVolume(0.5f);
    auto tone = Tone("tone", 1000);
    const int id = manager->PlayAudioClip(tone.get(), false, GetParam().proportion);
    EXPECT_FLOAT_EQ(manager->AudioSourceByID(id)->Volume(), GetParam().expected);
}

// With the sound volume at 0.5, a proportion of 0.5 gives 0.25. 1.7 is cut to 1 and gives 0.5,
// -0.2 is raised to 0, and NaN counts as 0, so it never reaches the source.
INSTANTIATE_TEST_SUITE_P(Proportions, SourceVolume,
                         ::testing::Values(VolumeCase{0.5f, 0.25f}, VolumeCase{1.7f, 0.5f}, VolumeCase{-0.2f, 0.0f},
                                           VolumeCase{std::nanf(""), 0.0f}));

TEST_F(SoundManagerTest, AnEndedEffectStaysRegisteredUntilTheNextPlay) {
    Make();
    auto tone = Tone("tone", 100);
    const int id = manager->PlayAudioClip(tone.get());
    // Ten frames are 0.2 s, twice the length of the clip.
    runtime.RunFrames(10);
    EXPECT_FALSE(manager->IsAudioClipPlaying(id));
    EXPECT_EQ(manager->SourceMedia().count(id), 1u);
    // The handle turns false when the source is destroyed, where a plain pointer would dangle. It
    // is taken before the sweep, while the id still resolves.
    Engine::Handle<AudioSource> source(manager->AudioSourceByID(id));
    Scan();
    EXPECT_EQ(manager->SourceMedia().count(id), 0u);
    EXPECT_FALSE(source);
}

TEST_F(SoundManagerTest, APausedEffectIsKeptAndPlaysOnWhenResumed) {
    Make();
    auto tone = Tone("tone", 100);
    const int id = manager->PlayAudioClip(tone.get());
    manager->PausePlayingClip(id);
    // The pause lasts longer than the whole clip. A paused source is not playing either, so the
    // sweep must tell "paused" from "ended" or it would drop a sound that can still be resumed.
    runtime.RunFrames(10);
    Scan();
    ASSERT_EQ(manager->SourceMedia().count(id), 1u);
    manager->ResumeClipIfInPause(id);
    EXPECT_TRUE(manager->IsAudioClipPlaying(id));
    runtime.RunFrames(10);
    Scan();
    EXPECT_EQ(manager->SourceMedia().count(id), 0u);
}

TEST_F(SoundManagerTest, APlaybackPausedWhileLoadingStartsPaused) {
    Make();
    const int id = manager->PlayAudioClip("beep");
    // There is no source to pause yet, so the request has to be remembered with the id and applied
    // when the clip arrives.
    manager->PausePlayingClip(id);
    runtime.RunFrames(1);
    ASSERT_NE(manager->AudioSourceByID(id), nullptr);
    EXPECT_TRUE(manager->AudioSourceByID(id)->IsPaused());
    manager->ResumeClipIfInPause(id);
    EXPECT_TRUE(manager->IsAudioClipPlaying(id));
}

TEST_F(SoundManagerTest, PositionalPlaysGetAChildObjectExceptAtTheOrigin) {
    Make();
    const Engine::AssetReference beep("Audio/beep");
    // A position of exactly zero is treated as no position: the source sits on the shared object,
    // without spatial blend.
    const int flat = manager->PlayAudioClip(beep, Engine::Vector3{0, 0, 0});
    const int placed = manager->PlayAudioClip(beep, Engine::Vector3{1, 2, 3}, 2.0f, 8.0f);
    runtime.RunFrames(1);

    AudioSource* flatSource = manager->AudioSourceByID(flat);
    ASSERT_NE(flatSource, nullptr);
    EXPECT_EQ(&flatSource->GetSceneObject(), manager->SoundsObject());
    EXPECT_EQ(flatSource->SpatialBlend(), 0.0f);
    EXPECT_EQ(manager->SourceMedia().at(flat).AudioClipName, "beep");

    AudioSource* placedSource = manager->AudioSourceByID(placed);
    ASSERT_NE(placedSource, nullptr);
    // Held as a handle because stopping the playback has to destroy the child object too, and not
    // only the source on it.
    Engine::Handle<Engine::SceneObject> child(&placedSource->GetSceneObject());
    EXPECT_EQ(child->GetTransform().Parent(), &manager->SoundsObject()->GetTransform());
    EXPECT_EQ(child->GetTransform().Position(), (Engine::Vector3{1, 2, 3}));
    EXPECT_EQ(placedSource->SpatialBlend(), 1.0f);
    EXPECT_EQ(placedSource->MinDistance(), 2.0f);
    EXPECT_EQ(placedSource->MaxDistance(), 8.0f);
    EXPECT_EQ(placedSource->RolloffMode(), Engine::AudioRolloffMode::Linear);

    manager->StopPlayingClip(placed);
    EXPECT_FALSE(child);
    // For a flat playback the owning object is the shared one, so the clean-up must never destroy
    // that.
    EXPECT_TRUE(manager->SoundsObject()->IsAlive());
}

// Releasing the entry when the first playback ended unloaded the clip and cut the second off.
TEST_F(SoundManagerTest, AClipIsNotReleasedWhileAnotherPlaybackOfItsNameSounds) {
    Make();
    const int first = manager->PlayAudioClip("long");
    runtime.RunFrames(1);
    runtime.RunFrames(10);  // 0.2 s in
    const int second = manager->PlayAudioClip("long");
    // The clip lasts 25 frames. By now the first playback has had 10 + 18 = 28 frames and is over,
    // while the second has had 18 and still sounds.
    runtime.RunFrames(18);  // the first has ended, the second plays
    ASSERT_FALSE(manager->IsAudioClipPlaying(first));
    ASSERT_TRUE(manager->IsAudioClipPlaying(second));

    Scan();
    EXPECT_EQ(manager->SourceMedia().count(first), 0u);
    EXPECT_TRUE(loader.IsLoaded("Audio/long"));
    EXPECT_TRUE(manager->IsAudioClipPlaying(second));

    // That makes 18 + 15 = 33 frames for the second playback, so nothing uses the clip any more
    // and the sweep may release it.
    runtime.RunFrames(15);
    Scan();
    EXPECT_FALSE(loader.IsLoaded("Audio/long"));
    EXPECT_EQ(loader.ReferenceCount("Audio/long"), 0);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(SoundManagerTest, ReplayingAClipWhoseLastPlaybackEndedKeepsItLoaded) {
    Make();
    const int first = manager->PlayAudioClip("long");
    // Forty frames are 0.8 s, well past the 0.5 s clip, and no play has swept the table since.
    runtime.RunFrames(40);  // the first playback has ended; its clip is still cached
    ASSERT_FALSE(manager->IsAudioClipPlaying(first));
    // The clip comes from the cache at once; the clean-up before it plays must not free it.
    const int second = manager->PlayAudioClip("long");
    runtime.RunFrames(1);
    EXPECT_TRUE(manager->IsAudioClipPlaying(second));
    EXPECT_TRUE(loader.IsLoaded("Audio/long"));
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(SoundManagerTest, PlaysDuringOneLoadShareItAndReleaseItOnce) {
    Make();
    const int a = manager->PlayAudioClip("long");
    const int b = manager->PlayAudioClip("long");
    // Two playbacks wait for the same clip, yet the loader holds just one reference, so the number
    // of playbacks must not decide the number of releases.
    EXPECT_EQ(loader.ReferenceCount("Audio/long"), 1);
    runtime.RunFrames(1);
    EXPECT_EQ(loader.LoadsPerformed(), 1);
    EXPECT_TRUE(manager->IsAudioClipPlaying(a));
    EXPECT_TRUE(manager->IsAudioClipPlaying(b));
    runtime.RunFrames(30);
    Scan();
    // A count of 0 with no error logged means the shared reference was given back exactly once,
    // though two playbacks ended.
    EXPECT_EQ(loader.ReferenceCount("Audio/long"), 0);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(SoundManagerTest, AFailedLoadDropsItsPlaybackAndIsTriedAgainNextTime) {
    Make();
    const int id = manager->PlayAudioClip("broken");
    EXPECT_EQ(id, 1);
    runtime.RunFrames(1);
    // The id was handed out before the failure was known, so the record it reserved has to be
    // removed again.
    EXPECT_TRUE(manager->SourceMedia().empty());
    EXPECT_TRUE(SourcesOnSounds().empty());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "broken"));

    assets.WriteClip("Audio/broken", 100);
    const int retry = manager->PlayAudioClip("broken");
    runtime.RunFrames(1);
    EXPECT_TRUE(manager->IsAudioClipPlaying(retry));
    // The failed attempt counts as the first load. A second one shows that the failure was not
    // cached.
    EXPECT_EQ(loader.LoadsPerformed(), 2);
}

TEST_F(SoundManagerTest, ASceneChangeReleasesSceneClipsThatNoLongerSound) {
    Make();
    const int id = manager->PlayAudioClip("scene");
    runtime.RunFrames(1);
    Engine::Scene* level = Engine::SceneManager::CreateScene("Level");
    // Creating a scene does not activate it, so the starting scene can still be read here.
    Engine::Scene* start = Engine::SceneManager::GetActiveScene();
    Engine::SceneManager::SetActiveScene(level);
    // The clip is marked for release on a scene change, but it is still sounding, so the first
    // change has to leave it alone.
    EXPECT_TRUE(loader.IsLoaded("Audio/long"));
    EXPECT_TRUE(manager->IsAudioClipPlaying(id));

    runtime.RunFrames(30);
    // The playback ended during those 0.6 s. No sweep is called, so it is the scene change itself
    // that releases the clip.
    Engine::SceneManager::SetActiveScene(start);
    EXPECT_FALSE(loader.IsLoaded("Audio/long"));
}

TEST_F(SoundManagerTest, UnknownNamesAndIdsWarnAndPlayNothing) {
    Make();
    EXPECT_EQ(manager->PlayAudioClip("nope"), -1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Can't find clip nope in audio libraries"));
    // Clears the warning about "nope", so that the count below covers only the next two calls.
    log.Clear();
    // A default-made name or reference means that no sound was chosen: the play is refused with -1
    // but, unlike an unknown name, without a warning.
    EXPECT_EQ(manager->PlayAudioClip(std::string()), -1);
    EXPECT_EQ(manager->PlayAudioClip(Engine::AssetReference()), -1);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u);

    manager->StopPlayingClip(42);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "StopPlayingClip audioId 42 not found"));
    EXPECT_EQ(manager->AudioSourceByID(42), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Cant' from audio data with id 42"));
    manager->PausePlayingClip(42);
    EXPECT_FALSE(manager->IsAudioClipPlaying(42));
    // Refused plays use up no id.
    EXPECT_EQ(manager->AudioCodeIndex(), 0);
}

TEST_F(SoundManagerTest, StopAllSoundsAndAFadedStop) {
    Make();
    auto tone = Tone("tone", 5000);
    const int a = manager->PlayAudioClip(tone.get());
    const int b = manager->PlayAudioClip(tone.get());
    Engine::Handle<AudioSource> source(manager->AudioSourceByID(a));
    // The record goes at once, while the source lives on until the fade is over. The id is
    // therefore already unusable during the fade.
    manager->StopPlayingClip(a, 0.2f);
    EXPECT_EQ(manager->SourceMedia().count(a), 0u);
    runtime.RunFrames(5);  // 0.1 s
    ASSERT_TRUE(source);
    // After 0.1 s of a 0.2 s fade, half the volume is left. One frame changes it by 0.02 / 0.2 =
    // 0.1, so the tolerance allows the fade to be one frame off.
    EXPECT_NEAR(source->Volume(), 0.5f, 0.11f);
    runtime.RunFrames(10);
    EXPECT_FALSE(source);

    manager->StopPlayAllSounds();
    EXPECT_EQ(manager->SourceMedia().count(b), 0u);
    EXPECT_FALSE(manager->IsAudioClipPlaying(tone.get()));
}

// Headless runs use the null device: nothing is heard, the clip still plays and ends on time.
TEST_F(SoundManagerTest, ASoundPlaysOnTheNullDevice) {
    // The timing below counts on frames moving the playback along, so the test first makes sure
    // that no real device does it.
    ASSERT_FALSE(Engine::AudioMixerOutput::DevicePulls());
    Make();
    const int id = manager->PlayAudioClip("beep");
    runtime.RunFrames(1);
    AudioSource* source = manager->AudioSourceByID(id);
    ASSERT_TRUE(manager->IsAudioClipPlaying(id));
    runtime.RunFrames(2);
    // Two frames into a clip of five, the position has moved and the source has not ended yet.
    EXPECT_GT(source->Time(), 0.0f);
    EXPECT_GT(source->EffectiveGain(), 0.0f);
    runtime.RunFrames(5);
    EXPECT_FALSE(manager->IsAudioClipPlaying(id));
}

// --- saved switches, volumes and the mixer ---

constexpr const char* TrueRecord = "AAEAAAD/////AQAAAAAAAAAEAQAAAA5TeXN0ZW0uQm9vbGVhbgEAAAAHbV92YWx1ZQABAQs=";
// These texts are used both as stored input and as expected output, so a change to the saved form
// of a switch shows up here.
constexpr const char* FalseRecord = "AAEAAAD/////AQAAAAAAAAAEAQAAAA5TeXN0ZW0uQm9vbGVhbgEAAAAHbV92YWx1ZQABAAs=";

TEST_F(SoundManagerTest, AFreshInstallStoresTheDefaultsAndSetsTheLevelsAfterTheFirstFrame) {
    Make();
    runtime.RunFrames(1);
    EXPECT_EQ(assets.prefs.GetString("SoundManager.soundEnabled"), TrueRecord);
    EXPECT_EQ(assets.prefs.GetString("SoundManager.musicEnabled"), TrueRecord);
    EXPECT_EQ(assets.prefs.GetString("SoundManager.soundVolume"),
              "AAEAAAD/////AQAAAAAAAAAEAQAAAA1TeXN0ZW0uU2luZ2xlAQAAAAdtX3ZhbHVlAAsAAIA/Cw==");
    EXPECT_EQ(assets.prefs.GetString("SoundManager.musicVolume"),
              "AAEAAAD/////AQAAAAAAAAAEAQAAAA1TeXN0ZW0uU2luZ2xlAQAAAAdtX3ZhbHVlAAuamVk/Cw==");
    EXPECT_NEAR(Level(*manager, "SoundVolume"), 0.0f, 1e-4f);
    // Levels follow 20 * log10(volume), so a music volume of 0.85 gives -1.4116 dB.
    EXPECT_NEAR(Level(*manager, "MusicVolume"), -1.4116f, 1e-3f);
}

struct SwitchCase {
    bool savedSounds, savedMusic;
    float soundDb, musicDb;
};

class SavedSwitches : public SoundManagerTest, public ::testing::WithParamInterface<SwitchCase> {};

// The player record's switches win over the manager's own saved ones.
TEST_P(SavedSwitches, SetTheMixerLevels) {
    // The manager's own switches are both saved as on, so a switch that ends up off can only come
    // from the player record.
    assets.prefs.SetString("SoundManager.soundEnabled", TrueRecord);
    assets.prefs.SetString("SoundManager.musicEnabled", TrueRecord);
    Kestrune::SaveBox box;
    box.enableSounds = GetParam().savedSounds;
    box.enableMusic = GetParam().savedMusic;
    ASSERT_TRUE(Kestrune::SaveBoxLoader::Write(box));
    Make();
    runtime.RunFrames(1);
    EXPECT_EQ(manager->SoundEnabled(), GetParam().savedSounds);
    EXPECT_EQ(manager->MusicEnabled(), GetParam().savedMusic);
    // The winning value is also written back, so the manager's own saved switch agrees with the
    // record afterwards.
    EXPECT_EQ(assets.prefs.GetString("SoundManager.soundEnabled"), GetParam().savedSounds ? TrueRecord : FalseRecord);
    EXPECT_NEAR(Level(*manager, "SoundVolume"), GetParam().soundDb, 1e-3f);
    EXPECT_NEAR(Level(*manager, "MusicVolume"), GetParam().musicDb, 1e-3f);
}

// The four combinations show that the switches work independently: an off switch puts its own
// group at -80 dB and leaves the other at its volume's level.
INSTANTIATE_TEST_SUITE_P(Record, SavedSwitches,
                         ::testing::Values(SwitchCase{true, true, 0.0f, -1.4116f}, SwitchCase{false, true, -80.0f, -1.4116f},
                                           SwitchCase{true, false, 0.0f, -80.0f}, SwitchCase{false, false, -80.0f, -80.0f}));

TEST_F(SoundManagerTest, WithSoundSwitchedOffEffectsStillPlayAndRegister) {
    Kestrune::SaveBox box;
    box.enableSounds = false;
    Kestrune::SaveBoxLoader::Write(box);
    Make();
    auto tone = Tone("tone", 1000);
    const int id = manager->PlayAudioClip(tone.get());
    EXPECT_TRUE(manager->IsAudioClipPlaying(id));
    // The switch acts in the mixer and not on the source, which keeps its full volume. Only the
    // effective gain falls to 0, so a running effect can become audible again when sound is
    // switched on.
    EXPECT_FLOAT_EQ(manager->AudioSourceByID(id)->Volume(), 1.0f);
    runtime.RunFrames(2);
    EXPECT_EQ(manager->AudioSourceByID(id)->EffectiveGain(), 0.0f);
}

struct StoredVolume {
    // Becomes the end of the generated test's name, so it must be unique and hold only letters,
    // digits or underscores.
    const char* what;
    std::string text;
    float volume;
    float decibels;
};

class StoredSoundVolume : public SoundManagerTest, public ::testing::WithParamInterface<StoredVolume> {};

// A stored 0 (an empty record) used to give -inf dB; stored volumes are brought into range.
TEST_P(StoredSoundVolume, IsClampedOnLoad) {
    // The volume is stored before the manager exists, as the clamping is done while loading.
    assets.prefs.SetString("SoundManager.soundVolume", GetParam().text);
    Make();
    runtime.RunFrames(1);
    EXPECT_FLOAT_EQ(manager->SoundVolume(), GetParam().volume);
    const float db = Level(*manager, "SoundVolume");
    EXPECT_TRUE(std::isfinite(db));
    EXPECT_NEAR(db, GetParam().decibels, 1e-2f);
}

// Zero and -2 rise to MIN_VOLUME, which is -80 dB, and 1.5 drops to 1, which is 0 dB. 0.5 passes
// unchanged at 20 * log10(0.5) = -6.02 dB. NaN and the unreadable text end at full volume and not
// at the minimum.
INSTANTIATE_TEST_SUITE_P(
    Records, StoredSoundVolume,
    ::testing::Values(StoredVolume{"empty", "", SoundManager::MIN_VOLUME, -80.0f},
                      StoredVolume{"zero", SavedValueRecord::Write(0.0f), SoundManager::MIN_VOLUME, -80.0f},
                      StoredVolume{"negative", SavedValueRecord::Write(-2.0f), SoundManager::MIN_VOLUME, -80.0f},
                      StoredVolume{"above", SavedValueRecord::Write(1.5f), 1.0f, 0.0f},
                      StoredVolume{"half", SavedValueRecord::Write(0.5f), 0.5f, -6.0206f},
                      StoredVolume{"nan", SavedValueRecord::Write(std::nanf("")), 1.0f, 0.0f},
                      StoredVolume{"corrupt", "bm90IGEgcmVjb3Jk", 1.0f, 0.0f}),
    [](const auto& info) { return std::string(info.param.what); });

// A corrupt record used to throw out of the set-up, on every launch.
TEST_F(SoundManagerTest, ACorruptSwitchRecordDoesNotStopTheSetUp) {
    assets.prefs.SetString("SoundManager.soundEnabled", "@@not base64@@");
    // The second kind of damage is a well-formed record of the wrong type, a number where a switch
    // is expected.
    assets.prefs.SetString("SoundManager.musicEnabled", SavedValueRecord::Write(0.5f));
    Make();
    runtime.RunFrames(1);
    EXPECT_NE(manager->SoundsObject(), nullptr);
    EXPECT_TRUE(manager->SoundEnabled());
    EXPECT_TRUE(manager->MusicEnabled());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "SoundManager.soundEnabled"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "SoundManager.musicEnabled"));
    // The fallback is stored over the bad text, so the next start reads a valid record.
    EXPECT_EQ(assets.prefs.GetString("SoundManager.soundEnabled"), TrueRecord);
}

TEST_F(SoundManagerTest, AZeroSoundVolumeStoresTheMinimumInTwoWrites) {
    Make();
    runtime.RunFrames(1);
    int changes = 0;
    // Subscribed after the first frame, so the writes of the set-up are not counted.
    manager->SoundVolumeValue().OnChanged().Subscribe([&] { ++changes; });
    manager->SetSoundVolume(0);
    // One call notifies listeners twice, so a listener must not take the first notification as the
    // final value.
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(manager->SoundVolume(), SoundManager::MIN_VOLUME);
    EXPECT_EQ(assets.prefs.GetString("SoundManager.soundVolume"), SavedValueRecord::Write(SoundManager::MIN_VOLUME));
    EXPECT_NEAR(Level(*manager, "SoundVolume"), -80.0f, 1e-3f);

    manager->SetSoundVolume(1.5f);
    EXPECT_EQ(manager->SoundVolume(), 1.0f);
    EXPECT_NEAR(Level(*manager, "SoundVolume"), 0.0f, 1e-4f);
}

TEST_F(SoundManagerTest, SettingASwitchToItsValueWritesNothing) {
    Make();
    runtime.RunFrames(1);
    // A level set by hand, which would be overwritten if the setter applied the sound level again.
    manager->GetAudioMixer()->SetFloat("SoundVolume", -3.0f);
    int changes = 0;
    manager->SoundEnabledValue().OnChanged().Subscribe([&] { ++changes; });
    manager->SetSoundEnabled(true);
    EXPECT_EQ(changes, 0);
    EXPECT_FLOAT_EQ(Level(*manager, "SoundVolume"), -3.0f);
}

TEST_F(SoundManagerTest, AMusicVolumeChangeMovesTheGroupLevelAtOnce) {
    Make();
    runtime.RunFrames(1);
    manager->SetMusicVolume(0.5f);
    EXPECT_NEAR(Level(*manager, "MusicVolume"), -6.0206f, 1e-3f);
    manager->SetMusicEnabled(false);
    manager->SetMusicVolume(0.25f);
    // While music is off, a new volume must not lift the group from the off level.
    EXPECT_FLOAT_EQ(Level(*manager, "MusicVolume"), -80.0f);
}

TEST_F(SoundManagerTest, ASettingsChangeAppliesTheRecordAndSwitchesMusicBackOn) {
    Make();
    int subscribed = 0;
    SoundManager::SetSettingsListener([&](SoundManager& m) {
        // The listener gets the manager itself, and the count below shows it is called once over
        // two frames, not once per frame.
        EXPECT_EQ(&m, manager);
        ++subscribed;
    });
    runtime.RunFrames(2);
    EXPECT_EQ(subscribed, 1);

    manager->SetMusicEnabled(false);
    // Only the sound switch is set here; the music switch keeps the record's default, and applying
    // the record turns music on again.
    Kestrune::SaveBox box;
    box.enableSounds = false;
    Kestrune::SaveBoxLoader::Write(box);
    manager->OnSettingsChanged();
    EXPECT_TRUE(manager->MusicEnabled());
    EXPECT_FALSE(manager->SoundEnabled());
    // The switches change at once, but the mixer levels are checked only after another frame.
    runtime.RunFrames(1);
    EXPECT_FLOAT_EQ(Level(*manager, "SoundVolume"), -80.0f);
    EXPECT_NEAR(Level(*manager, "MusicVolume"), -1.4116f, 1e-3f);
}

TEST(SoundManagerDecibels, TheOffLevelCoversZeroAndNaN) {
    EXPECT_FLOAT_EQ(SoundManager::ToDecibels(1), 0.0f);
    EXPECT_NEAR(SoundManager::ToDecibels(0.5f), -6.0206f, 1e-4f);
    EXPECT_FLOAT_EQ(SoundManager::ToDecibels(SoundManager::MIN_VOLUME), -80.0f);
    // The logarithm of 0 is minus infinity, and NaN fails every comparison, so a plain lower limit
    // could let either through; both have to end at -80 dB.
    EXPECT_FLOAT_EQ(SoundManager::ToDecibels(0), -80.0f);
    EXPECT_FLOAT_EQ(SoundManager::ToDecibels(std::nanf("")), -80.0f);
}

}  // namespace
