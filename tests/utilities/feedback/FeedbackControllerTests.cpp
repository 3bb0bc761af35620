/*
 * Plays feedbacks made of a pooled effect, a sound, a haptic pulse and a camera shake, and checks
 * each channel where it leaves a trace: active children of the pool container, recorded pulses,
 * the shake state and the returned token. The fixture builds the services, registers the pooler
 * and sound manager in the injector and then creates the controller, which takes them in its first
 * frame. The last test loads a level scene, whose own pool list feeds the effect.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "audio/AudioLibrary.h"
#include "audio/AudioTypes.h"
#include "audio/SoundManager.h"
#include "framework/camera/CameraShakeTypes.h"
#include "framework/camera/HoxCameraShake.h"
#include "framework/camera/HoxCameraShakePreset.h"
#include "framework/inject/HoxInject.h"
#include "framework/inject/HoxInjectContainer.h"
#include "platform/render/Camera.h"
#include "platform/text/CaptureSink.h"
#include "platform/audio/Haptics.h"
#include "platform/content/PrefsStore.h"
#include "platform/content/Prefs.h"
#include "platform/render/RenderTypes.h"
#include "platform/content/Resources.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "template/LevelManager.h"
#include "template/LevelTypes.h"
#include "template/SaveBox.h"
#include "template/SaveBoxLoader.h"
#include "utilities/pools/AsyncPooler.h"
#include "utilities/feedback/Feedback.h"
#include "utilities/feedback/FeedbackController.h"
#include "utilities/feedback/SimpleHaptic.h"
#include "utilities/pools/UtilitiesTypesPools.h"

using namespace Scorvale::Utilities;
using Engine::HapticPattern;
using Engine::LogLevel;
using Engine::Vector3;

namespace {

// Turns every channel on. The names have to match what the fixture offers: the effect a pool item,
// the shake a preset on the camera.
Feedback AllChannels() {
    Feedback f;
    f.useParticle = true;
    f.effectName = "ball_destroy";
    f.offset = {0, 1, 0};
    f.useSound = true;
    f.soundName = "hit";
    f.useHaptic = true;
    f.vibrateType = VibrateType::Heavy;
    f.shakeCamera = true;
    f.shakePresetName = "MiddleShakePreset";
    return f;
}

// The start scene's services over the game's real assets: a pooler with the game's pool list, a
// sound manager with the game's sound library, a main camera that shakes, and the feedback
// controller, all registered in the injector. Preferences live in memory.
class FeedbackPlay : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Prefs::SetCurrent(&prefs);
        // The haptics record is global, so pulses from earlier tests are cleared before anything
        // is counted.
        Engine::Haptics::SetEnabled(true);
        Engine::Haptics::ClearRecorded();
        Engine::Resources::SetRoot(SCORVALE_ASSETS_DIR);
        Engine::Resources::InstallSceneBuilder();
        // The types are registered before the first asset is loaded and before a level scene is
        // built from them.
        Engine::RegisterRenderTypes();
        Hoxmire::RegisterFrameworkTypesShake();
        Kestrune::RegisterTemplateTypesLevels();
        Ruvo::RegisterAudioTypes();
        RegisterUtilitiesTypesPools();

        start = Engine::SceneManager::CreateScene("Start");
        Engine::SceneManager::SetActiveScene(start);
        container = std::make_shared<Hoxmire::HoxInjectContainer>();
        // The injector is set before the controller exists, because the controller looks its
        // services up there.
        Hoxmire::HoxInject::SetInjector(container);

        pooler = Engine::SceneObject::Create("Pooler")->AddComponent<AsyncPooler>();
        container->RegisterSingleton<AsyncPooler>(pooler);
        Engine::SceneObject* audio = Engine::SceneObject::Create("Audio");
        // The object stays inactive until the library has been added, so the sound manager becomes
        // active with its list filled.
        audio->SetActive(false);
        sound = audio->AddComponent<Ruvo::SoundManager>();
        sound->audioLibraries.push_back(Engine::Resources::Load<Ruvo::AudioLibrary>("Audio/Libraries/SoundLibrary"));
        audio->SetActive(true);
        container->RegisterSingleton<Ruvo::SoundManager>(sound);

        Engine::SceneObject* cam = Engine::SceneObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->AddComponent<Engine::Camera>();
        shake = cam->AddComponent<Hoxmire::HoxCameraShake>();
        shake->presets.push_back(Engine::Resources::Load<Hoxmire::HoxCameraShakePreset>("Data/MiddleShakePreset"));

        // Created last, when the pooler and the sound manager are already registered.
        controller = Engine::SceneObject::Create("Feedback")->AddComponent<FeedbackController>();
        runtime.RunFrames(1);  // its start step takes the services
    }
    void TearDown() override {
        // The container refers to components of this runtime, so the global injector lets go of it
        // before the runtime is destroyed.
        Hoxmire::HoxInject::SetInjector(nullptr);
        Engine::Haptics::ClearRecorded();
        Engine::Resources::SetRoot("assets");
        Engine::Prefs::SetCurrent(nullptr);
    }
    // Registers a pool with one effect made in advance; two frames give it time to be created. The
    // ASSERT leaves only this helper, not the test that calls it.
    void AddScenePool() {
        pooler->AddToPool("ScenePool", {Item("ball_destroy", "Pool/ball_destroy", 1)});
        runtime.RunFrames(2);
        ASSERT_NE(pooler->FindGroup("ScenePool"), nullptr);
    }
    // The key is the asset's resource path and the name is what a feedback asks for; size is how
    // many objects are made in advance.
    static PoolWeightSettings Item(const std::string& name, const std::string& key, int size) {
        PoolWeightSettings s;
        s.name = name;
        s.poolObjectRef = Engine::AssetReference(key);
        s.initialSize = size;
        return s;
    }
    // Objects waiting in the pool sit under the same container but are inactive, so only the
    // active children are effects in play.
    int ActiveEffects() const {
        int n = 0;
        Engine::Transform* c = pooler->PoolContainer();
        for (int i = 0; i < c->ChildCount(); ++i) n += c->GetChild(i)->GetSceneObject().ActiveSelf() ? 1 : 0;
        return n;
    }

    // Members are destroyed in reverse order, so the log and the preferences outlive the runtime.
    // The raw pointers below refer to objects in its scenes and are not owned here.
    Engine::CaptureSink log;
    Engine::PrefsStore prefs;
    Engine::Runtime runtime;
    Engine::Scene* start = nullptr;
    std::shared_ptr<Hoxmire::HoxInjectContainer> container;
    AsyncPooler* pooler = nullptr;
    Ruvo::SoundManager* sound = nullptr;
    Hoxmire::HoxCameraShake* shake = nullptr;
    FeedbackController* controller = nullptr;
};

TEST_F(FeedbackPlay, AllChannelsPlay) {
    AddScenePool();
    ASSERT_TRUE(controller->IsInitialized());
    controller->PlayAllFeedbacks(AllChannels(), Vector3{2, 0, 0});
    // No frame has run since the call: with an object ready in the pool, the effect appears at
    // once.
    EXPECT_EQ(ActiveEffects(), 1);
    // Heavy maps to the Success pattern, and comparing the whole list also rules out a second
    // pulse.
    EXPECT_EQ(Engine::Haptics::Recorded(), std::vector<HapticPattern>{HapticPattern::Success});
    EXPECT_TRUE(shake->IsShaking());
}

TEST_F(FeedbackPlay, WithoutParticleNeverSpawnsAndAllOffPlaysNothing) {
    AddScenePool();
    // The feedback has its particle switched on, so it is the mask that keeps the effect from
    // spawning.
    controller->PlayFeedbacks(AllChannels(), FeedbackTypes::AllWithoutParticle, Vector3{});
    runtime.RunFrames(1);
    EXPECT_EQ(ActiveEffects(), 0);
    EXPECT_EQ(Engine::Haptics::Recorded().size(), 1u);

    // The first call left a shake and a pulse behind; both are cleared so that the next checks see
    // only the second call.
    shake->CancelShake();
    Engine::Haptics::ClearRecorded();
    // A default Feedback has every channel off, so even the call for all channels plays nothing.
    controller->PlayAllFeedbacks(Feedback{}, Vector3{});
    runtime.RunFrames(1);
    EXPECT_EQ(ActiveEffects(), 0);
    EXPECT_TRUE(Engine::Haptics::Recorded().empty());
    EXPECT_FALSE(shake->IsShaking());
}

TEST_F(FeedbackPlay, TheAwaitedFormWaitsForTheEffectAndFillsTheToken) {
    // An empty item: the effect is instantiated in a later frame, the other channels wait for it.
    pooler->AddToPool("ScenePool", {Item("ball_destroy", "Pool/ball_destroy", 0)});
    Engine::Task<FeedbackToken> play = controller->PlayAllFeedbacksAsync(AllChannels(), Vector3{});
    EXPECT_FALSE(play.IsCompleted());
    // The pulse has not come yet, so the other channels start together with the effect and not
    // ahead of it.
    EXPECT_TRUE(Engine::Haptics::Recorded().empty());
    runtime.RunFrames(1);
    ASSERT_TRUE(play.IsCompleted());
    const FeedbackToken token = play.GetResult();
    EXPECT_TRUE(token.particle);
    // A sound that was started has an id above 0; a token without a sound holds 0.
    EXPECT_GT(token.audioId, 0);
    EXPECT_EQ(Engine::Haptics::Recorded().size(), 1u);
    EXPECT_TRUE(shake->IsShaking());
}

TEST_F(FeedbackPlay, AMissingPoolItemDoesNotStopTheOtherChannels) {
    Feedback f = AllChannels();
    f.effectName = "no_such_effect";
    Engine::Task<FeedbackToken> play = controller->PlayFeedbacksAsync(f, FeedbackTypes::All, Vector3{});
    runtime.RunFrames(1);
    ASSERT_TRUE(play.IsCompleted());
    // An unknown effect name is no exception: the task completes normally, the token says there
    // was no particle, and the pool writes an info line.
    ASSERT_FALSE(play.IsFaulted());
    const FeedbackToken token = play.GetResult();
    EXPECT_FALSE(token.particle);
    EXPECT_GT(token.audioId, 0);
    EXPECT_EQ(Engine::Haptics::Recorded().size(), 1u);
    EXPECT_TRUE(shake->IsShaking());
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Reference no_such_effect not found in pool"));
}

TEST_F(FeedbackPlay, WithoutTheParticleChannelTheAwaitedFormCompletesAtOnce) {
    Engine::Task<FeedbackToken> play = controller->PlayFeedbacksAsync(AllChannels(), FeedbackTypes::Haptic, Vector3{});
    // Only a particle makes the task wait, so without one it is complete on return, before a frame
    // has run.
    ASSERT_TRUE(play.IsCompleted());
    const FeedbackToken token = play.GetResult();
    EXPECT_FALSE(token.particle);
    // The sound is on in the feedback but not in the mask. A channel plays only when both ask for
    // it.
    EXPECT_EQ(token.audioId, 0);
    EXPECT_EQ(Engine::Haptics::Recorded().size(), 1u);
}

TEST_F(FeedbackPlay, TheSavedVibrationSwitchIsReadOnEveryPulse) {
    Kestrune::SaveBox box = Kestrune::SaveBoxLoader::Load();
    // Changes one field of the loaded box and writes it back, so the other saved values stay as
    // they were.
    box.enableVibro = false;
    Kestrune::SaveBoxLoader::Write(box);
    SimpleHaptic::Vibrate(VibrateType::Heavy);
    EXPECT_TRUE(Engine::Haptics::Recorded().empty());
    box.enableVibro = true;
    Kestrune::SaveBoxLoader::Write(box);
    // Nothing is set up again between the two pulses, so a switch value kept from the first one
    // would fail here.
    SimpleHaptic::Vibrate(VibrateType::Heavy);
    EXPECT_EQ(Engine::Haptics::Recorded(), std::vector<HapticPattern>{HapticPattern::Success});
}

// A vibration strength and the haptic pattern expected for it.
struct PulseCase {
    VibrateType type;
    HapticPattern pattern;
};
class HapticMapping : public ::testing::TestWithParam<PulseCase> {};

TEST_P(HapticMapping, MapsTheStrengthToAPattern) {
    EXPECT_EQ(SimpleHaptic::GetHapticType(GetParam().type), GetParam().pattern);
}

// Soft and Medium share one pattern. The value 9 is no member of the enum and stands for a number
// from stored data, which has to give no pulse.
INSTANTIATE_TEST_SUITE_P(Strengths, HapticMapping,
                         ::testing::Values(PulseCase{VibrateType::None, HapticPattern::None},
                                           PulseCase{VibrateType::Soft, HapticPattern::LightImpact},
                                           PulseCase{VibrateType::Medium, HapticPattern::LightImpact},
                                           PulseCase{VibrateType::Heavy, HapticPattern::Success},
                                           PulseCase{VibrateType::Strong, HapticPattern::Failure},
                                           PulseCase{static_cast<VibrateType>(9), HapticPattern::None}));

// ------------------------------------------------------------ the whole chain

TEST_F(FeedbackPlay, ALevelSceneLoadsAdditivelyWithItsPoolsAndAPresetPlays) {
    Engine::SceneObject* game = Engine::SceneObject::Create("Game");
    game->AddComponent<Kestrune::LevelLoader>();
    auto* levels = game->AddComponent<Kestrune::LevelManager>();
    levels->levelsPreset = std::make_shared<Kestrune::LevelsPreset>();
    // The list holds a single level, which LoadLevel(0) picks by its index.
    levels->levelsPreset->levels.push_back({"Level_Test", false});
    bool loaded = false;
    levels->OnLoaded([&] { loaded = true; });
    levels->LoadLevel(0);
    // Loading takes several frames, so the loop runs until the callback sets the flag; the bound
    // of 120 turns a load that never ends into a failure.
    for (int i = 0; i < 120 && !loaded; ++i) runtime.RunFrames(1);
    ASSERT_TRUE(loaded);
    EXPECT_NE(Engine::SceneManager::GetSceneByName("Level_Test"), nullptr);
    // The start scene is still there, so the level was added to it and the pooler and the
    // controller live on.
    EXPECT_NE(Engine::SceneManager::GetSceneByName("Start"), nullptr);

    // The level's UpdatePool registered the game's pool list, prewarmed.
    ASSERT_NE(pooler->FindGroup("ScenePool"), nullptr);
    // The queue holds the objects that are free to use: two effects and one laser were made in
    // advance.
    EXPECT_EQ(pooler->GetPoolByName("ball_destroy")->objectsQueue.size(), 2u);
    EXPECT_EQ(pooler->GetPoolByName("block_laser")->objectsQueue.size(), 1u);

    Engine::SceneObject* block = Engine::SceneObject::Create("Block");
    pooler->Spawn("block_laser", block->GetTransform(), Vector3{});
    // Spawning with a transform hangs the object under it, not under the pool container.
    EXPECT_EQ(block->GetTransform().ChildCount(), 1);
    controller->PlayAllFeedbacks(AllChannels(), Vector3{0, 0, 0});
    // One of the two effects is out playing, which leaves 2 - 1 = 1 in the queue.
    EXPECT_EQ(pooler->GetPoolByName("ball_destroy")->objectsQueue.size(), 1u);
    EXPECT_EQ(Engine::Haptics::Recorded().size(), 1u);
    EXPECT_TRUE(shake->IsShaking());

    // The effect gives itself back once its particles have played.
    runtime.RunSeconds(1.5f);
    EXPECT_EQ(pooler->GetPoolByName("ball_destroy")->objectsQueue.size(), 2u);

    levels->UnloadLevel("Level_Test");
    // Unloading is spread over frames as well, so the checks wait for it to finish.
    runtime.RunFrames(30);
    EXPECT_EQ(Engine::SceneManager::GetSceneByName("Level_Test"), nullptr);
    // The level's pool group goes away with its scene, so the pooler keeps no entries for a level
    // that is gone.
    EXPECT_EQ(pooler->FindGroup("ScenePool"), nullptr);
    // Covers the whole chain, from loading through playing to unloading.
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

}  // namespace
