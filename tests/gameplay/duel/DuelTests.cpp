/*
 * Plays whole battles frame by frame and checks the blows each fighter takes, where the fighters
 * end up and how the level finishes. Most tests go through Fight, which raises the start event and
 * steps the runtime until the completion event or a time limit. They then read the recorded blows,
 * the health and the level flow. Some tests first weaken a fighter by raising the damage event
 * directly, and such damage is recorded as a blow as well.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "gameplay/duel/DuelFixture.h"
#include "platform/math/Mathf.h"

namespace Scorvale::DuelTesting {
namespace {

class Battle : public DuelFixture {
protected:
    // Starts a battle and runs the frame loop until it reports completion (or `seconds` pass).
    bool Fight(RoundTurn turn, std::vector<std::shared_ptr<HitData>> hits, float seconds = 10) {
        bool complete = false;
        // The handler writes to a local variable, so it has to be unsubscribed before the function
        // returns. Subscribing before the start also catches a battle that completes inside the
        // start call, in which case no frame is run.
        const auto id = battle->EventBattleComplete.Subscribe([&] { complete = true; });
        battle->CallEventStartBattle({turn, std::move(hits)});
        for (int frame = 0; frame < static_cast<int>(seconds * 60) && !complete; ++frame) runtime.RunFrames(1);
        battle->EventBattleComplete.Unsubscribe(id);
        return complete;
    }
};

TEST_F(Battle, ThePlayersHitsGoInBallOrderWithTheirTechniquesAndTheImpactsSplitTheDamage) {
    // Punch 5 + 0.5 x 4 = 7; PunchAndKick by the kick formula 6 + 1 x 4 = 10 over 3 impacts; kick 6 + 1 x 1 = 7.
    ASSERT_TRUE(Fight(RoundTurn::Player, {Hit(HitType::Punch, 4), Hit(HitType::PunchAndKick, 4), Hit(HitType::Kick, 1)}));
    // The 10 does not divide by 3, so the first two impacts take 3 each and the last takes the
    // remaining 4. The blows add up to 7 + 10 + 7 = 24.
    EXPECT_EQ(enemyBlows, (std::vector<int>{7, 3, 3, 4, 7}));
    EXPECT_EQ(HealthOf(enemyFighter), 50 - 24);
    EXPECT_TRUE(playerBlows.empty());
    // The last technique (kick) is played at its distance from the opponent, who did not move.
    EXPECT_NEAR(playerFighter->GetTransform().Position().x, 2 - 1.5f, 1e-3f);
    EXPECT_FALSE(flow->GameOver());
}

TEST_F(Battle, TheOpponentStrikesWithItsLevelStatsAndWalksTowardsSmallerX) {
    // The opponent's punch: 3 + 0.5 x 6 = 6.
    ASSERT_TRUE(Fight(RoundTurn::Enemy, {Hit(HitType::Punch, 6)}));
    EXPECT_EQ(playerBlows, (std::vector<int>{6}));
    EXPECT_EQ(HealthOf(playerFighter), 40 - 6);
    EXPECT_NEAR(enemyFighter->GetTransform().Position().x, -2 + 1.0f, 1e-3f);
}

struct RoundingCase {
    int score;
    int punch;  // N(0.5 x score + 5), halves to even
};
class DamageRounding : public Battle, public ::testing::WithParamInterface<RoundingCase> {};

// Score 3 gives 6.5 and must become 6, while 5 gives 7.5 and must become 8. Rounding halves up
// would fail on 3 and 7, and cutting off the fraction would fail on 5 and 9.
TEST_P(DamageRounding, HalvesGoToTheEvenNeighbour) {
    ASSERT_TRUE(Fight(RoundTurn::Player, {Hit(HitType::Punch, GetParam().score)}));
    EXPECT_EQ(enemyBlows, (std::vector<int>{GetParam().punch}));
}
INSTANTIATE_TEST_SUITE_P(Scores, DamageRounding,
                         ::testing::Values(RoundingCase{0, 5}, RoundingCase{3, 6}, RoundingCase{5, 8}, RoundingCase{7, 8},
                                           RoundingCase{9, 10}));

TEST_F(Battle, HealthOfExactlyZeroSurvivesAndBelowZeroEndsTheLevelAtOnce) {
    bool won = false, lost = false;
    flow->EventLevelComplete.Subscribe([&](bool) { won = true; });
    flow->EventLevelFailed.Subscribe([&] { lost = true; });
    // No frames run in this test, so the death and the end of the level must happen inside the
    // damage call itself. 50 - 50 = 0 still counts as alive; one more point kills, and the health
    // shown stays at 0 instead of -1.
    enemyFighter->CallEventDamage(50);
    EXPECT_EQ(HealthOf(enemyFighter), 0);
    EXPECT_FALSE(enemyFighter->IsDead());
    EXPECT_FALSE(won);
    enemyFighter->CallEventDamage(1);
    EXPECT_TRUE(enemyFighter->IsDead());
    EXPECT_EQ(HealthOf(enemyFighter), 0);
    EXPECT_TRUE(won);
    EXPECT_FALSE(lost);
    EXPECT_TRUE(flow->GameOver());
}

TEST_F(Battle, AfterADeathTheRemainingHitsAreNotPlayedAndTheBattleNeverCompletes) {
    bool lost = false;
    flow->EventLevelFailed.Subscribe([&] { lost = true; });
    playerFighter->CallEventDamage(35);  // 5 left
    // 3 + 0.5 x 6 = 6 kills; the two hits after it are never played.
    EXPECT_FALSE(Fight(RoundTurn::Enemy, {Hit(HitType::Punch, 6), Hit(HitType::Punch, 6), Hit(HitType::Kick, 2)}, 6));
    EXPECT_EQ(playerBlows, (std::vector<int>{35, 6}));
    EXPECT_TRUE(playerFighter->IsDead());
    EXPECT_TRUE(lost);
    EXPECT_EQ(enemyFighter->GetComponent<CharacterAttack>()->HitIndex(), 1) << "stopped before the third hit";
}

TEST_F(Battle, ADeathOnTheLastImpactOfTheLastHitStillReportsCompletion) {
    enemyFighter->CallEventDamage(45);  // 5 left, 7 kills
    // Unlike a death with hits still to play, nothing is left to cut short here, so the battle
    // completes although the game is over.
    EXPECT_TRUE(Fight(RoundTurn::Player, {Hit(HitType::Punch, 4)}));
    EXPECT_TRUE(enemyFighter->IsDead());
    EXPECT_TRUE(flow->GameOver());
}

TEST_F(Battle, AHitWithoutATechniqueIsAnErrorNamingItsKindAndDamage) {
    fight->fightTechniques.resize(1);  // punches only
    try {
        (void)fight->GetRandomTechnique(HitType::Kick, 9);
        FAIL() << "no kick technique";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Can't find technique for hitType - Kick and damage = 9 count = 0");
    }
    fight->fightTechniques.push_back({HitType::Kick, 1, "kick", 1, 12, {}});
    // Damage 11 is still refused with the kick entry present and 12 is accepted, so the limit of
    // 12 is inclusive.
    EXPECT_THROW((void)fight->GetRandomTechnique(HitType::Kick, 11), std::runtime_error);
    EXPECT_EQ(fight->GetRandomTechnique(HitType::Kick, 12).hitAnimation, "kick");
}

}  // namespace
}  // namespace Scorvale::DuelTesting
