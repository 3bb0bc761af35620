/*
 * Drives the battle-complete screen as a player would see it: data goes in through the
 * controller's chained setters, Show starts the animations, and frames are run until a given
 * moment before the view's texts, images and buttons are read. Taps go through the canvas hit
 * test, and the controller's three events append to one shared log, so both their number and their
 * order can be compared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/canvas/RectTransform.h"
#include "screens/battle_complete/BattleCompleteController.h"
#include "tests/screens/ScreenFixture.h"

using Scorvale::Screens::BattleCompleteController;
using Scorvale::Screens::BattleCompleteView;

namespace {

class BattleComplete : public ScreenTests::ScreenFixture {
protected:
    void SetUp() override {
        // The base boot must come first because it fills in menu.
        ScreenFixture::SetUp();
        controller = menu->GetController<BattleCompleteController>();
        ASSERT_NE(controller, nullptr);
        view = controller->View();
        ASSERT_NE(view, nullptr);
        controller->EventClose.Subscribe([this] { log.push_back("close"); });
        controller->EventOk.Subscribe([this] { log.push_back("ok"); });
        controller->EventCancel.Subscribe([this] { log.push_back("cancel"); });
    }
    // Asks for activity through the whole hierarchy, so a part under a switched-off parent counts
    // as hidden; a null part does too.
    [[nodiscard]] bool Shown(Engine::Component* c) const { return c && c->GetSceneObject().ActiveInHierarchy(); }

    BattleCompleteController* controller = nullptr;
    BattleCompleteView* view = nullptr;
    std::vector<std::string> log;
    // SetSkinData takes a pointer, with null meaning no skin left, so the name is a member that
    // lives as long as the test.
    const std::string skin = "skin_cap";
};

TEST_F(BattleComplete, PartialProgressCountsUpAndOffersOkOnly) {
    // The first number is the progress to reach and the second the one to start from: the text
    // counts from 20% up to 40%.
    controller->SetSkinData(&skin, 0.4f, 0.2f).SetRank("league_bronze", 5, "league_bronze", 4).Show();
    EXPECT_EQ(view->skinProgressText->Text(), "20%");
    Seconds(0.6f);
    EXPECT_EQ(view->skinProgressText->Text(), "40%");
    EXPECT_NEAR(view->skinImage->FillAmount(), 0.4f, 1e-4f);
    EXPECT_EQ(view->btnOkText->Text(), "Ok");
    Seconds(1.5f);
    EXPECT_FALSE(Shown(view->btnCancel.Get()));
    const std::string better = view->betterText->Text();
    EXPECT_EQ(better.rfind("You better then ", 0), 0u);
    // The prefix is 16 characters long, so the number starts at index 16, and stoi stops at the
    // first character that is not a digit. Values from 50 to 69 pass.
    const int percent = std::stoi(better.substr(16));
    EXPECT_GE(percent, 50);
    EXPECT_LT(percent, 70);
}

TEST_F(BattleComplete, ACompleteSkinOffersWearThenCancelASecondLater) {
    controller->SetSkinData(&skin, 1, 0.8f).Show();
    EXPECT_EQ(view->btnOkText->Text(), "Wear");
    EXPECT_FALSE(Shown(view->btnCancel.Get()));
    Seconds(1.05f);
    EXPECT_TRUE(Shown(view->btnCancel.Get()));
}

TEST_F(BattleComplete, NoSkinLeftShowsTheComeBackTextAndOkAlone) {
    controller->SetSkinData(nullptr, 0, 0).Show();
    EXPECT_TRUE(Shown(view->comeBackText.Get()));
    EXPECT_FALSE(Shown(view->skinImage.Get()));
    EXPECT_FALSE(Shown(view->btnCancel.Get()));
    EXPECT_EQ(view->btnOkText->Text(), "Ok");
}

TEST_F(BattleComplete, OnePressPerShowingIsPassedOn) {
    controller->SetSkinData(&skin, 1, 0.5f).Show();
    Seconds(1.2f);
    ASSERT_TRUE(TapCanvas(&view->btnOk->GetSceneObject()));
    // These two results are not asserted, because what matters is that neither tap adds to the log
    // after the first press.
    TapCanvas(&view->btnOk->GetSceneObject());
    TapCanvas(&view->btnCancel->GetSceneObject());
    EXPECT_EQ(log, (std::vector<std::string>{"close", "ok"}));
    controller->Hide();
    Seconds(0.5f);
    // A new showing accepts a press again, this time on the other button.
    controller->SetSkinData(&skin, 1, 0.5f).Show();
    Seconds(1.2f);
    ASSERT_TRUE(TapCanvas(&view->btnCancel->GetSceneObject()));
    EXPECT_EQ(log, (std::vector<std::string>{"close", "ok", "close", "cancel"}));
}

TEST_F(BattleComplete, APromotionSlidesTheRanksAndChangesTheIcon) {
    // The new league and rank come first, then the old ones. With 5 given for both ranks, the old
    // text must read RANK 1 and the new one RANK 5, while the icon starts on the old league.
    controller->SetSkinData(&skin, 0.5f, 0.4f).SetRank("league_silver", 5, "league_bronze", 5).Show();
    EXPECT_EQ(view->rankText->Text(), "RANK 1");
    EXPECT_EQ(view->rank2Text->Text(), "RANK 5");
    EXPECT_EQ(view->rankImage->Sprite(), "league_bronze");
    Seconds(1.7f);
    EXPECT_EQ(view->rankImage->Sprite(), "league_silver");
    EXPECT_TRUE(view->newRankEffect->ActiveSelf());
    Seconds(1);
    auto* newRank = view->rank2Text->GetComponent<Engine::RectTransform>();
    // After 2.7 s in all the new rank has slid to its resting place at height 0.
    EXPECT_NEAR(newRank->AnchoredPosition().y, 0, 1e-3f);
}

}  // namespace
