/*
 * Runs the scene-side audio components (playlists, sound points and UI controls) against a real
 * SoundManager, on an engine runtime that advances only when a test asks for frames. The fixture
 * writes short clips, lists them in a library and puts the manager into the injection container
 * before any of those components exists. Tests build a component on an inactive object, fill in
 * its fields and only then activate the object, because activation starts it. Results are read
 * back from the manager's table of playbacks, its mixer, the saved preferences and the captured
 * log.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "audio/SceneMusic.h"
#include "audio/SoundControls.h"
#include "audio/SoundManager.h"
#include "audio/SoundPoint.h"
#include "framework/inject/HoxInject.h"
#include "framework/inject/HoxInjectContainer.h"
#include "platform/content/AssetLoader.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/math/Random.h"
#include "platform/text/CaptureSink.h"
#include "platform/ui/canvas/UISlider.h"
#include "platform/ui/canvas/UIToggle.h"
#include "tests/audio/AudioTestAssets.h"

using namespace Ruvo;

namespace {

// The name is what a playlist asks for and the key is what the loader resolves, so the two may
// differ. The lifetime is fixed to DontDestroy, so no test here depends on a clip being released.
AudioClipItem Item(std::string name, std::string key) {
    AudioClipItem item;
    item.audioClipName = std::move(name);
    item.lifeTime = AudioClipLifeTime::DontDestroy;
    item.audioClipReference = Engine::AssetReference(std::move(key));
    return item;
}

// A sound manager registered in the injection container, with two music tracks and one effect.
class SceneAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        // At 50 frames per second one frame is 0.02 s, so RunFrames(2) covers 0.04 s.
        Engine::Time::SetTargetFrameRate(50);
        assets.WriteClip("Audio/menu", 1000);
        assets.WriteClip("Audio/battle", 1000);
        assets.WriteClip("Audio/hum", 200);
        library->music = {Item("menu", "Audio/menu"), Item("battle", "Audio/battle")};
        library->sounds = {Item("hum", "Audio/hum")};
        // The library is added before the first frame runs; without it the manager would find none
        // of the names the tests play.
        manager = Engine::SceneObject::Create("SoundManager")->AddComponent<SoundManager>();
        manager->audioLibraries.push_back(library);
        container = std::make_shared<Hoxmire::HoxInjectContainer>();
        container->RegisterSingleton<SoundManager>(manager);
        // The injector must be in place before a component that needs the manager is activated.
        Hoxmire::HoxInject::SetInjector(container);
        // One frame lets the manager finish its set-up, including the mixer levels, before a test
        // adds components.
        runtime.RunFrames(1);
    }
    // The injector is static state and would outlive this fixture, leaving the next test a
    // container that points at a destroyed manager.
    void TearDown() override { Hoxmire::HoxInject::SetInjector(nullptr); }

    // Activation is held back until the names and the loop flag are set; an active object would
    // start its component with an empty list. The move to another scene also comes first, so the
    // playlist starts in the scene it belongs to. A null scene leaves the object where Create put
    // it.
    SceneMusic* Playlist(std::vector<std::string> names, bool loop = false, Engine::Scene* scene = nullptr) {
        auto* object = Engine::SceneObject::Create("SceneMusic");
        if (scene) Engine::SceneManager::MoveObjectToScene(object, scene);
        object->SetActive(false);
        auto* music = object->AddComponent<SceneMusic>();
        music->musicNames = std::move(names);
        music->loopMusic = loop;
        object->SetActive(true);
        return music;
    }
    // Gives the name of the first music record that is really sounding. A track that is still
    // loading does not count, so the result is empty until a frame has delivered the clip.
    std::string Playing() const {
        for (const auto& [id, record] : manager->SourceMedia())
            if (record.IsMusic && manager->IsMusicClipPlaying(id)) return record.AudioClipName;
        return {};
    }

    // Members are destroyed in reverse order, so the runtime goes first while the log sink and the
    // test assets still exist. The manager is a plain pointer because its scene object owns it.
    AudioTest::Assets assets;
    Engine::CaptureSink log;
    Engine::Runtime runtime;
    Engine::AssetLoader& loader = Engine::AssetLoader::Of(runtime);
    std::shared_ptr<AudioLibrary> library = std::make_shared<AudioLibrary>();
    std::shared_ptr<Hoxmire::HoxInjectContainer> container;
    SoundManager* manager = nullptr;
};

}  // namespace

TEST_F(SceneAudioTest, ThePlaylistFollowsSceneChangesAndLetsACarriedTrackPlayOn) {
    Playlist({"menu"});
    runtime.RunFrames(2);
    EXPECT_EQ(Playing(), "menu");

    // A level whose playlist holds another track fades over to it...
    Engine::Scene* level = Engine::SceneManager::CreateScene("Level");
    Engine::SceneManager::SetActiveScene(level);
    SceneMusic* battle = Playlist({"battle"}, false, level);
    // The fade time is set after activation but before any frame runs. Two seconds then leave room
    // for the load and the 0.5 s fade.
    battle->mixDuration = 0.5f;
    runtime.RunSeconds(2);
    EXPECT_EQ(Playing(), "battle");
    // Counting the records, sounding or not, shows that the menu track has left the table and is
    // not merely silent.
    int tracks = 0;
    for (const auto& [id, record] : manager->SourceMedia()) tracks += record.IsMusic ? 1 : 0;
    EXPECT_EQ(tracks, 1);

    // ...and the next level, whose playlist holds the playing track, lets it play on.
    const int id = manager->SourceMedia().rbegin()->first;
    Engine::Scene* next = Engine::SceneManager::CreateScene("Level2");
    // Level2 is not made the active scene; activating its playlist is enough to trigger the
    // choice.
    SceneMusic* carried = Playlist({"menu", "battle"}, false, next);
    runtime.RunFrames(2);
    // The list starts with "menu", yet the playlist adopts "battle" because that is what sounds.
    // The unchanged id proves the track was not restarted, since a new play would get a new id.
    EXPECT_EQ(carried->LastClipName(), "battle");
    EXPECT_TRUE(manager->IsMusicClipPlaying(id));
}

TEST_F(SceneAudioTest, TheNextTrackIsNeverTheLastOfSeveralAndAnEmptyListWarns) {
    SceneMusic* one = Playlist({"menu"});
    runtime.RunFrames(1);
    // With a single name there is nothing else to choose, so repeating it is allowed.
    for (int i = 0; i < 3; ++i) {
        one->PlayNextTrack(false);
        EXPECT_EQ(one->LastClipName(), "menu");
    }
    SceneMusic* two = Playlist({"menu", "battle"});
    // With two names the rule forces strict alternation. A uniform pick that ignored the last
    // track would get through five comparisons only once in 32 runs.
    for (int i = 0; i < 6; ++i) {
        const std::string last = two->LastClipName();
        two->PlayNextTrack(false);
        // Before the first pick there is no last track, and comparing with an empty name would
        // prove nothing.
        if (!last.empty()) {
            EXPECT_NE(two->LastClipName(), last);
        }
    }
    SceneMusic* none = Playlist({});
    runtime.RunFrames(1);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "SceneMusic: Next music track not found"));
    EXPECT_TRUE(none->LastClipName().empty());
}

TEST_F(SceneAudioTest, ShufflingKeepsTheNamesAndLeavesShortListsAlone) {
    SceneMusic* music = Playlist({"a", "b", "c", "d", "e"});
    // Disabled, the playlist does not act on these names, which no library holds.
    music->SetEnabled(false);
    Engine::Random::SeedGlobal(7);
    music->ShuffleTracks();
    // A copy is sorted, so the list itself keeps its shuffled order for the comparison below.
    std::vector<std::string> sorted = music->musicNames;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<std::string>{"a", "b", "c", "d", "e"}));
    // The same seed gives the same order: n - 1 draws of the engine's generator.
    const std::vector<std::string> first = music->musicNames;
    // The starting order has to be restored as well as the seed: the same draws applied to an
    // already shuffled list would give another order.
    music->musicNames = {"a", "b", "c", "d", "e"};
    Engine::Random::SeedGlobal(7);
    music->ShuffleTracks();
    EXPECT_EQ(music->musicNames, first);
    // One name means n - 1 = 0 draws, so the list must come back untouched.
    music->musicNames = {"solo"};
    music->ShuffleTracks();
    EXPECT_EQ(music->musicNames, std::vector<std::string>{"solo"});
}

TEST_F(SceneAudioTest, ALoopingPlaylistMovesOnWhenItsTrackIsStopped) {
    SceneMusic* music = Playlist({"menu", "battle"}, true);
    runtime.RunFrames(2);
    // Either track may come first, so the test reads the choice back instead of assuming it.
    const std::string first = music->LastClipName();
    ASSERT_EQ(Playing(), first);
    manager->StopPlayMusic(0);
    // Sixty frames are enough for the playlist to notice the silence and start the other track. It
    // must move on just once, as a second move would bring the first name back.
    runtime.RunSeconds(1.2f);
    EXPECT_NE(music->LastClipName(), first);
    // The last name only tells what was chosen; this check shows that it is also heard.
    EXPECT_EQ(Playing(), music->LastClipName());
}

TEST_F(SceneAudioTest, ASoundPointPlaysWhileEnabledAndAnEarlyDisableCancelsItsLoad) {
    auto* object = Engine::SceneObject::Create("Point");
    object->SetActive(false);
    auto* point = object->AddComponent<SoundPoint>();
    point->sound = Engine::AssetReference("Audio/hum");
    // The position is set before activation because the play starts there, and it lies off the
    // origin so that the check on the source's position means something.
    object->GetTransform().SetPosition({1, 2, 3});
    object->SetActive(true);
    const int id = point->AudioId();
    ASSERT_GT(id, 0);
    object->SetActive(false);  // the clip is still loading
    // These frames would deliver the clip. Neither a sound nor a table record may appear for the
    // id given up above.
    runtime.RunFrames(2);
    EXPECT_FALSE(manager->IsAudioClipPlaying(id));
    EXPECT_FALSE(manager->SourceMedia().contains(id));

    object->SetActive(true);
    runtime.RunFrames(2);
    // The id is read again because enabling the point a second time starts a new playback.
    ASSERT_TRUE(manager->IsAudioClipPlaying(point->AudioId()));
    Engine::AudioSource* source = manager->AudioSourceByID(point->AudioId());
    EXPECT_TRUE(source->Loop());
    EXPECT_FLOAT_EQ(source->SpatialBlend(), 1.0f);
    // The test sets no distances, so 2 and 6 are the component's own starting values.
    EXPECT_FLOAT_EQ(source->MinDistance(), 2.0f);
    EXPECT_FLOAT_EQ(source->MaxDistance(), 6.0f);
    EXPECT_EQ(source->GetTransform().Position(), Engine::Vector3(1, 2, 3));
}

TEST_F(SceneAudioTest, TheControlsShowTheManagersValuesAndSetItsSwitches) {
    manager->SetMusicVolume(0.4f);
    manager->SetSoundEnabled(false);
    auto* object = Engine::SceneObject::Create("Controls");
    object->SetActive(false);
    auto* toggle = object->AddComponent<Engine::UIToggle>();
    auto* slider = object->AddComponent<Engine::UISlider>();
    int toggled = 0, slid = 0;
    // Counting starts before activation, so an event sent while the control first shows its values
    // would be caught.
    toggle->ValueChanged.Subscribe([&](bool) { ++toggled; });
    slider->ValueChanged.Subscribe([&](float) { ++slid; });
    // The control is added after the toggle and the slider, so both exist when it becomes active.
    object->AddComponent<MusicControl>();
    object->SetActive(true);
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_FLOAT_EQ(slider->Value(), 0.4f);
    EXPECT_EQ(toggled + slid, 0);  // shown without sending a change

    toggle->SetIsOn(false);
    EXPECT_FALSE(manager->MusicEnabled());
    EXPECT_TRUE(assets.prefs.HasKey(SoundManager::MUSIC_ENABLED_KEY));
    float db = 0;
    // No frame has run since the toggle changed: switching music off reaches the mixer at once, as
    // the -80 dB off level.
    manager->GetAudioMixer()->GetFloat(SoundManager::MUSIC_VOLUME_EXPOSED_NAME, db);
    EXPECT_FLOAT_EQ(db, -80.0f);
    slider->SetValue(0.9f);
    EXPECT_FLOAT_EQ(manager->MusicVolume(), 0.9f);

    // This object has no slider, so the control has to work with a toggle alone.
    auto* soundObject = Engine::SceneObject::Create("SoundControls");
    soundObject->SetActive(false);
    auto* soundToggle = soundObject->AddComponent<Engine::UIToggle>();
    soundObject->AddComponent<SoundControl>();
    soundObject->SetActive(true);
    EXPECT_FALSE(soundToggle->IsOn());
    soundToggle->SetIsOn(true);
    EXPECT_TRUE(manager->SoundEnabled());
}
