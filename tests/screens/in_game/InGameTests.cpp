/*
 * Exercises the in-game HUD by calling its controller and letting simulated time pass, then
 * reading the texts, alphas and active flags of the view's widgets. The cash counter, turn banner,
 * settings button and level numbers share one fixture that shows the HUD before each test. A
 * separate parameterised test builds an upgrade button by hand and checks it against a wallet
 * balance and a price.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/screens/ScreenFixture.h"
#include "platform/content/Prefs.h"
#include "platform/content/PrefsStore.h"
#include "platform/ui/canvas/UIButton.h"
#include "platform/ui/canvas/UIText.h"
#include "platform/ui/widgets/UILabel.h"
#include "screens/common/UpgradeButton.h"
#include "screens/in_game/InGameController.h"
#include "utilities/variables/IntVariable.h"

namespace {

using Scorvale::Screens::InGameController;

class InGame : public ScreenTests::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        hud = menu->GetController<InGameController>();
        ASSERT_NE(hud, nullptr);
        ASSERT_NE(hud->View(), nullptr);
        hud->Show();
    }
    void TearDown() override {
        // The hook is static and outlives the test, while the settings test stores a lambda there
        // that refers to one of its locals. Clearing it keeps a later press from calling into a
        // finished test.
        InGameController::openSettings = nullptr;
        ScreenFixture::TearDown();
    }
    std::string CashText() { return hud->View()->cashBar->label->Text(); }
    Engine::UILabel& Banner() { return *hud->View()->roundLabel; }

    InGameController* hud = nullptr;
};

TEST_F(InGame, TheViewStartsHiddenWithItsBarsAndBannerOff) {
    // SetUp has already shown the HUD, so this hides and shows it again: a repeated Show must not
    // switch the bars or the banner on.
    hud->Hide();
    EXPECT_FALSE(hud->IsShown());
    hud->Show();
    EXPECT_FALSE(hud->View()->cashBar->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(Banner().GetSceneObject().ActiveSelf());
    EXPECT_FALSE(hud->View()->levelProgress->GetSceneObject().ActiveSelf());
}

TEST_F(InGame, TheCounterCountsUpWithoutDecimalsAndSnapsWithinHalfACoin) {
    hud->ShowCashBar(true);
    hud->SetCashValue(50);
    EXPECT_EQ(CashText(), "50");
    // SetCashValue writes the number at once, while SetCash counts towards it. After three frames
    // the text must therefore lie strictly between 50 and 100.
    hud->SetCash(100);
    Frames(3);
    const int midway = std::stoi(CashText());
    EXPECT_GT(midway, 50);
    EXPECT_LT(midway, 100);
    // std::stoi stops at the point and would read "63.4" as 63, so decimals need this check of
    // their own.
    EXPECT_EQ(CashText().find('.'), std::string::npos);
    Seconds(3);
    EXPECT_EQ(CashText(), "100");
    EXPECT_FALSE(hud->View()->cashBar->IsAnimating());
    hud->SetCash(300);
    Frames(2);
    // Interrupts the count to 300 after two frames. The five frames that follow would reveal an
    // animation still writing over the 7.
    hud->SetCashValue(7);
    EXPECT_EQ(CashText(), "7") << "a set stops the count";
    Frames(5);
    EXPECT_EQ(CashText(), "7");
}

TEST_F(InGame, ABannerFadesInStaysAndFadesOutAfterItsDuration) {
    hud->ShowRoundText("Player Turn", 2);
    EXPECT_TRUE(Banner().GetSceneObject().ActiveSelf());
    EXPECT_EQ(Banner().Text(), "Player Turn");
    // The checks fall at 0.25 s, 2.05 s and 2.35 s after the banner opens. With a duration of 2 it
    // must be opaque by the first, still active at the second and off by the third.
    Seconds(0.25f);
    EXPECT_FLOAT_EQ(Banner().Alpha(), 1.0f);
    Seconds(1.8f);
    EXPECT_TRUE(Banner().GetSceneObject().ActiveSelf());
    Seconds(0.3f);
    EXPECT_FALSE(Banner().GetSceneObject().ActiveSelf());

    hud->ShowRoundText("Enemy Turn", 0);
    Seconds(4);
    EXPECT_TRUE(Banner().GetSceneObject().ActiveSelf()) << "duration 0 keeps it";
}

TEST_F(InGame, ANewBannerIsNotCutShortByTheOldOnesFadeOut) {
    hud->ShowRoundText("Player Turn", 2);
    Seconds(1.5f);
    // The second banner starts at 1.5 s and is checked at 2.5 s. The first one's end at 2 s has
    // passed by then, but the second has run for just 1 s of its 2, so a leftover fade-out would
    // show.
    hud->ShowRoundText("Enemy Turn", 2);
    Seconds(1.0f);
    EXPECT_TRUE(Banner().GetSceneObject().ActiveSelf());
    EXPECT_EQ(Banner().Text(), "Enemy Turn");
}

TEST_F(InGame, TheSettingsButtonHidesTheBarsUntilThePopupCloses) {
    std::function<void()> closePopup;
    // No popup is opened; the callback is kept, and calling it later plays the part of the popup
    // closing.
    InGameController::openSettings = [&](std::function<void()> onClosed) { closePopup = std::move(onClosed); };
    hud->ShowCashBar(true).ShowSettingsButton(true);
    Seconds(0.3f);
    ASSERT_TRUE(Tap(hud->View()->buttonsBar->btnSetings.Get()));
    ASSERT_TRUE(closePopup) << "the popup opened";
    // The button's state changes with the press itself, whereas the cash bar is given 0.3 s to go
    // inactive.
    EXPECT_FALSE(hud->IsSettingsButtonShown());
    Seconds(0.3f);
    EXPECT_FALSE(hud->View()->cashBar->GetSceneObject().ActiveSelf());
    closePopup();
    Seconds(0.3f);
    EXPECT_TRUE(hud->IsSettingsButtonShown());
    EXPECT_TRUE(hud->View()->cashBar->GetSceneObject().ActiveSelf());
}

TEST_F(InGame, TheCashPointIsTheBarsPlaceInTheHud) {
    Frames(2);
    const Engine::Vector3 bar = hud->View()->cashBar->GetTransform().LocalPosition();
    const Engine::Vector3 top = hud->View()->top->GetTransform().LocalPosition();
    const Engine::Vector3 view = hud->View()->GetTransform().LocalPosition();
    const Engine::Vector3 point = hud->GetCashBarPosition();
    // The expected point adds up the local offsets of the bar, the top group and the view, with a
    // further 30 to the right on x and nothing extra on y.
    EXPECT_FLOAT_EQ(point.x, bar.x + 30 + top.x + view.x);
    EXPECT_FLOAT_EQ(point.y, bar.y + top.y + view.y);
    EXPECT_GT(point.y, 0.0f) << "at the top of the screen";
}

TEST_F(InGame, TheLevelNumbersGoIntoTheProgressWidget) {
    hud->SetCurrentLevel(7);
    hud->SetNextLevel(8);
    EXPECT_EQ(hud->CurrentLevel(), 7);
    EXPECT_EQ(hud->View()->levelProgress->currentLevel->Text(), "7");
    EXPECT_EQ(hud->View()->levelProgress->nextLevel->Text(), "8");
}

struct PriceCase {
    int balance;
    int price;
    bool pressable;
    const char* text;
};

class UpgradeOffer : public ::testing::TestWithParam<PriceCase> {};

TEST_P(UpgradeOffer, IsPressableOnlyWhenTheWalletPays) {
    const PriceCase c = GetParam();
    Engine::Runtime runtime;
    Engine::PrefsStore prefs;
    // The store is a local behind a static pointer, so it is made current before the wallet is
    // given a value and cleared again before it goes out of scope. The object is destroyed first,
    // while the store is still there.
    Engine::Prefs::SetCurrent(&prefs);
    auto wallet = std::make_shared<Scorvale::Utilities::IntVariable>();
    wallet->SetName("Money");
    wallet->SetValue(c.balance);
    Engine::SceneObject* object = Engine::SceneObject::Create("Offer");
    auto* offer = object->AddComponent<Scorvale::Screens::UpgradeButton>();
    offer->priceText = Engine::Handle<Engine::UIText>(object->AddComponent<Engine::UIText>());
    offer->button = Engine::Handle<Engine::UIButton>(object->AddComponent<Engine::UIButton>());
    offer->money = wallet;
    // The price comes last, after the text, button and wallet are attached, since both results are
    // read straight afterwards without running a frame.
    offer->SetPrice(c.price);
    EXPECT_EQ(offer->button->Interactable(), c.pressable);
    EXPECT_EQ(offer->priceText->Text(), c.text);
    Engine::Destroy(object);
    Engine::Prefs::SetCurrent(nullptr);
}

// A balance equal to the price is enough, and one coin less is not. A price of zero or below reads
// "MAX" and cannot be pressed, even with 40 in the wallet.
INSTANTIATE_TEST_SUITE_P(Prices, UpgradeOffer,
                         ::testing::Values(PriceCase{40, 40, true, "<sprite=0> 40"},
                                           PriceCase{40, 41, false, "<sprite=0> 41"},
                                           PriceCase{40, 0, false, "MAX"}, PriceCase{0, -3, false, "MAX"}));

}  // namespace
