/*
 * Runs the leaderboard popup from its generated players to the Next button. The fixture fixes the
 * random seed and the system language before the screens boot, and tests write a saved place
 * before opening the board, which then plays the climb and saves where it ended. Time is stepped
 * in frames, so the tests can look in the middle of a climb or a fling. Later tests cover the
 * pooled rows, dragging and the choice of flag.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "framework/math/HoxRandom.h"
#include "platform/core/Application.h"
#include "platform/math/Random.h"
#include "screens/leadboard/LeadboardController.h"
#include "template/SaveBoxLoader.h"
#include "tests/screens/ScreenFixture.h"

using Scorvale::Screens::LanguageFlag;
using Scorvale::Screens::LeadboardController;
using Scorvale::Screens::LeadboardList;
using Scorvale::Screens::LeadboardRow;
using Scorvale::Screens::LeadboardView;

namespace {

class Leadboard : public ScreenTests::ScreenFixture {
protected:
    void BeforeBoot() override {
        // Seeded ahead of the boot because the players are generated when the controller is added
        // to the engine. The language is what gives the player's own row its "flag_de".
        Engine::Random::SeedGlobal(20);
        Engine::Application::SetSystemLanguage("German");
    }
    void SetUp() override {
        ScreenFixture::SetUp();
        board = menu->GetController<LeadboardController>();
        ASSERT_NE(board, nullptr);
        ASSERT_NE(board->View(), nullptr);
        list = board->View()->list.Get();
        ASSERT_NE(list, nullptr);
    }
    void TearDown() override {
        // The system language is global state, so it is put back to English for the tests that
        // follow.
        Engine::Application::SetSystemLanguage("English");
        ScreenFixture::TearDown();
    }
    void SavePlace(int place) {
        // Loads the save and changes one field, so the other saved values survive the write.
        Kestrune::SaveBox saved = Kestrune::SaveBoxLoader::Load();
        saved.leadboardPlace = place;
        Kestrune::SaveBoxLoader::Write(saved);
    }
    [[nodiscard]] int SavedPlace() const { return Kestrune::SaveBoxLoader::Load().leadboardPlace; }
    [[nodiscard]] bool NextShown() const {
        auto* next = board->View()->btnNext.Get();
        // Being active is not enough: the button must also have faded in, so the time measured by
        // OpenUntilNext includes that fade.
        return next && next->GetSceneObject().ActiveSelf() && next->Alpha() > 0.99f;
    }
    // Opens the board and runs until Next shows; the seconds it took.
    float OpenUntilNext(float limit = 8) {
        board->Show();
        float waited = 0;
        // The limit ends the loop if Next never appears; the returned time is then about the
        // limit, well away from the expected 4.25 s.
        while (!NextShown() && waited < limit) {
            Frames(1);
            waited += ScreenTests::FRAME;
        }
        return waited;
    }

    LeadboardController* board = nullptr;
    LeadboardList* list = nullptr;
};

}  // namespace

TEST_F(Leadboard, TheBoardHasAThousandGeneratedPlayersTheSameUnderOneSeed) {
    const auto first = board->Board();
    ASSERT_EQ(first.size(), 1000u);
    std::set<std::string> names, flags;
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].place, static_cast<int>(i));
        EXPECT_FALSE(first[i].name.empty());
        names.insert(first[i].name);
        flags.insert(first[i].flag);
    }
    EXPECT_GT(names.size(), 200u);
    // A thousand players are enough for the flags in use to match the view's list in number, so a
    // flag that was never drawn would fail here.
    EXPECT_EQ(flags.size(), board->View()->availableFlags.size());

    board->RemovedFromEngine();
    // Adding the controller again generates a new board. The generator has moved on since the
    // boot, so without the same seed the names and flags would differ.
    Engine::Random::SeedGlobal(20);
    board->AddedToEngine();
    ASSERT_EQ(board->Board().size(), first.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(board->Board()[i].name, first[i].name);
        EXPECT_EQ(board->Board()[i].flag, first[i].flag);
    }
    // Neither generation may have logged a message that mentions the board.
    for (const auto& entry : capture.Entries()) EXPECT_EQ(entry.message.find("Leadboard"), std::string::npos) << entry.message;
}

TEST_F(Leadboard, AClimbOfNoPlacesEndsOnTheSavedPlaceWithTheFallArrowAndShowsNextAfterAboutFourSeconds) {
    SavePlace(24);
    const float waited = OpenUntilNext();
    // 0.25 s wait, 0.5 s growth, 3 s climb, 0.25 s shrink, then the button's own 0.25 s fade.
    EXPECT_NEAR(waited, 4.25f, 0.1f);
    EXPECT_EQ(SavedPlace(), 24);
    LeadboardRow* mine = list->RowShowing(24);
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(mine->Name(), "YOU");
    // Saved places count up from the bottom while the text counts down to the top: 1000 - 24 =
    // 976.
    EXPECT_EQ(mine->Place(), "#976");
    EXPECT_EQ(mine->Flag(), "flag_de");
    EXPECT_NEAR(mine->Alpha(), 1, 1e-4f);
    // The climbing row has handed over to the pooled one; the window holds only nearby rows.
    EXPECT_FALSE(list->currentRow->GetSceneObject().ActiveSelf());
    // The bound depends on the container's height and not on the thousand players. A height of
    // 1000 would allow (1000 + 260) / 140 = 9, plus 2, so 11 rows.
    EXPECT_LE(list->UsedRowCount(), static_cast<int>((list->container->Height() + 2 * 130) / 140) + 2);
    EXPECT_EQ(list->RowShowing(500), nullptr);
    EXPECT_NE(list->RowShowing(25)->Name(), "YOU");
}

TEST_F(Leadboard, TheArrowShowsTheDirectionOfTheClimb) {
    SavePlace(100);
    // Equal ends leave the climb no choice of length: from 100 it must finish at 130, shown as
    // "#870".
    board->SetRange(30, 30);
    board->Show();
    Seconds(0.8f);  // the wait and the growth
    ASSERT_TRUE(list->IsClimbing());
    EXPECT_TRUE(list->currentRow->sprUp->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(list->currentRow->sprDown->GetSceneObject().ActiveSelf());
    Seconds(1.5f);
    // Halfway the place text counts between the two places.
    const int shown = std::stoi(list->currentRow->Place().substr(1));
    EXPECT_LT(shown, 900);
    EXPECT_GT(shown, 870);
    Seconds(3);
    EXPECT_EQ(SavedPlace(), 130);
    ASSERT_NE(list->RowShowing(130), nullptr);
    EXPECT_EQ(list->RowShowing(130)->Name(), "YOU");
    EXPECT_EQ(list->RowShowing(130)->Place(), "#870");
}

// Saved place, climb range, and the place the board must end on (or its range).
struct PlaceCase {
    int saved;
    int range;
    int low;
    int high;
};
class LeadboardPlaces : public Leadboard, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(LeadboardPlaces, ThePlayersRowIsAlwaysOnTheBoardAtTheSavedPlace) {
    const PlaceCase c = GetParam();
    SavePlace(c.saved);
    board->SetRange(c.range, c.range);
    // Waiting for Next lets the climb finish and its place be saved before SavedPlace is read.
    OpenUntilNext();
    const int place = SavedPlace();
    EXPECT_GE(place, c.low);
    EXPECT_LE(place, c.high);
    ASSERT_NE(list->RowShowing(place), nullptr) << place;
    EXPECT_EQ(list->RowShowing(place)->Name(), "YOU");
    EXPECT_EQ(list->RowShowing(place)->Place(), "#" + std::to_string(1000 - place));
}

// Where low equals high the end is exact: 900 + 500 is held at 999, and 10 - 50 at 1. The wider
// cases allow a push back of 100 to 200 places, so 995 may end from 795 to 895, and 5000, first
// held at 999, from 799 to 899. A start at 989 is not pushed back.
INSTANTIATE_TEST_SUITE_P(Cases, LeadboardPlaces,
                         ::testing::Values(PlaceCase{995, 0, 795, 895},  // near the top: pushed back first
                                           PlaceCase{989, 0, 989, 989},  //
                                           PlaceCase{900, 500, 999, 999},  // a climb past the top stops there
                                           PlaceCase{-40, 0, 1, 1},      // a broken saved place comes onto the board
                                           PlaceCase{5000, 0, 799, 899},   // the top end, then pushed back
                                           PlaceCase{10, -50, 1, 1}));

TEST_F(Leadboard, NextClosesThePopupAndRunsTheCallbackOnceAQuarterSecondLater) {
    SavePlace(24);
    int nexts = 0;
    board->OnNext([&] { ++nexts; });
    OpenUntilNext();
    ASSERT_TRUE(Tap(board->View()->btnNext.Get()));
    // The second tap lands while the popup is closing. Its result is not checked, but it must not
    // add another callback, which is why the count is read again a second later.
    Tap(board->View()->btnNext.Get());
    Seconds(0.2f);
    EXPECT_EQ(nexts, 0);
    Seconds(0.2f);
    EXPECT_EQ(nexts, 1);
    Seconds(1);
    EXPECT_EQ(nexts, 1);
    // Closed means off: an invisible dimmer must not keep taking the game's touches.
    EXPECT_FALSE(board->View()->GetSceneObject().ActiveSelf());
}

TEST_F(Leadboard, AFlingDecaysByTheFactorEachFrameAndStopsAtATenthOfAUnit) {
    SavePlace(500);
    OpenUntilNext();
    const Engine::Vector2 at = ScreenOf(*list->Widget());
    Pointer(Engine::InputEvent::Kind::PointerDown, at);
    // Six moves of 12 make 72 in all, and the release comes at the last of those points, so it
    // adds no movement itself. The downward drag gives a negative velocity.
    for (int i = 1; i <= 6; ++i) Pointer(Engine::InputEvent::Kind::PointerMove, {at.x, at.y - 12.0f * i});
    Pointer(Engine::InputEvent::Kind::PointerUp, {at.x, at.y - 72});
    const float v0 = list->Velocity();
    ASSERT_LT(v0, 0);
    const float before = list->Scroll();
    Frames(1);
    EXPECT_NEAR(list->Velocity(), v0 * 0.9f, std::abs(v0) * 1e-4f);
    EXPECT_LT(list->Scroll(), before);
    Seconds(3);
    // Multiplying by 0.9 alone approaches zero without soon reaching it, so an exact 0 depends on
    // the cut-off. A speed of 1000, for example, drops below 0.1 after 88 frames.
    EXPECT_EQ(list->Velocity(), 0.0f);
}

TEST_F(Leadboard, DraggingAListThatFitsDoesNotMoveIt) {
    OpenUntilNext();
    // Three rows are fewer than the container holds. UpdateContent follows so that the list takes
    // up the new count before the drag.
    list->OnQuantity = [] { return 3; };
    list->UpdateContent();
    Frames(1);
    const float before = list->Scroll();
    const Engine::Vector2 at = ScreenOf(*list->Widget());
    Pointer(Engine::InputEvent::Kind::PointerDown, at);
    Pointer(Engine::InputEvent::Kind::PointerMove, {at.x, at.y + 100});
    Pointer(Engine::InputEvent::Kind::PointerUp, {at.x, at.y + 100});
    // A few more frames after the release would expose a fling left over from the drag.
    Frames(5);
    EXPECT_EQ(list->Scroll(), before);
}

TEST_F(Leadboard, TheLocationFlagFollowsTheSystemLanguage) {
    LeadboardView& view = *board->View();
    for (const auto& [language, flag] :
         std::vector<std::pair<std::string, std::string>>{{"German", "flag_de"},
                                                          {"ChineseTraditional", "flag_cn"},
                                                          {"Japanese", "flag_jp"},
                                                          {"Italian", "flag_en"},
                                                          {"3", "flag_en"}}) {
        Engine::Application::SetSystemLanguage(language);
        // The view is asked again after each change without running a frame, so the answer has to
        // follow the current language. Names without a flag of their own, such as "Italian" or
        // "3", fall back to "flag_en".
        EXPECT_EQ(view.GetLocationFlag(), flag) << language;
    }
    // Plain "Chinese" counts as the simplified form, although the traditional one shows the same
    // "flag_cn".
    EXPECT_EQ(LeadboardView::FlagOfLanguage("Chinese"), LanguageFlag::ChineseSimp);
}
