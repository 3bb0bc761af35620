/*
 * Drives the game over popup through the shared screen fixture, from opening to a press of Restart
 * or Skip. A known save is written before the controller is fetched, and the static hooks stand in
 * for analytics, level statistics and the cover, so the tests can read back what the popup
 * reports, runs and saves.
 */
#include <gtest/gtest.h>

#include "screens/game_over/GameOverController.h"
#include "template/SaveBoxLoader.h"
#include "tests/screens/ScreenFixture.h"

using Scorvale::Screens::GameOverController;
using Scorvale::Screens::ScreensHooks;

namespace {

class GameOver : public ScreenTests::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        Kestrune::SaveBox saved;
        // The two numbers differ on purpose in the checks: "level 2" on the label can come from
        // displayLevelIndex but not from levelIndex.
        saved.levelIndex = 1;
        saved.displayLevelIndex = 2;
        Kestrune::SaveBoxLoader::Write(saved);
        gameOver = menu->GetController<GameOverController>();
        ASSERT_NE(gameOver, nullptr);
        ASSERT_NE(gameOver->View(), nullptr);
    }
    void Open() {
        gameOver->OnRestart([this] { ++restarts; }).Show();
        Seconds(1);
    }
    GameOverController* gameOver = nullptr;
    int restarts = 0;
};

TEST_F(GameOver, ItShowsTheLevelAndBothButtonsAndReportsTheFailure) {
    std::string tracked;
    ScreensHooks::track = [&](const std::string& id, const auto& pairs) {
        tracked = id;
        // Pairs are joined in the order they arrive, so the final comparison checks their order as
        // well as their values.
        for (const auto& [k, v] : pairs) tracked += " " + k + "=" + v;
    };
    ScreensHooks::levelStats = [] { return Scorvale::Screens::LevelStatsView{7, 12}; };
    Open();
    EXPECT_EQ(gameOver->View()->lblLevel->Text(), "level 2");
    EXPECT_TRUE(gameOver->View()->btnRestart->GetSceneObject().ActiveSelf());
    EXPECT_NEAR(gameOver->View()->btnSkip->Alpha(), 1, 1e-4f);
    EXPECT_EQ(tracked, "LevelFailed level=2 turns_count=7 blocks_destroyed=12");
}

TEST_F(GameOver, RestartRunsTheStoredActionOnceAndASecondPressDoesNothing) {
    Open();
    ASSERT_TRUE(Tap(gameOver->View()->btnRestart.Get()));
    Tap(gameOver->View()->btnRestart.Get());
    Seconds(1);
    EXPECT_EQ(restarts, 1);
    EXPECT_FALSE(gameOver->View()->GetSceneObject().ActiveSelf());
    EXPECT_EQ(Kestrune::SaveBoxLoader::Load().levelIndex, 1);
}

TEST_F(GameOver, SkipMovesTheSavedLevelOnOnceBehindTheCoverWithoutRestarting) {
    int covers = 0;
    // The continuation is counted but dropped, so the save must move from 1 to 2 and from 2 to 3
    // without help from it.
    ScreensHooks::coverThen = [&](std::function<void()>) { ++covers; };
    Open();
    ASSERT_TRUE(Tap(gameOver->View()->btnSkip.Get()));
    Tap(gameOver->View()->btnSkip.Get());
    Seconds(0.3f);
    EXPECT_EQ(covers, 1);
    EXPECT_EQ(restarts, 0);
    const Kestrune::SaveBox saved = Kestrune::SaveBoxLoader::Load();
    EXPECT_EQ(saved.levelIndex, 2);
    EXPECT_EQ(saved.displayLevelIndex, 3);
}

}  // namespace
