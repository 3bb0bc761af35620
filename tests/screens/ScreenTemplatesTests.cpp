/*
 * Boots the whole start scene through ScreenFixture and then inspects the result without playing
 * any screen. The first test reads the log captured during that boot, and the second walks from
 * the menu to a controller, to its view, and to the parts the view refers to. Nothing is tapped
 * and no further frames are run, so what is checked is the state the boot left behind. A template
 * that loses a child or a field shows up here instead of in a screen's own behaviour test.
 */
#include <gtest/gtest.h>

#include <string>

#include "screens/battle_complete/BattleCompleteController.h"
#include "screens/debriefing/DebriefingController.h"
#include "screens/flying_coins/FlyingCoinsController.h"
#include "screens/game_over/GameOverController.h"
#include "screens/leveling/LevelingController.h"
#include "screens/lobby/LobbyController.h"
#include "screens/matchmaking/MatchMakingController.h"
#include "screens/settings/SettingsController.h"
#include "screens/touch_stick/TouchStickController.h"
#include "tests/screens/ScreenFixture.h"
#include "utilities/UtilitiesTypes.h"

using namespace Scorvale::Screens;

namespace {

class ScreenTemplates : public ScreenTests::ScreenFixture {
protected:
    // SetUp calls this after registering the engine, template and screen types and before it makes
    // the start-up object, so the utilities types are already known when the controllers are
    // created.
    void BeforeBoot() override { Scorvale::Utilities::RegisterUtilitiesTypes(); }
};

TEST_F(ScreenTemplates, EveryScreenIsCreatedAtStartUp) {
    // The boot is over by now; capture is a fixture member and so was listening before SetUp
    // began. The name is wrapped in std::string because two character pointers cannot be joined
    // with a plus.
    for (const char* name : {"FlyingCoinsController", "LobbyController", "DebriefingController", "GameOverController",
                             "TouchStickController", "SettingsController", "LevelingController",
                             "BattleCompleteController", "MatchMakingController"})
        EXPECT_FALSE(capture.Contains(Engine::LogLevel::Warning, std::string(name) + " is not available")) << name;
}

// Every child and field the screens' code looks up is there in the shipped templates.
TEST_F(ScreenTemplates, EveryViewHasEveryPartItsCodeLooksUp) {
    auto* settings = menu->GetController<SettingsController>()->View();
    // A null view ends the test here, since the lines below dereference it. The part checks use
    // EXPECT instead, so one missing part does not hide the results for the next screens.
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(settings->top && settings->popup && settings->background && settings->lblVersion && settings->btnClose &&
                settings->btnRateUs && settings->toggleSounds && settings->toggleVibro);
    // Get() turns the reference fields into plain pointers, which lets both toggles share one
    // loop.
    for (SettingsToggle* toggle : {settings->toggleSounds.Get(), settings->toggleVibro.Get()}) {
        EXPECT_TRUE(toggle->sprBackground && toggle->sprIcon && toggle->sprToggle && toggle->Trigger());
        EXPECT_EQ(toggle->states.size(), 2u);
    }
    auto* lobby = menu->GetController<LobbyController>()->View();
    ASSERT_NE(lobby, nullptr);
    EXPECT_TRUE(lobby->top && lobby->bottom && lobby->lblLevel && lobby->btnSettings);
    auto* gameOver = menu->GetController<GameOverController>()->View();
    ASSERT_NE(gameOver, nullptr);
    EXPECT_TRUE(gameOver->top && gameOver->popup && gameOver->background && gameOver->lblLevel && gameOver->btnRestart &&
                gameOver->btnSkip);
    auto* reward = menu->GetController<DebriefingController>()->View();
    ASSERT_NE(reward, nullptr);
    EXPECT_TRUE(reward->top && reward->popup && reward->background && reward->roller && reward->coins &&
                reward->lblReward && reward->lblLevel && reward->btnClaim && reward->btnNoThanks);
    EXPECT_TRUE(reward->roller->pivot && reward->roller->lblValue);
    // The roller's factors and curve keys are lists, not references, so they are checked for
    // content: an empty list would still be a valid object.
    EXPECT_FALSE(reward->roller->factors.empty());
    EXPECT_FALSE(reward->roller->curve.keys.empty());
    auto* coins = menu->GetController<FlyingCoinsController>()->View();
    ASSERT_NE(coins, nullptr);
    ASSERT_FALSE(coins->coins.empty());
    EXPECT_TRUE(coins->coinsContainerRef);
    auto* stick = menu->GetController<TouchStickController>()->View();
    ASSERT_NE(stick, nullptr);
    EXPECT_TRUE(stick->container && stick->sprStick && stick->sprBackground);
    // A stick radius of zero or less fails too, although every reference above it could be set.
    EXPECT_GT(stick->radius, 0);
    auto* matchmaking = menu->GetController<MatchMakingController>()->View();
    ASSERT_NE(matchmaking, nullptr);
    EXPECT_TRUE(matchmaking->animatedText && matchmaking->button && matchmaking->buttonText &&
                matchmaking->matchmakingText && matchmaking->matchmakingCompleteText && matchmaking->leagueIcon &&
                matchmaking->rankText);
    auto* complete = menu->GetController<BattleCompleteController>()->View();
    ASSERT_NE(complete, nullptr);
    EXPECT_TRUE(complete->btnOk && complete->btnOkText && complete->btnCancel && complete->skinImage &&
                complete->skinImageBack && complete->skinProgressText && complete->comeBackText && complete->rankImage &&
                complete->rankText && complete->rank2Text && complete->newRankEffect && complete->betterText);
    auto* leveling = menu->GetController<LevelingController>()->View();
    ASSERT_NE(leveling, nullptr);
    EXPECT_TRUE(leveling->btnFight && leveling->btnUpgradePunch && leveling->btnUpgradeKick && leveling->btnUpgradeHealth &&
                leveling->leagueIcon && leveling->rankText && leveling->tutorialHand && leveling->tutorialText);
    // The three upgrade offers share one type, so each must bring its own price, value, button and
    // money parts.
    for (UpgradeButton* offer : {leveling->btnUpgradeHealth.Get(), leveling->btnUpgradeKick.Get(), leveling->btnUpgradePunch.Get()})
        EXPECT_TRUE(offer->priceText && offer->valueText && offer->button && offer->money);
}

}  // namespace
