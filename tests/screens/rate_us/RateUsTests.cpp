/*
 * Checks the rating popup and the short notice it raises when no star was chosen. The fixture
 * takes both controllers from the menu; Open arms a callback that counts closings, shows the popup
 * and waits for it to appear. From there a test taps stars and buttons, and follows the smile, the
 * log lines, the late Maybe later button and the return to the opener.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/SceneObject.h"
#include "platform/text/CaptureSink.h"
#include "screens/common/ScreensHooks.h"
#include "screens/notify/PopupNotifyController.h"
#include "screens/rate_us/RateUsController.h"
#include "tests/screens/ScreenFixture.h"

using Scorvale::Screens::PopupNotifyController;
using Scorvale::Screens::PopupNotifyView;
using Scorvale::Screens::RateUsController;
using Scorvale::Screens::RateUsView;
using Scorvale::Screens::ScreensHooks;

namespace {

class RateUs : public ScreenTests::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        rateUs = menu->GetController<RateUsController>();
        ASSERT_NE(rateUs, nullptr);
        view = rateUs->View();
        ASSERT_NE(view, nullptr);
        notice = menu->GetController<PopupNotifyController>();
        ASSERT_NE(notice, nullptr);
    }
    void Open() {
        // The callback is set before Show, so it belongs to this opening; closed then tells how
        // often control came back to the opener.
        rateUs->OnNext([this] { ++closed; }).Show();
        Seconds(0.6f);
    }
    // The index counts from zero, so TapStar(2) selects three stars.
    bool TapStar(int i) { return Tap(view->Stars()[static_cast<std::size_t>(i)]->GetComponent<Scorvale::Screens::UIButtonTrigger>()); }
    bool MaybeLaterShown() const { return view->btnMaybeLater->GetSceneObject().ActiveSelf(); }

    RateUsController* rateUs = nullptr;
    RateUsView* view = nullptr;
    PopupNotifyController* notice = nullptr;
    int closed = 0;
};

}  // namespace

TEST_F(RateUs, FiveStarsSelectUpToTheTappedOne) {
    ASSERT_EQ(view->Stars().size(), 5u);
    EXPECT_FALSE(view->GetSceneObject().ActiveSelf());
    Open();
    ASSERT_TRUE(TapStar(2));
    EXPECT_EQ(view->SelectedCount(), 3);
    // Tapping a lower star takes the selection back down: from three stars to one.
    ASSERT_TRUE(TapStar(0));
    Seconds(0.3f);
    EXPECT_EQ(view->SelectedCount(), 1);
    EXPECT_TRUE(view->Stars()[0]->IsSelected());
    EXPECT_FALSE(view->Stars()[1]->IsSelected());
}

TEST_F(RateUs, RatingShowsASmileLogsItAndClosesIntoTheOpenersCallback) {
    // The sink is made before the popup opens so that it catches the lines logged along the way.
    Engine::CaptureSink log;
    Open();
    ASSERT_TRUE(TapStar(3));
    ASSERT_TRUE(Tap(view->btnRate.Get()));
    EXPECT_TRUE(view->sprSmile->GetSceneObject().ActiveSelf());
    EXPECT_EQ(view->sprSmile->SpriteName(), "smile_4");
    Seconds(1.0f);
    EXPECT_FALSE(MaybeLaterShown());  // rated before 2.5 s: not in this opening
    // The smile stays for a while after rating, so the callback has not run one second later.
    EXPECT_EQ(closed, 0);
    Seconds(2.0f);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "Set rating 4"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "System rating popup is not implemented yet!"));
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(view->GetSceneObject().ActiveSelf());
}

TEST_F(RateUs, RateWithoutAStarShowsTheNoticeAndTheMaybeLaterButtonStillComes) {
    Open();
    // Without a star the press does not rate: it raises the notice, and the popup stays open.
    ASSERT_TRUE(Tap(view->btnRate.Get()));
    PopupNotifyView* toast = notice->View();
    ASSERT_NE(toast, nullptr);
    EXPECT_TRUE(toast->GetSceneObject().ActiveSelf());
    EXPECT_EQ(toast->description->Text(), "Tap on a star to rate us :)");
    EXPECT_TRUE(view->IsShowing());
    // Together with the 0.6 s in Open this passes the 2.5 s at which Maybe later appears, and it
    // also outlasts the notice.
    Seconds(2.2f);
    EXPECT_TRUE(MaybeLaterShown());
    EXPECT_FALSE(toast->GetSceneObject().ActiveSelf());  // it hid itself
    ASSERT_TRUE(Tap(view->btnMaybeLater.Get()));
    Seconds(1.0f);
    EXPECT_EQ(closed, 1);
}

TEST_F(RateUs, TwoNoticesInARowRunOneAnimationWithTheSecondText) {
    notice->SetDescription("first").Show();
    Seconds(0.5f);
    notice->SetDescription("second").Show();
    EXPECT_EQ(notice->View()->description->Text(), "second");
    // The waits add up to 1.9 s, past the first animation's end; an animation restarted at 0.5 s
    // would run until 2.25 s and leave the notice on here.
    Seconds(1.4f);  // the first animation's 1.75 s end
    EXPECT_FALSE(notice->View()->GetSceneObject().ActiveSelf());
}

TEST_F(RateUs, TheSettingsPopupHandsOverToIt) {
    // Calling an empty std::function throws, so the hook is checked before it is used.
    ASSERT_TRUE(ScreensHooks::openRateUs);
    int back = 0;
    EXPECT_TRUE(ScreensHooks::openRateUs([&] { ++back; }));
    // Maybe later comes 2.5 s after the opening, so it can be pressed by now.
    Seconds(3.0f);
    ASSERT_TRUE(Tap(view->btnMaybeLater.Get()));
    Seconds(1.0f);
    EXPECT_EQ(back, 1);
}
