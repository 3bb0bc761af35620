/*
 * Checks the cover that fades over the screen between scenes, and the ring of dots it can show.
 * Show and Hide run over time and end in callbacks set beforehand, while the immediate variants
 * act within the call. Tests therefore set the callback, start the fade, let time pass, and then
 * read the alpha, the active flag and the counters.
 */
#include <gtest/gtest.h>

#include "tests/screens/ScreenFixture.h"
#include "platform/ui/widgets/UIWidget.h"
#include "screens/transition/PreloaderView.h"
#include "screens/transition/TransitionController.h"

namespace {

using Scorvale::Screens::TransitionController;

class Transition : public ScreenTests::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        cover = menu->GetController<TransitionController>();
        ASSERT_NE(cover, nullptr);
        ASSERT_NE(cover->View(), nullptr);
    }
    float Alpha() { return cover->View()->Widget()->Alpha(); }
    bool On() { return cover->View()->GetSceneObject().ActiveSelf(); }

    TransitionController* cover = nullptr;
    int shown = 0, hidden = 0;
};

TEST_F(Transition, TheCoverIsBuiltOverTheRootAndSwitchedOff) {
    EXPECT_FALSE(On());
    // The cast gives the cover's base-class pointer, so that it can be compared with the pointer
    // kept in the menu's list.
    EXPECT_EQ(menu->Controllers().front().get(), static_cast<Kestrune::IController*>(cover))
        << "the first controller of the start-up";
    EXPECT_NE(cover->View()->preloader.Get(), nullptr);
}

TEST_F(Transition, DelayedShowStaysClearThenFadesInAndCallsBackOnce) {
    cover->EventShowComplete.Subscribe([&] { ++shown; });
    int callbacks = 0;
    cover->OnShowComplete([&] { ++callbacks; }).Show(0.5f);
    Seconds(0.45f);
    // During the delay the cover is already switched on but fully clear; by 0.8 s the fade has
    // finished.
    EXPECT_TRUE(On());
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    Seconds(0.35f);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(callbacks, 1);
    // The callback was used up by the first Show, so a second one must leave the count at 1.
    cover->Show(0);
    Seconds(0.5f);
    EXPECT_EQ(callbacks, 1) << "one-shot";
}

TEST_F(Transition, HideRightAfterShowDropsTheShowAndSwitchesOff) {
    int showCallbacks = 0, hideCallbacks = 0;
    cover->OnShowComplete([&] { ++showCallbacks; }).Show(0);
    // Two frames put the show in progress, so Hide interrupts it: the show callback is dropped and
    // the hide callback still runs.
    Frames(2);
    cover->OnHideComplete([&] { ++hideCallbacks; });
    cover->Hide();
    Seconds(0.3f);
    EXPECT_EQ(showCallbacks, 0);
    EXPECT_EQ(hideCallbacks, 1);
    EXPECT_FALSE(On());
}

TEST_F(Transition, OnlyTheLastShowCallbackRuns) {
    std::vector<int> ran;
    cover->OnShowComplete([&] { ran.push_back(1); });
    // Setting a callback replaces the waiting one; they do not queue.
    cover->OnShowComplete([&] { ran.push_back(2); });
    cover->Show(0);
    Seconds(0.3f);
    EXPECT_EQ(ran, std::vector<int>{2});
}

TEST_F(Transition, ShowImmediatelyDuringAHideIsOpaqueThenTheHideGoesOn) {
    cover->ShowImmediately();
    EXPECT_TRUE(On());
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    cover->Hide();
    Frames(5);
    // Makes the cover opaque at once but does not cancel the hide, which goes on and switches it
    // off.
    cover->ShowImmediately();
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    Seconds(0.3f);
    EXPECT_FALSE(On());
}

TEST_F(Transition, PreloaderDotsLightUpRoundAgainstTheirOrder) {
    cover->ShowImmediately();
    cover->ShowPreloaderImmediately(true);
    Frames(2);
    auto* preloader = cover->View()->preloader.Get();
    ASSERT_EQ(preloader->Items().size(), 8u);
    EXPECT_EQ(preloader->NextIndex(), 0);
    Seconds(0.13f);
    // With 8 dots a step back from 0 wraps round to 7. The next wait brings the total past 0.25 s,
    // so a second step gives 6.
    EXPECT_EQ(preloader->NextIndex(), 7) << "one step back from the first dot every 0.125 s";
    Seconds(0.125f);
    EXPECT_EQ(preloader->NextIndex(), 6);
}

}  // namespace
