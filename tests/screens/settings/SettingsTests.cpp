/*
 * Checks the settings popup: its switches, what they save and announce, and where control goes
 * when it closes. The fixture starts from a default save, counts change events and offers Open,
 * which shows the popup and waits for it to appear. Flips are checked in the save as well as on
 * the switch, and the closing tests follow the opener's callback through Close and through the
 * rating popup.
 */
#include <gtest/gtest.h>

#include "audio/SoundManager.h"
#include "framework/core/HoxEngine.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/Time.h"
#include "screens/settings/SettingsController.h"
#include "template/SaveBoxLoader.h"
#include "tests/screens/ScreenFixture.h"

using Scorvale::Screens::ScreensHooks;
using Scorvale::Screens::SettingsController;
using Scorvale::Screens::SettingsView;

namespace {

class Settings : public ScreenTests::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        // A default save has sounds and vibration switched on, so the first flip of either one
        // turns it off.
        Kestrune::SaveBoxLoader::Write(Kestrune::SaveBox{});
        settings = menu->GetController<SettingsController>();
        ASSERT_NE(settings, nullptr);
        view = settings->View();
        ASSERT_NE(view, nullptr);
        settings->EventSettingsChanged.Subscribe([this] { ++changes; });
    }
    void TearDown() override {
        // The time scale is global and one test sets it to 3, so it is put back for the tests that
        // follow.
        Engine::Time::SetTimeScale(1);
        ScreenFixture::TearDown();
    }
    void Open() {
        settings->Show();
        Seconds(0.8f);
    }

    SettingsController* settings = nullptr;
    SettingsView* view = nullptr;
    int changes = 0;
};

TEST_F(Settings, ItIsBuiltHiddenStretchedOverTheRoot) {
    EXPECT_FALSE(view->GetSceneObject().ActiveSelf());
    // The popup is 20 units taller than the root's active height.
    EXPECT_EQ(view->Widget()->Height(), static_cast<int>(root->ActiveHeight()) + 20);
}

TEST_F(Settings, OpeningShowsTheSavedSwitchesAndTheVersionLine) {
    Kestrune::SaveBox saved;
    saved.enableVibro = false;
    // The save is written after the view was built, so the switch shows off only if the values are
    // read on opening.
    Kestrune::SaveBoxLoader::Write(saved);
    Open();
    EXPECT_TRUE(view->toggleSounds->Value());
    EXPECT_FALSE(view->toggleVibro->Value());
    EXPECT_EQ(view->lblVersion->Text(), "Ver 1.0.0 (build 1)");
}

TEST_F(Settings, AFlipIsSavedAndAnnouncedEachTimeAndEndsWhereItBegan) {
    Open();
    ASSERT_TRUE(Tap(view->toggleSounds->Trigger()));
    EXPECT_FALSE(Kestrune::SaveBoxLoader::Load().enableSounds);
    EXPECT_FALSE(view->toggleSounds->Value());
    // The event count rises by one for each flip: sounds off, sounds on again, then vibration off.
    EXPECT_EQ(changes, 1);
    ASSERT_TRUE(Tap(view->toggleSounds->Trigger()));
    EXPECT_TRUE(Kestrune::SaveBoxLoader::Load().enableSounds);
    EXPECT_EQ(changes, 2);
    ASSERT_TRUE(Tap(view->toggleVibro->Trigger()));
    EXPECT_FALSE(Kestrune::SaveBoxLoader::Load().enableVibro);
    EXPECT_EQ(changes, 3);
}

TEST_F(Settings, AFlipKeepsWhatOthersSavedWhileThePopupWasOpen) {
    Open();
    Kestrune::SaveBox moved = Kestrune::SaveBoxLoader::Load();
    moved.levelIndex = 4;
    moved.displayLevelIndex = 5;
    // Other fields change in the save while the popup is open; a flip that wrote back a copy taken
    // at opening would undo levels 4 and 5.
    Kestrune::SaveBoxLoader::Write(moved);
    ASSERT_TRUE(Tap(view->toggleVibro->Trigger()));
    const Kestrune::SaveBox now = Kestrune::SaveBoxLoader::Load();
    EXPECT_EQ(now.levelIndex, 4);
    EXPECT_EQ(now.displayLevelIndex, 5);
    EXPECT_FALSE(now.enableVibro);
}

TEST_F(Settings, TheSoundManagerHearsTheSwitch) {
    Engine::SceneObject* object = Engine::SceneObject::Create("SoundManager");
    auto* sounds = object->AddComponent<Ruvo::SoundManager>();
    // The sound manager gets a few frames to start before its mixer is read.
    Frames(3);
    float db = 0;
    ASSERT_TRUE(sounds->GetAudioMixer()->GetFloat("SoundVolume", db));
    EXPECT_GT(db, -80.0f);
    Open();
    ASSERT_TRUE(Tap(view->toggleSounds->Trigger()));
    // One frame is enough for the manager to follow the switch and drop the volume to -80 dB, the
    // value checked as silence.
    Frames(1);
    EXPECT_FALSE(sounds->SoundEnabled());
    ASSERT_TRUE(sounds->GetAudioMixer()->GetFloat("SoundVolume", db));
    EXPECT_FLOAT_EQ(db, -80.0f);
}

TEST_F(Settings, CloseHandsOverOnceAQuarterSecondLaterAndAnExtraPressIsNotHeard) {
    int next = 0;
    settings->OnNext([&] { ++next; });
    Open();
    ASSERT_TRUE(Tap(view->btnClose.Get()));
    // The result is left unchecked, since this press may find nothing to hit; what counts is that
    // next stays at 1.
    Tap(view->btnClose.Get());
    Seconds(0.3f);
    EXPECT_EQ(next, 1);
    Seconds(1);
    EXPECT_FALSE(view->GetSceneObject().ActiveSelf());
    EXPECT_EQ(next, 1);
}

TEST_F(Settings, RateUsHandsOverAndItsCloseReopensTheSettingsKeepingTheOpenersCallback) {
    std::function<void()> rateUsClose;
    // Takes the place of the rating popup: it keeps the close callback for the test to run later,
    // and returns true to say that it opened.
    ScreensHooks::openRateUs = [&](std::function<void()> onClose) {
        rateUsClose = std::move(onClose);
        return true;
    };
    int next = 0;
    settings->OnNext([&] { ++next; });
    Open();
    ASSERT_TRUE(Tap(view->btnRateUs.Get()));
    Seconds(1);
    EXPECT_FALSE(view->GetSceneObject().ActiveSelf());
    ASSERT_TRUE(rateUsClose);
    // Running the kept callback plays the part of the rating popup closing, which must bring the
    // settings back.
    rateUsClose();
    Seconds(0.8f);
    EXPECT_TRUE(view->GetSceneObject().ActiveSelf());
    // The trip to the rating popup must not use up the opener's callback; it runs only after
    // Close.
    EXPECT_EQ(next, 0);
    ASSERT_TRUE(Tap(view->btnClose.Get()));
    Seconds(0.3f);
    EXPECT_EQ(next, 1);
}

TEST_F(Settings, ItOpensAtItsOwnPaceWhileTheGameIsSpedUp) {
    // Set before Show, so the whole opening runs under the faster game time; 0.75 s later alpha
    // and scale must have settled at 1.
    Engine::Time::SetTimeScale(3);
    settings->Show();
    Seconds(0.75f);
    EXPECT_NEAR(view->popup->Alpha(), 1, 1e-4f);
    EXPECT_NEAR(view->popup->GetTransform().LocalScale().x, 1, 1e-4f);
}

}  // namespace
