/*
 * Plays music through a sound manager and checks what is heard as well as what the manager
 * reports. Each test starts tracks by name, then advances time with Run, which steps the runtime
 * one frame and pulls the matching samples from the mixer, so fades and track ends follow
 * simulated time and not the clock. The clips hold one constant value, which lets the last mixed
 * sample be compared directly with FULL or a fraction of it. Source and record counts show whether
 * replaced tracks were really removed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "audio/SoundManager.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioMixerOutput.h"
#include "platform/content/AssetLoader.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/text/CaptureSink.h"
#include "tests/audio/AudioTestAssets.h"

using namespace Ruvo;
using Engine::AudioSource;

namespace {

// Pulls the mix as the window's sound card does, so positions advance with what is mixed.
class PullDevice final : public Engine::AudioDevice {
public:
    [[nodiscard]] const char* Name() const override { return "test pull"; }
    [[nodiscard]] bool PullsSamples() const override { return true; }
};

// These entries outlive scene changes; the scene change test sets another lifetime on its own
// entry.
AudioClipItem Item(std::string name, std::string key) {
    AudioClipItem item;
    item.audioClipName = std::move(name);
    item.lifeTime = AudioClipLifeTime::DontDestroy;
    item.audioClipReference = Engine::AssetReference(std::move(key));
    return item;
}

// 50 frames per second, each followed by the 20 mixed frames it lasts (clips at 1000 frames per
// second, a constant 0.125). A music source at full proportion plays at the music volume (0.85)
// through the music group (also 0.85): a track alone mixes to FULL.
constexpr float CLIP_LEVEL = 4096.0f / 32768.0f;
// 0.125 * 0.85 * 0.85 is about 0.0903.
constexpr float FULL = CLIP_LEVEL * 0.85f * 0.85f;

class MusicTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Time::SetTargetFrameRate(50);
        Engine::AudioMixerOutput::SetDevice(&device);
        // At 1000 samples per second these last 1 s, 1 s, 0.3 s and 0.7 s, or 50, 50, 15 and 35
        // runtime frames.
        assets.WriteClip("Audio/menu", 1000);
        assets.WriteClip("Audio/battle", 1000);
        assets.WriteClip("Audio/short", 300);
        assets.WriteClip("Audio/boom", 700);
        library->music = {Item("menu", "Audio/menu"), Item("battle", "Audio/battle"), Item("short", "Audio/short")};
        library->sounds = {Item("boom", "Audio/boom"), Item("menu", "Audio/menu")};
        manager = Engine::SceneObject::Create("SoundManager")->AddComponent<SoundManager>();
        manager->audioLibraries.push_back(library);
        manager->OnMusicPlayCompleted().Subscribe([this] { ++completions; });
        Run(1);  // the mixer levels are written at the end of the first frame
    }
    // The device is a member of the fixture, so the mixer must let go of it before the fixture is
    // destroyed.
    void TearDown() override { Engine::AudioMixerOutput::SetDevice(nullptr); }

    // Runs n frames, mixing each frame's samples; returns the level of the last mixed sample.
    float Run(int frames) {
        // Each pass mixes 20 sample frames of two channels, hence 40 floats. Stepping and mixing
        // have to stay paired, or playback positions would drift from the time the fades use.
        for (int i = 0; i < frames; ++i) {
            runtime.RunFrames(1);
            std::vector<float> out(40);
            Engine::AudioMixerOutput::Mix(out.data(), 20, 1000);
            level = out.back();
        }
        return level;
    }
    // Rounds because a product such as 0.96 * 50 may land just below the whole number, and
    // truncation would then lose a frame.
    float RunSeconds(float seconds) { return Run(static_cast<int>(std::lround(seconds * 50))); }
    std::vector<AudioSource*> MusicSources() const { return manager->MusicsObject()->GetComponents<AudioSource>(); }
    // Counts the manager's records, not its sources, so a record left behind by a removed source
    // still shows up.
    int MusicRecords() const {
        int n = 0;
        for (const auto& [id, record] : manager->SourceMedia()) n += record.IsMusic ? 1 : 0;
        return n;
    }
    float MusicLevelDb() const {
        float db = 0;
        manager->GetAudioMixer()->GetFloat(SoundManager::MUSIC_VOLUME_EXPOSED_NAME, db);
        return db;
    }

    AudioTest::Assets assets;
    Engine::CaptureSink log;
    Engine::Runtime runtime;
    Engine::AssetLoader& loader = Engine::AssetLoader::Of(runtime);
    PullDevice device;
    std::shared_ptr<AudioLibrary> library = std::make_shared<AudioLibrary>();
    // Belongs to the scene object made in SetUp; the fixture does not delete it.
    SoundManager* manager = nullptr;
    int completions = 0;
    float level = 0;
};

}  // namespace

TEST_F(MusicTest, APlayByNameSoundsThroughTheMusicGroupAndKeepsItsId) {
    const int id = manager->PlayMusicClip("menu");
    const int effect = manager->PlayAudioClip("boom");  // registers while the music loads
    // The music's id is handed out before its clip has loaded, so an effect registered in between
    // must not receive the same one.
    EXPECT_NE(effect, id);
    Run(1);
    ASSERT_TRUE(manager->IsMusicClipPlaying(id));
    EXPECT_TRUE(manager->IsMusicClipPlaying("menu"));
    EXPECT_EQ(manager->AudioSourceByID(id)->OutputAudioMixerGroup(), manager->MusicMixerGroup());
    EXPECT_EQ(manager->AudioSourceByID(id)->Clip()->Name(), "menu");
    // The effect would add to the mix, so it is stopped before the level is compared with the
    // music alone.
    manager->StopPlayingClip(effect);
    EXPECT_NEAR(Run(1), FULL, 1e-4f);
    // Loaded now: a second play answers with exactly its record's id.
    const int again = manager->PlayMusicClip("menu");
    EXPECT_TRUE(manager->IsMusicClipPlaying(again));
    EXPECT_EQ(MusicSources().size(), 1u);
}

TEST_F(MusicTest, AFadedPlayFadesTheOldTrackOutThenTheNewOneIn) {
    manager->PlayMusicClip("menu");
    Run(2);
    // The 2 s apply to each half in turn: the old track falls for 2 s, then the new one rises for
    // 2 s. Counted from the load, the checks fall at 1 s (old at half), 1.96 s (old at about 2 %),
    // 3 s (new at half) and 4.2 s (new at full).
    const int battle = manager->PlayMusicClip("battle", 2);
    Run(1);                                  // loaded
    EXPECT_NEAR(RunSeconds(1), FULL / 2, 0.05f * FULL);  // the old track halfway down
    EXPECT_LT(RunSeconds(0.96f), 0.05f * FULL);          // nearly silent: old almost gone, new not started
    // The new track has an id and a loaded clip, but does not count as playing until its own fade
    // begins.
    EXPECT_FALSE(manager->IsMusicClipPlaying(battle));
    EXPECT_NEAR(RunSeconds(1.04f), FULL / 2, 0.06f * FULL);
    EXPECT_EQ(MusicSources().size(), 1u);
    EXPECT_TRUE(manager->IsMusicClipPlaying(battle));
    EXPECT_NEAR(RunSeconds(1.2f), FULL, 1e-4f);
}

TEST_F(MusicTest, ACrossFadeSoundsBothTracksAndRaisesNoCompletion) {
    manager->PlayMusicClip("menu");
    Run(2);
    manager->PlayMusicClipWithMix("battle", 1);
    Run(1);
    RunSeconds(0.5f);
    ASSERT_EQ(MusicSources().size(), 2u);
    // Halfway through, each track is near half level, and because the samples are constant the two
    // halves add up to FULL.
    EXPECT_NEAR(level, FULL, 0.05f * FULL);  // one falls as the other rises
    RunSeconds(1);
    EXPECT_EQ(MusicSources().size(), 1u);
    EXPECT_NEAR(level, FULL, 1e-4f);
    const int before = completions;
    // Three seconds span several of the once-a-second checks and several loops of the 1 s clip, so
    // a late completion would be counted.
    RunSeconds(3);
    EXPECT_EQ(completions, before);
}

TEST_F(MusicTest, ASecondPlayDuringACrossFadeLeavesOneTrack) {
    manager->PlayMusicClip("menu");
    Run(2);
    manager->PlayMusicClipWithMix("battle", 2);
    Run(1);
    RunSeconds(0.5f);
    // Asks for the track that is still fading out, a quarter of the way through the 2 s mix. The 4
    // s that follow outlast both fades, so a leftover source or record would be seen.
    manager->PlayMusicClipWithMix("menu", 1);
    RunSeconds(4);
    EXPECT_EQ(MusicSources().size(), 1u);
    EXPECT_EQ(MusicRecords(), 1);
    EXPECT_TRUE(manager->IsMusicClipPlaying("menu"));
    EXPECT_NEAR(level, FULL, 1e-4f);
}

TEST_F(MusicTest, AStopDuringAFadeInStopsTheNewTrack) {
    manager->PlayMusicClip("menu");
    Run(2);
    const int battle = manager->PlayMusicClip("battle", 1);
    Run(1);
    RunSeconds(1.5f);  // the old track is gone, the new one fading in
    ASSERT_TRUE(manager->IsMusicClipPlaying(battle));
    EXPECT_TRUE(manager->StopPlayMusic(0.5f));
    // The track stops counting as playing as soon as the stop is asked for, although it is still
    // fading for 0.5 s.
    EXPECT_FALSE(manager->IsMusicClipPlaying(battle));
    RunSeconds(2);
    EXPECT_TRUE(MusicSources().empty());
    EXPECT_EQ(level, 0.0f);
    // With nothing left to stop, the call reports false.
    EXPECT_FALSE(manager->StopPlayMusic(0));
}

TEST_F(MusicTest, AnEffectDuringAFadedStartDoesNotEndTheWaitingTrack) {
    manager->PlayMusicClip("menu");
    Run(2);
    const int battle = manager->PlayMusicClip("battle", 1);
    // Two frames load the clip but lie well inside the 1 s fade of the old track, so the new one
    // is waiting with a source that is not playing. The scan must not take that for an ended
    // source.
    Run(2);
    manager->PlayAudioClip("boom");  // its play scans for ended sources
    RunSeconds(2);
    EXPECT_TRUE(manager->IsMusicClipPlaying(battle));
}

TEST_F(MusicTest, OnlyTheNewestQueuedTrackPlaysWhenTheCurrentOneEnds) {
    manager->PlayMusicClip("short", 0, false);
    Run(1);
    manager->PlayMusicClipAfterCurrent("menu");
    // Replaces the queued "menu". The single record expected at the end shows that the dropped
    // request leaves nothing behind.
    const int battle = manager->PlayMusicClipAfterCurrent("battle");
    Run(1);
    EXPECT_TRUE(manager->IsMusicClipPlaying("short"));
    RunSeconds(2.5f);  // the short track ended; the watch checks once a second
    EXPECT_TRUE(manager->IsMusicClipPlaying(battle));
    EXPECT_FALSE(manager->IsMusicClipPlaying("menu"));
    EXPECT_EQ(MusicRecords(), 1);
    EXPECT_GE(completions, 1);
}

TEST_F(MusicTest, AOneShotTrackRaisesItsCompletionAndAStoppedLoopDoesWithinASecond) {
    manager->PlayMusicClip("short", 0, false);
    // The track lasts 0.3 s and the watch may need up to 1 s more to notice, so 1.6 s is enough
    // for exactly one completion.
    RunSeconds(1.6f);
    EXPECT_EQ(completions, 1);
    manager->PlayMusicClip("menu");
    RunSeconds(3);
    EXPECT_EQ(completions, 1);  // a loop never ends by itself
    manager->StopPlayMusic(0);
    RunSeconds(1.05f);
    EXPECT_EQ(completions, 2);
}

TEST_F(MusicTest, DuckingLowersTheMusicForTheEffectAndAMusicPlayPutsItBack) {
    manager->PlayMusicClip("menu");
    Run(2);
    const float full = MusicLevelDb();
    manager->PlayAudioClip("boom", 1, true);
    Run(1);
    RunSeconds(0.4f);
    // Halving the amplitude is 20 * log10(0.5), about -6.02 dB.
    EXPECT_NEAR(MusicLevelDb(), full - 6.02f, 0.1f);
    // The effect is only about 0.4 s into its 0.7 s, so the level has to be restored by the music
    // play itself. The check 2 s later shows that the effect's end does not move it again.
    manager->PlayMusicClip("battle");
    Run(1);
    EXPECT_NEAR(MusicLevelDb(), full, 1e-3f);
    RunSeconds(2);
    EXPECT_NEAR(MusicLevelDb(), full, 1e-3f);
    // Only the music: the effect (0.7 s) has ended.
    EXPECT_NEAR(level, FULL, 1e-4f);
}

TEST_F(MusicTest, WithMusicOffAFadedPlayStartsSilentAndAMixPlayAtItsLevel) {
    manager->SetMusicEnabled(false);
    const int faded = manager->PlayMusicClip("menu");
    Run(1);
    // The muted group silences both tracks in the mix, so the difference can only be read from the
    // sources' own volumes.
    EXPECT_EQ(manager->AudioSourceByID(faded)->Volume(), 0.0f);
    const int mixed = manager->PlayMusicClipWithMix("battle", 0, true, 0.5f);
    Run(1);
    EXPECT_FLOAT_EQ(manager->AudioSourceByID(mixed)->Volume(), 0.5f * manager->MusicVolume());
    EXPECT_EQ(Run(1), 0.0f);  // the muted group
}

TEST_F(MusicTest, ASceneChangeDuringAFadedStartKeepsTheWaitingTrack) {
    AudioClipItem sceneTrack = Item("level", "Audio/battle");
    // This lifetime makes the entry a candidate for release when the scene changes; what has to
    // save it is that its track is waiting to start.
    sceneTrack.lifeTime = AudioClipLifeTime::DestroyOnSceneChange;
    library->music.push_back(sceneTrack);
    manager->PlayMusicClip("menu");
    Run(2);
    const int level = manager->PlayMusicClip("level", 1);
    Run(2);
    // Happens two frames into the 1 s fade of the old track, before the new one has begun to play.
    Engine::SceneManager::SetActiveScene(Engine::SceneManager::CreateScene("Level"));
    EXPECT_TRUE(loader.IsLoaded("Audio/battle"));
    RunSeconds(2.5f);
    EXPECT_TRUE(manager->IsMusicClipPlaying(level));
    // The local id hides the fixture's level, hence this->level. An id of -1 compares 0 with FULL
    // and so fails the check.
    EXPECT_NEAR(level == -1 ? 0 : this->level, FULL, 1e-4f);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0u);
}
