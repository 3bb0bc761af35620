/*
 * Plays the debriefing screen from the swinging needle to the payout. The fixture takes the
 * controller from the menu and replaces the money and counter hooks with ones that record into its
 * own fields. A claim stops the needle, pays the offered amount through the money hook and sends
 * coins that raise the counter; the claim callback runs and the view closes after that. A separate
 * test drives the roller alone to pin down which segment the needle selects.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "framework/core/HoxEngine.h"
#include "screens/debriefing/DebriefingController.h"
#include "screens/flying_coins/FlyingCoinsController.h"
#include "template/SaveBoxLoader.h"
#include "tests/screens/ScreenFixture.h"

using Scorvale::Screens::DebriefingController;
using Scorvale::Screens::FlyingCoinsController;
using Scorvale::Screens::RollerEnlarger;
using Scorvale::Screens::ScreensHooks;

namespace {

class Debriefing : public ScreenTests::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        debriefing = menu->GetController<DebriefingController>();
        ASSERT_NE(debriefing, nullptr);
        ASSERT_NE(debriefing->View(), nullptr);
        roller = debriefing->View()->roller.Get();
        ASSERT_NE(roller, nullptr);
        // Sum and number of payments are kept apart, so a double payment shows even where the
        // total alone would not explain it.
        ScreensHooks::moneyChange = [this](int amount) { paid += amount; ++payments; };
        ScreensHooks::hud.cash = [this] { return cash; };
        ScreensHooks::hud.setCash = [this](float v) { cash = v; };
    }
    void TearDown() override {
        ScreenFixture::TearDown();
        // The engine's coin nodes are reached through a static call, not through the fixture, so
        // they are released here for the next test.
        Hoxmire::HoxEngine::ReleaseNodes<FlyingCoinsController::CoinNode>();
    }
    void Open() {
        // The callback is registered before the view is shown, and the extra second lets the
        // opening run before a test taps or reads.
        debriefing->OnClaim([this] { ++claims; }).Show();
        Seconds(1);
    }
    [[nodiscard]] std::string Offer() const { return roller->lblValue->Text(); }

    DebriefingController* debriefing = nullptr;
    RollerEnlarger* roller = nullptr;
    int paid = 0, payments = 0, claims = 0;
    float cash = 0;
};

TEST_F(Debriefing, TheNeedleSwingsAndItsLabelOffersWhatClaimWouldPay) {
    Open();
    EXPECT_TRUE(roller->IsAnimate());
    std::set<std::string> offers;
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        EXPECT_EQ(Offer(), DebriefingController::OfferText(debriefing->OfferedAmount()));
        offers.insert(Offer());
    }
    // The shipped segments pay 2, 3 and 5 times the reward of 50: whole coins only.
    EXPECT_EQ(offers, (std::set<std::string>{"+100", "+150", "+250"}));
}

TEST_F(Debriefing, ClaimPaysTheOfferOnceWithItsCoinsAndHandsOverAfterTheLastCoin) {
    Open();
    const std::string offered = Offer();
    ASSERT_TRUE(Tap(debriefing->View()->btnClaim.Get()));
    // The second tap's result is ignored on purpose: it may or may not land, but it must not lead
    // to a second payment.
    Tap(debriefing->View()->btnClaim.Get());
    EXPECT_FALSE(roller->IsAnimate());
    const int total = debriefing->TotalReward();
    EXPECT_EQ(DebriefingController::OfferText(total), offered);
    Seconds(6);
    EXPECT_EQ(payments, 1);
    EXPECT_EQ(paid, total);
    // Integer division drops what does not fill a coin: 150 / 10 * 10 stays 150, while 62 would
    // count up to 60.
    EXPECT_FLOAT_EQ(cash, static_cast<float>(total / 10 * 10)) << "each arriving coin adds 10 to the counter";
    EXPECT_EQ(claims, 1);
    EXPECT_FALSE(debriefing->View()->GetSceneObject().ActiveSelf());
    EXPECT_NEAR(debriefing->View()->DisplayRewardValue(), 0, 0.11f) << "the number ran down as the coins left";
}

TEST_F(Debriefing, ARewardTooSmallForACoinStillPaysAndCloses) {
    debriefing->SetReward(5);
    // Without segments the factor is 1, so the offer is the bare reward of 5. That is below the 10
    // of one coin, and the payout and closing must not wait for a coin to arrive.
    roller->factors.clear();
    Open();
    EXPECT_EQ(Offer(), "+5");
    ASSERT_TRUE(Tap(debriefing->View()->btnClaim.Get()));
    Seconds(3.5f);
    EXPECT_EQ(paid, 5);
    EXPECT_EQ(claims, 1);
    EXPECT_FALSE(debriefing->View()->GetSceneObject().ActiveSelf());
}

TEST_F(Debriefing, AFractionalProductIsOfferedAndPaidAsTheSameWholeAmount) {
    // One segment of 80 degrees spans the needle's whole travel, so the offer does not depend on
    // when the claim comes. 50 * 1.25 = 62.5 becomes 62 in both the label and the payment.
    roller->factors = {{80, 1.25f}};  // 62.5 coins everywhere under the needle
    Open();
    EXPECT_EQ(Offer(), "+62");
    ASSERT_TRUE(Tap(debriefing->View()->btnClaim.Get()));
    Seconds(6);
    EXPECT_EQ(paid, 62);
}

TEST(Roller, TheFactorIsTheSegmentUnderTheNeedleAndOneBeyondThem) {
    Engine::Runtime runtime;
    auto* roller = Engine::SceneObject::Create("Roller")->AddComponent<RollerEnlarger>();
    roller->curve = Scorvale::Screens::AnimationCurve::Linear01();
    EXPECT_FLOAT_EQ(roller->GetFactor(), 1) << "no factors";
    // The segments lie end to end with borders at 20, 40 and 60 degrees. At 40 degrees the second
    // and third meet, and the second one's factor of 2 wins.
    roller->factors = {{20, 1.5f}, {20, 2}, {20, 3}};
    roller->Reset();  // t = 0.5: angle 0, 40 degrees into the travel
    EXPECT_FLOAT_EQ(roller->GetFactor(), 2) << "a needle on a shared border takes the earlier segment";
    // A tick places the needle first and advances the time afterwards, so reaching the end takes
    // two ticks: one to bring t to 1 and another to move the needle there.
    roller->Animate(true);
    runtime.Tick(0.125f);  // places at 0.5, then t = 1
    runtime.Tick(0.01f);   // places at t = 1: 80 degrees, beyond the 60 the segments cover
    EXPECT_FLOAT_EQ(roller->GetFactor(), 1);
}

}  // namespace
