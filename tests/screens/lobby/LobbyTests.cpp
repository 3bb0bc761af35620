/*
 * Checks that the lobby waits for a touch, starts the level UI once, and can be armed again after
 * a visit to the settings. The fixture writes a save with display level 3 and replaces the HUD and
 * tracking hooks with recorders that write to one log. A test then shows the lobby, taps the
 * screen and compares the log, so the order of the hook calls is checked as well as their content.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens/lobby/LobbyController.h"
#include "screens/settings/SettingsController.h"
#include "template/SaveBoxLoader.h"
#include "tests/screens/ScreenFixture.h"

using Scorvale::Screens::LobbyController;
using Scorvale::Screens::ScreensHooks;
using Scorvale::Screens::SettingsController;

namespace {

class Lobby : public ScreenTests::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        Kestrune::SaveBox saved;
        saved.displayLevelIndex = 3;
        Kestrune::SaveBoxLoader::Write(saved);
        lobby = menu->GetController<LobbyController>();
        ASSERT_NE(lobby, nullptr);
        ASSERT_NE(lobby->View(), nullptr);
        // The hooks are static and these lambdas capture the fixture, so they may be called only
        // while it is alive.
        ScreensHooks::hud.setLevels = [this](int current, int next) { log.push_back("levels " + std::to_string(current) + " " + std::to_string(next)); };
        ScreensHooks::hud.show = [this] { log.push_back("hud"); };
        ScreensHooks::hud.showCashBar = [this](bool on) { log.push_back(on ? "cash on" : "cash off"); };
        ScreensHooks::hud.showSettingsButton = [this](bool on) { log.push_back(on ? "settings on" : "settings off"); };
        // Only the first pair is recorded, so an event sent here needs at least one.
        ScreensHooks::track = [this](const std::string& id, const auto& pairs) {
            log.push_back(id + " " + pairs.at(0).first + "=" + pairs.at(0).second);
        };
    }
    LobbyController* lobby = nullptr;
    std::vector<std::string> log;
};

TEST_F(Lobby, ItWaitsForATouchAnywhereAndStartsTheLevelUIOnce) {
    EXPECT_FALSE(lobby->isVisible());
    lobby->Show();
    Seconds(0.6f);
    EXPECT_TRUE(lobby->isVisible());
    EXPECT_EQ(lobby->View()->lblLevel->Text(), "Level 3");
    Seconds(5);
    EXPECT_TRUE(log.empty()) << "nothing happens until the player touches the screen";
    TapScreen({40, 300});
    // Display level 3 gives the pair 3 and 4, and the level start is tracked before the HUD
    // appears.
    EXPECT_EQ(log, (std::vector<std::string>{"levels 3 4", "LevelStart level=3", "hud", "cash on", "settings on"}));
    Seconds(0.3f);
    EXPECT_TRUE(lobby->isVisible()) << "still visible while it fades out";
    Seconds(0.3f);
    EXPECT_FALSE(lobby->isVisible());
    TapScreen({40, 300});
    // A touch after the fade adds nothing: the five entries of the first start remain.
    EXPECT_EQ(log.size(), 5u);
}

TEST_F(Lobby, SettingsFromTheLobbyComeBackToItArmedAgain) {
    lobby->Show();
    Seconds(0.6f);
    ASSERT_TRUE(Tap(lobby->View()->btnSettings.Get()));
    EXPECT_TRUE(log.empty()) << "the settings button does not start the level";
    Seconds(1);
    EXPECT_FALSE(lobby->isVisible());
    auto* settings = menu->GetController<SettingsController>();
    ASSERT_TRUE(settings->View()->GetSceneObject().ActiveSelf());
    TapScreen({20, 20});  // on the dimmer: nothing starts
    EXPECT_TRUE(log.empty());
    // The save changes while the settings cover the lobby, so the label can read Level 4 only if
    // the lobby reads the save again on its return.
    Kestrune::SaveBox saved = Kestrune::SaveBoxLoader::Load();
    saved.displayLevelIndex = 4;
    Kestrune::SaveBoxLoader::Write(saved);
    ASSERT_TRUE(Tap(settings->View()->btnClose.Get()));
    Seconds(0.6f);
    EXPECT_TRUE(lobby->isVisible());
    EXPECT_EQ(lobby->View()->lblLevel->Text(), "Level 4");
    TapScreen({40, 300});
    EXPECT_EQ(log.front(), "levels 4 5");
    // Five entries mean one start, although the lobby was shown twice; a touch armed twice would
    // give ten.
    EXPECT_EQ(log.size(), 5u);
}

}  // namespace
