/*
 * Runs the opponent search through its stages: searching, waiting for the level field, then found
 * or connection lost. The fixture supplies a seeded random source and a hook that reports whether
 * the field is spawned, and collects the results the controller raises. Tests steer the outcome
 * through errorChance and the spawned flag, then let time pass and read the texts and results.
 */
#include <gtest/gtest.h>

#include <vector>

#include "framework/math/HoxRandom.h"
#include "platform/math/Random.h"
#include "screens/matchmaking/MatchMakingController.h"
#include "tests/screens/ScreenFixture.h"

using Scorvale::Screens::MatchMakingController;
using Scorvale::Screens::MatchMakingView;
using Scorvale::Screens::ScreensHooks;

namespace {

class MatchMaking : public ScreenTests::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        // The static source holds a pointer to a fixture member, so TearDown must set it back to
        // null before that member is destroyed.
        Hoxmire::HoxRandom::SetSource(&random);
        // The hook reads the flag at the time of the call, so a test can change it in the middle
        // of a search.
        ScreensHooks::isLevelSpawned = [this] { return spawned; };
        controller = menu->GetController<MatchMakingController>();
        ASSERT_NE(controller, nullptr);
        view = controller->View();
        ASSERT_NE(view, nullptr);
        controller->EventClick.Subscribe([this](bool ok) { results.push_back(ok); });
    }
    void TearDown() override {
        Hoxmire::HoxRandom::SetSource(nullptr);
        ScreenFixture::TearDown();
    }
    // A null component counts as not shown, and so does one whose parent is switched off.
    [[nodiscard]] bool Shown(Engine::Component* c) const { return c && c->GetSceneObject().ActiveInHierarchy(); }

    Engine::Random random{1234};
    bool spawned = true;
    MatchMakingController* controller = nullptr;
    MatchMakingView* view = nullptr;
    std::vector<bool> results;
};

TEST_F(MatchMaking, ItIsBuiltHiddenUnderTheCanvasAndShowsTheLeague) {
    EXPECT_FALSE(view->GetSceneObject().ActiveSelf());
    EXPECT_EQ(view->GetTransform().Parent(), &canvasObject->GetTransform());
    controller->SetLeague("league_gold", "Gold");
    EXPECT_EQ(view->rankText->Text(), "Gold League");
}

TEST_F(MatchMaking, TheStagesRunSearchingThenWaitForTheFieldThenFound) {
    spawned = false;
    view->errorChance = 0;
    controller->Show();
    Frames(1);
    EXPECT_TRUE(Shown(view->matchmakingText.Get()));
    EXPECT_EQ(view->matchmakingText->Text(), "Search for worthy opponents...");
    EXPECT_TRUE(view->animatedText->IsAnimating());
    // After 3.5 s the search text is still up because the field is missing; two frames after it
    // spawns, the stage moves on.
    Seconds(3.5f);
    EXPECT_TRUE(Shown(view->matchmakingText.Get())) << "still waiting for the field";
    spawned = true;
    Frames(2);
    EXPECT_FALSE(view->animatedText->IsAnimating());
    EXPECT_TRUE(Shown(view->matchmakingCompleteText.Get()));
    EXPECT_EQ(view->matchmakingCompleteText->Text(), "Opponent found.");
    // Opponent found is displayed first and the result follows about a second later, before the
    // screen switches itself off.
    EXPECT_TRUE(results.empty());
    Seconds(1.1f);
    EXPECT_EQ(results, (std::vector<bool>{true}));
    Seconds(0.5f);
    EXPECT_FALSE(view->GetSceneObject().ActiveSelf());
}

TEST_F(MatchMaking, ALostConnectionTellsThePlayerAndLetsThemSearchAgain) {
    view->errorChance = 101;  // always lost
    controller->Show(true);
    Seconds(4.2f);
    EXPECT_EQ(view->matchmakingCompleteText->Text(), "Connection lost...");
    EXPECT_TRUE(view->GetSceneObject().ActiveSelf()) << "the screen stays to offer another search";
    ASSERT_TRUE(Shown(view->button.Get()));
    EXPECT_EQ(view->buttonText->Text(), "Search again");
    EXPECT_TRUE(results.empty());
    // The chance is cleared before the button is pressed, so the second search must succeed.
    view->errorChance = 0;
    ASSERT_TRUE(TapCanvas(&view->button->GetSceneObject()));
    EXPECT_FALSE(Shown(view->button.Get()));
    Seconds(4.5f);
    EXPECT_EQ(results, (std::vector<bool>{true}));
}

TEST_F(MatchMaking, UnderASeedTheDefaultChanceLosesAboutOneSearchInAHundredAndOne) {
    // Without a search time or fight delay a run ends within a few frames, which keeps 303 runs
    // short.
    view->searchDuration = {0, 0};
    view->fightDelay = 0;
    int failures = 0, successes = 0;
    view->EventClick.Subscribe([&](bool) { ++successes; });
    view->Show(true);
    for (int run = 0; run < 303; ++run) {
        view->StartMatchmaking();
        const int before = successes;
        // A run ends with a new success or a failed search; the cap of 100 frames stops a stuck
        // run from hanging the test.
        for (int frame = 0; frame < 100 && successes == before && !view->Failed(); ++frame) Frames(1);
        failures += view->Failed();
    }
    // A run that reached neither end would make this sum fall short of 303.
    EXPECT_EQ(failures + successes, 303);
    // One loss in 101 gives about 3 in 303 runs, and the bounds of 1 and 8 leave room for chance.
    EXPECT_GE(failures, 1);
    EXPECT_LE(failures, 8);
}

TEST_F(MatchMaking, ASecondShowDoesNotStartASecondSearch) {
    view->errorChance = 0;
    controller->Show();
    Seconds(0.5f);
    controller->Show();
    Seconds(4);
    EXPECT_EQ(results, (std::vector<bool>{true}));
    // The extra wait gives a second search time to report, had one been started.
    Seconds(4);
    EXPECT_EQ(results.size(), 1u);
}

}  // namespace
