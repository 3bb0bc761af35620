/*
 * Drives the leveling screen through the controller that the menu built and checks prices, rank
 * text, button colours, reported presses and the tutorial. The fixture gives the health offer's
 * money a value of 100 and turns the four controller events into words in one log, so a test can
 * compare both which presses were reported and in what order. Upgrade data is set on the
 * controller, while the results are read from the view.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/canvas/UIImage.h"
#include "screens/leveling/LevelingController.h"
#include "tests/screens/ScreenFixture.h"
#include "utilities/UtilitiesTypes.h"

using Scorvale::Screens::LevelingController;
using Scorvale::Screens::LevelingView;

namespace {

class Leveling : public ScreenTests::ScreenFixture {
protected:
    void BeforeBoot() override { Scorvale::Utilities::RegisterUtilitiesTypes(); }
    void SetUp() override {
        ScreenFixture::SetUp();
        leveling = menu->GetController<LevelingController>();
        ASSERT_NE(leveling, nullptr);
        view = leveling->View();
        ASSERT_NE(view, nullptr);
        // The handle is tested first because the next line writes through it.
        ASSERT_TRUE(view->btnUpgradeHealth->money);
        view->btnUpgradeHealth->money->SetValue(100);
        leveling->EventFight.Subscribe([this] { log.push_back("fight"); });
        leveling->EventUpgradeHealth.Subscribe([this] { log.push_back("health"); });
        leveling->EventUpgradeKick.Subscribe([this] { log.push_back("kick"); });
        leveling->EventUpgradePunch.Subscribe([this] { log.push_back("punch"); });
    }
    // Turns an offer into the scene object of its inner button, which is the form TapCanvas takes.
    Engine::SceneObject* Buy(const Engine::Handle<Scorvale::Screens::UpgradeButton>& offer) const {
        return &offer->button->GetSceneObject();
    }
    LevelingController* leveling = nullptr;
    LevelingView* view = nullptr;
    std::vector<std::string> log;
};

TEST_F(Leveling, ItOffersTheUpgradesAndReportsEachPressWhileShown) {
    EXPECT_FALSE(view->GetSceneObject().ActiveSelf());
    // A price of 0 marks an upgrade at its end: punch shows MAX and takes the unaffordable colour,
    // although the money is 100.
    leveling->SetHealthUpgradeData(40, 120).SetKickUpgradeData(60, 14).SetPunchUpgradeData(0, 22).SetLeague("league_gold", 3);
    EXPECT_EQ(view->rankText->Text(), "Rank 3");
    EXPECT_EQ(view->btnUpgradePunch->priceText->Text(), "MAX");
    auto colour = [](const Engine::Handle<Scorvale::Screens::UpgradeButton>& offer) {
        return offer->button->GetComponent<Engine::UIImage>()->GetColor();
    };
    EXPECT_EQ(colour(view->btnUpgradePunch), Scorvale::Screens::UpgradeButton::UNAFFORDABLE_COLOR);
    EXPECT_NE(colour(view->btnUpgradeHealth), Scorvale::Screens::UpgradeButton::UNAFFORDABLE_COLOR);
    // The price is set again after the money changes, and the colour is read after that: 10
    // against a price of 40 is unaffordable, 100 against 40 is not.
    view->btnUpgradeHealth->money->SetValue(10);
    leveling->SetHealthUpgradeData(40, 120);
    EXPECT_EQ(colour(view->btnUpgradeHealth), Scorvale::Screens::UpgradeButton::UNAFFORDABLE_COLOR);
    view->btnUpgradeHealth->money->SetValue(100);
    leveling->SetHealthUpgradeData(40, 120);
    EXPECT_NE(colour(view->btnUpgradeHealth), Scorvale::Screens::UpgradeButton::UNAFFORDABLE_COLOR);
    leveling->Show();
    // The second Show must not double the reports: the log below holds one entry for each accepted
    // press.
    leveling->Show();
    Seconds(0.6f);
    ASSERT_TRUE(TapCanvas(Buy(view->btnUpgradeHealth)));
    ASSERT_TRUE(TapCanvas(Buy(view->btnUpgradeKick)));
    // TapCanvas returns true here too, so its result does not prove a press was reported; the log
    // does.
    ASSERT_TRUE(TapCanvas(Buy(view->btnUpgradePunch)));  // at its end: not pressable
    ASSERT_TRUE(TapCanvas(&view->btnFight->GetSceneObject()));
    EXPECT_EQ(log, (std::vector<std::string>{"health", "kick", "fight"}));
    leveling->Hide(true);
    EXPECT_FALSE(view->GetSceneObject().ActiveSelf());
    // Hiding a hidden screen again must leave it off.
    leveling->Hide(true);
    EXPECT_FALSE(view->Active());
}

TEST_F(Leveling, TheTutorialLetsOnlyTheHealthUpgradeBePressedThenShowsFight) {
    leveling->SetHealthUpgradeData(40, 120).SetKickUpgradeData(60, 14).SetPunchUpgradeData(60, 22);
    leveling->Show();
    leveling->ShowTutorial();
    Seconds(1.2f);
    EXPECT_TRUE(view->tutorialHand->ActiveSelf());
    EXPECT_FALSE(view->btnFight->GetSceneObject().ActiveSelf());
    // The results of these two taps are left unchecked, since what matters is that neither reaches
    // the log.
    TapCanvas(Buy(view->btnUpgradeKick));
    TapCanvas(Buy(view->btnUpgradePunch));
    EXPECT_TRUE(log.empty());
    ASSERT_TRUE(TapCanvas(Buy(view->btnUpgradeHealth)));
    EXPECT_EQ(log, (std::vector<std::string>{"health"}));
    // Fight comes back as soon as health is pressed, while the hand and the text still need time
    // to shrink to zero scale.
    EXPECT_TRUE(view->btnFight->GetSceneObject().ActiveSelf());
    Seconds(0.65f);
    EXPECT_NEAR(view->tutorialHand->GetTransform().LocalScale().x, 0, 1e-3f);
    EXPECT_NEAR(view->tutorialText->GetTransform().LocalScale().x, 0, 1e-3f);
}

}  // namespace
