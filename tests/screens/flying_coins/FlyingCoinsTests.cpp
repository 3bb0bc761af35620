/*
 * Follows swarms of coins from the pool to their target and back. SpawnCoins takes free coins,
 * which burst, wait and fly; one event reports a coin's spawn, another its arrival, and the
 * swarm's completion callback comes after the last arrival. The fixture counts these signals, and
 * the tests compare the counts with the number of free coins at chosen times.
 */
#include <gtest/gtest.h>

#include "framework/core/HoxEngine.h"
#include "screens/flying_coins/FlyingCoinsController.h"
#include "tests/screens/ScreenFixture.h"

using Scorvale::Screens::FlyingCoin;
using Scorvale::Screens::FlyingCoinsController;

namespace {

class FlyingCoins : public ScreenTests::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        coins = menu->GetController<FlyingCoinsController>();
        ASSERT_NE(coins, nullptr);
        coins->EventCoinSpawn.Subscribe([this] { ++spawned; });
        coins->EventCoinCollect.Subscribe([this] { ++collected; });
    }
    void TearDown() override {
        ScreenFixture::TearDown();
        Hoxmire::HoxEngine::ReleaseNodes<FlyingCoinsController::CoinNode>();
    }
    int FreeCoins() const {
        int n = 0;
        // Empty handles count as not free; a true condition adds 1.
        for (const auto& c : coins->Coins()) n += c && c->IsFree();
        return n;
    }

    FlyingCoinsController* coins = nullptr;
    int spawned = 0, collected = 0, completed = 0;
};

TEST_F(FlyingCoins, TheLayerStaysOnWithItsPoolOfFreeCoins) {
    ASSERT_NE(coins->View(), nullptr);
    EXPECT_TRUE(coins->View()->GetSceneObject().ActiveSelf());
    EXPECT_EQ(coins->Coins().size(), 24u);
    EXPECT_EQ(FreeCoins(), 24);
}

TEST_F(FlyingCoins, ASwarmBurstsEachCoinOnceAndCompletesOnceAfterTheLastArrival) {
    coins->SpawnCoins(5, {0, 0, 0}, {200, 700, 0}).OnComplete([this] { ++completed; });
    EXPECT_EQ(FreeCoins(), 19);
    // The shipped timings: 0.25 s delay at most, 0.45 s burst, 0.3 s wait, 0.7 s flight.
    Seconds(0.5f);
    EXPECT_EQ(spawned, 5);
    EXPECT_EQ(completed, 0);
    // 2.1 s in total, beyond the longest path of 0.25 + 1.45 = 1.7 s.
    Seconds(1.6f);
    EXPECT_EQ(collected, 5);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(FreeCoins(), 24);
    for (const auto& c : coins->Coins()) EXPECT_FALSE(c->GetSceneObject().ActiveSelf());
    Seconds(1);
    EXPECT_EQ(completed, 1);  // one-shot
}

TEST_F(FlyingCoins, ASwarmOfNoCoinsCompletesOnTheNextFrame) {
    coins->SpawnCoins(0, {0, 0, 0}, {0, 500, 0}).OnComplete([this] { ++completed; });
    // Completion is held back until the next frame. Were it raised inside SpawnCoins, the callback
    // chained onto the result would be attached too late to hear it.
    EXPECT_EQ(completed, 0);
    Frames(1);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(spawned, 0);
    Frames(10);
    EXPECT_EQ(completed, 1);
}

TEST_F(FlyingCoins, ASwarmLargerThanThePoolGrowsItFromTheFirstTemplate) {
    coins->SpawnCoins(30, {0, 0, 0}, {0, 500, 0}).OnComplete([this] { ++completed; });
    // The pool of 24 gains 6 coins during the call and keeps them: the 30 are free again at the
    // end.
    EXPECT_EQ(coins->Coins().size(), 30u);
    Seconds(2.2f);
    EXPECT_EQ(collected, 30);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(FreeCoins(), 30);
}

TEST_F(FlyingCoins, ACoinEndsAtItsTarget) {
    const Engine::Vector3 target{150, 600, 0};
    coins->SpawnCoins(1, {0, 0, 0}, target);
    FlyingCoin* flying = nullptr;
    for (const auto& c : coins->Coins())
        if (!c->IsFree()) flying = c.Get();
    ASSERT_NE(flying, nullptr);
    while (flying->CurrentState() != FlyingCoin::State::Fly) Frames(1);
    // Stops just short of the 0.7 s flight, while the coin is still in the air near its target.
    // The tolerance of 5 units covers the distance left.
    Seconds(0.69f);
    const Engine::Vector3 p = flying->GetTransform().LocalPosition();
    EXPECT_NEAR(p.x, target.x, 5);
    EXPECT_NEAR(p.y, target.y, 5);
}

}  // namespace
