/*
 * Plays whole rounds without a real shot or fight. The tests raise the hub's ball, score and catch
 * events by hand, step the runtime through the start delay, and look at what arrives at the battle
 * hub. Each body follows one order: shoot first, so that ball indices exist, then score and catch,
 * then run frames until the battle starts. Completing that battle, also by hand, passes the turn.
 * The counters in GameStats are static, so they outlive a turn, and starting a level sets the turn
 * count back to zero.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/core/HoxEngine.h"
#include "framework/inject/HoxInject.h"
#include "framework/inject/HoxInjectContainer.h"
#include "gameplay/GameplayHooks.h"
#include "gameplay/duel/BattleMaster.h"
#include "gameplay/flow/GameManager.h"
#include "gameplay/rounds/GameStats.h"
#include "gameplay/rounds/LevelManagerBalls.h"
#include "gameplay/rounds/LevelManagerMaster.h"
#include "gameplay/rounds/LevelManagerRounds.h"
#include "gameplay/shooter/ShootMaster.h"
#include "platform/content/Prefs.h"
#include "platform/content/PrefsStore.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/text/CaptureSink.h"
#include "platform/text/Log.h"

namespace Scorvale {
namespace {

// The round hub with its ball and turn companions, the game manager and a battle hub that only
// records what it is handed. No settings registry: the battle starts after the default 3 s.
class Rounds : public ::testing::Test {
protected:
    // The order matters. The log sink, prefs and injector are in place before a component is
    // created, and the managers are registered before the LevelManager object becomes active, so
    // its three components find a filled container when they wake. The launcher stays inactive
    // throughout. The level is prepared and started last, once the subscriptions exist.
    void SetUp() override {
        Engine::Log::SetSink(&log);
        Engine::Prefs::SetCurrent(&prefs);
        container = std::make_shared<Hoxmire::HoxInjectContainer>();
        Hoxmire::HoxInject::SetInjector(container);
        flow = Engine::SceneObject::Create("GameManager")->AddComponent<GameManager>();
        container->RegisterSingleton<GameManager>(flow);
        Engine::SceneObject* battleObject = Engine::SceneObject::Create("Battle");
        battleObject->SetActive(false);
        battle = battleObject->AddComponent<BattleMaster>();
        container->RegisterSingleton<BattleMaster>(battle);
        battleObject->SetActive(true);
        // Stores each BattleData as it is handed over, so a test can count the battles and still
        // read their hits after later frames have run.
        battle->EventStartBattle.Subscribe([this](const BattleData& d) { battles.push_back(d); });
        Engine::SceneObject* launcher = Engine::SceneObject::Create("Launcher");
        launcher->SetActive(false);
        container->RegisterSingleton<ShootMaster>(launcher->AddComponent<ShootMaster>());
        Engine::SceneObject* o = Engine::SceneObject::Create("LevelManager");
        o->SetActive(false);
        hub = o->AddComponent<LevelManagerMaster>();
        balls = o->AddComponent<LevelManagerBalls>();
        o->AddComponent<LevelManagerRounds>();
        o->SetActive(true);
        hub->EventRoundFinished.Subscribe([this] { ++finished; });
        flow->CallEventLevelPrepare();
        flow->CallEventStartLevel();
    }
    // Undoes the process-wide settings while the fixture's members are still alive. The sink and
    // the prefs point at members, so leaving them set would give the next test dangling pointers.
    void TearDown() override {
        GameplayHooks::Clear();
        Hoxmire::HoxEngine::SetScenario(std::make_unique<Hoxmire::HoxScenario>());
        Hoxmire::HoxInject::SetInjector(nullptr);
        Engine::Prefs::SetCurrent(nullptr);
        Engine::Log::SetSink(nullptr);
    }
    // The balls are null because the hub is addressed by index here. After Shoot(2) the valid
    // indices are 0 and 1, in the order the balls were added.
    void Shoot(int count) {
        for (int i = 0; i < count; ++i) hub->CallEventAddBall(nullptr);
    }

    // Declared first and therefore destroyed last, after the container and the other members.
    Engine::Runtime runtime;
    Engine::CaptureSink log;
    Engine::PrefsStore prefs;
    std::shared_ptr<Hoxmire::HoxInjectContainer> container;
    GameManager* flow = nullptr;
    BattleMaster* battle = nullptr;
    LevelManagerMaster* hub = nullptr;
    LevelManagerBalls* balls = nullptr;
    std::vector<BattleData> battles;
    int finished = 0;
};

TEST_F(Rounds, ARoundOfTwoBallsWaitsForBothAndHandsOneHitPerBallToTheDuel) {
    EXPECT_EQ(hub->CurrentTurn(), RoundTurn::Player) << "the player shoots first";
    Shoot(2);
    // Hits on one ball add up: 2 and then 3 give ball 0 the damage of 5 checked below. Ball 1 gets
    // no score and must still take part, with damage 0.
    hub->CallEventIncreaseScore(0, 2);
    hub->CallEventIncreaseScore(0, 3);
    // Ball 1 is caught before ball 0, yet its kick must end up at hitData[1]. This pins the hits
    // to the ball index and not to the order of the catches.
    hub->CallEventBallCatch(1, HitType::Kick);
    EXPECT_EQ(finished, 0);
    hub->CallEventBallCatch(0, HitType::Punch);
    EXPECT_EQ(finished, 1);
    // One entry for the one round played so far, holding its two balls.
    EXPECT_EQ(balls->ballsHitCount, (std::vector<int>{2}));
    // At 60 frames a second, 170 frames are about 2.83 s, just short of the 3 s delay. The 20
    // frames further down bring the total to 190, about 3.17 s, so the start falls between the two
    // checks.
    runtime.RunFrames(170);
    EXPECT_TRUE(battles.empty()) << "the battle waits its start delay";
    // The turn is counted when the battle starts, not when the last ball is caught.
    EXPECT_EQ(GameStats::turnsInRound, 0);
    runtime.RunFrames(20);
    ASSERT_EQ(battles.size(), 1u);
    EXPECT_EQ(battles[0].roundTurn, RoundTurn::Player);
    ASSERT_EQ(battles[0].hitData.size(), 2u);
    EXPECT_EQ(battles[0].hitData[0]->hitType, HitType::Punch);
    EXPECT_EQ(battles[0].hitData[0]->damage, 5);
    EXPECT_EQ(battles[0].hitData[1]->hitType, HitType::Kick);
    EXPECT_EQ(battles[0].hitData[1]->damage, 0) << "a ball that hit nothing";
    EXPECT_EQ(GameStats::turnsInRound, 1);
}

TEST_F(Rounds, ABallIsCaughtOnceAndARoundFinishesOnce) {
    Shoot(1);
    hub->CallEventBallCatch(0, HitType::Kick);
    hub->CallEventBallCatch(0, HitType::Punch);  // the same ball touching a second basket
    // Goes straight to the ball companion, past the hub's own handling of a repeated catch, so the
    // companion has to ignore it too.
    balls->OnBallCatch();                         // a stray catch notice
    EXPECT_EQ(hub->HitsData()[0]->hitType, HitType::Kick);
    EXPECT_EQ(finished, 1);
    // 240 frames are 4 s, well past the delay, so a second battle queued by the extra catches
    // would have shown up by now.
    runtime.RunFrames(240);
    EXPECT_EQ(battles.size(), 1u) << "one battle for the round";
}

TEST_F(Rounds, TheTurnPassesAfterEachBattleAndTheCountersRunOverTheLevel) {
    Shoot(1);
    // Changed directly, since no blocks exist here. The 2 of this turn and the 1 of the next must
    // give 3 at the end, which shows that a new round leaves the counter alone.
    GameStats::blocksDestroyed += 2;
    hub->CallEventBallCatch(0, HitType::Punch);
    runtime.RunFrames(200);
    // Nothing in the fixture ends a battle, so the test does. This call passes the turn and
    // empties the hit list at once, with no frame in between.
    battle->CallEventBattleComplete();
    EXPECT_EQ(hub->CurrentTurn(), RoundTurn::Enemy);
    EXPECT_EQ(LevelManagerRounds::TurnText(hub->CurrentTurn()), "Enemy Turn");
    EXPECT_TRUE(hub->HitsData().empty()) << "a new round";
    Shoot(1);
    GameStats::blocksDestroyed += 1;
    hub->CallEventBallCatch(0, HitType::Kick);
    runtime.RunFrames(200);
    ASSERT_EQ(battles.size(), 2u);
    EXPECT_EQ(battles[1].roundTurn, RoundTurn::Enemy);
    battle->CallEventBattleComplete();
    EXPECT_EQ(hub->CurrentTurn(), RoundTurn::Player);
    EXPECT_EQ(LevelManagerRounds::TurnText(hub->CurrentTurn()), "Player Turn");
    EXPECT_EQ(GameStats::turnsInRound, 2) << "the level's turns, not the last round's";
    EXPECT_EQ(GameStats::blocksDestroyed, 3);
    flow->CallEventStartLevel();  // a new level starts the counts again
    EXPECT_EQ(GameStats::turnsInRound, 0);
}

TEST_F(Rounds, AfterGameOverTheBattleCompleteChangesNothing) {
    Shoot(1);
    hub->CallEventBallCatch(0, HitType::Punch);
    runtime.RunFrames(200);
    // The level has to fail before the battle completes. The late completion then neither passes
    // the turn nor clears the hits, so the one hit of the round is still there.
    flow->CallEventLevelFailed();
    battle->CallEventBattleComplete();
    EXPECT_EQ(hub->CurrentTurn(), RoundTurn::Player);
    EXPECT_EQ(hub->HitsData().size(), 1u);
}

}  // namespace
}  // namespace Scorvale
