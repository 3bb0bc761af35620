/*
 * Exercises the shared popup base through a small popup assembled in code, so the results do not
 * depend on a shipped template. Show binds the button, resets it and starts the tweens; Hide
 * unbinds it and plays the way out, at whose end the view turns itself off. The tests run frames
 * to chosen moments between those two calls and compare alpha, scale and the top bar's height with
 * worked-out values.
 */
#include <gtest/gtest.h>

#include "platform/core/Time.h"
#include "platform/ui/widgets/UISprite.h"
#include "platform/ui/widgets/UITouchArea.h"
#include "screens/common/PopupView.h"
#include "tests/screens/ScreenFixture.h"

using Scorvale::Screens::PopupTimings;
using Scorvale::Screens::PopupView;
using Scorvale::Screens::UIButtonTrigger;

namespace {

// A popup with one button, built in code over the shared base.
class TestPopup : public PopupView {
public:
    Engine::Event<> EventOk;
    UIButtonTrigger* ok = nullptr;
    PopupTimings timings;
    Engine::TweenHandle okFade;

    // Begin() guards the binding, so a second Show without a Hide between them leaves one handler
    // and one tap is still heard once. The button is reset before the tweens start, which undoes
    // an earlier fade.
    void Show() {
        if (_handlers.Begin()) _handlers.Add(ok, [this] { Scorvale::Screens::RaiseIfHeard(EventOk); });
        ResetButton(ok, okFade);
        PlayShow();
    }
    // The handlers go before the animation starts, so a tap while the popup slides out is not
    // passed on.
    void Hide() {
        _handlers.RemoveAll();
        PlayHide();
    }
    void ShowOk(bool show) { FadeButton(ok, okFade, show); }

protected:
    // Hands the base the public field, so a test can change the pace before calling Show.
    PopupTimings Timings() const override { return timings; }
};

class Popup : public ScreenTests::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        Engine::SceneObject* o = Engine::SceneObject::Create("Popup", &rootObject->GetTransform());
        // Stays inactive while parts are added and assigned, so the popup first becomes active
        // with its references in place.
        o->SetActive(false);
        o->AddComponent<Engine::UIWidget>()->SetDimensions(848, 1812);
        auto* bg = Engine::SceneObject::Create("Background", &o->GetTransform())->AddComponent<Engine::UISprite>();
        bg->SetSpriteName("white");
        auto* body = Engine::SceneObject::Create("Popup", &o->GetTransform())->AddComponent<Engine::UIWidget>();
        auto* top = Engine::SceneObject::Create("Top", &o->GetTransform())->AddComponent<Engine::UIWidget>();
        top->SetDimensions(800, 200);
        Engine::SceneObject* button = Engine::SceneObject::Create("Ok", &body->GetTransform());
        button->AddComponent<Engine::UISprite>()->SetDimensions(300, 120);
        button->AddComponent<Engine::UITouchArea>();
        view = o->AddComponent<TestPopup>();
        view->ok = button->AddComponent<UIButtonTrigger>();
        view->background = bg;
        view->popup = body;
        view->top = top;
        o->SetActive(true);
        // Each test starts from a hidden popup.
        view->SetActive(false);
        view->EventOk.Subscribe([this] { ++oks; });
    }
    float TopY() const { return view->top->GetTransform().LocalPosition().y; }

    TestPopup* view = nullptr;
    int oks = 0;
};

TEST_F(Popup, ShowRunsTheSharedTweenTable) {
    view->Show();
    EXPECT_TRUE(view->GetSceneObject().ActiveSelf());
    // From-to tweens write their start values at once, before their delays.
    EXPECT_FLOAT_EQ(view->popup->Alpha(), 0);
    EXPECT_FLOAT_EQ(view->popup->GetTransform().LocalScale().x, 0.5f);
    // 906 is half the view's height and 100 half the bar's, so at 1006 the bar sits just above the
    // upper edge.
    EXPECT_FLOAT_EQ(TopY(), 1812 / 2.0f + 100);
    Seconds(0.2f);
    EXPECT_FLOAT_EQ(view->popup->Alpha(), 0) << "the body waits 0.25 s";
    Seconds(0.1f);
    EXPECT_NEAR(view->background->Alpha(), 0.75f, 1e-4f);
    Seconds(0.5f);
    EXPECT_NEAR(view->popup->Alpha(), 1, 1e-4f);
    EXPECT_NEAR(view->popup->GetTransform().LocalScale().x, 1, 1e-4f);
    // The bar comes to rest at 906 - 100 + 10 = 816, which is 190 units below its start.
    EXPECT_NEAR(TopY(), 1812 / 2.0f - 100 + 10, 1e-3f);
}

TEST_F(Popup, HideTurnsTheViewOffWhenTheTopBarHasLeftAndAShowMeanwhileKeepsItOn) {
    view->Show();
    Seconds(1);
    view->Hide();
    Seconds(0.3f);
    // This Show must cancel the pending switch-off of the Hide before it, or the view would go
    // dark during the next second.
    view->Show();  // before the slide ended
    Seconds(1);
    EXPECT_TRUE(view->GetSceneObject().ActiveSelf());
    view->Hide();
    Seconds(0.65f);
    EXPECT_FALSE(view->GetSceneObject().ActiveSelf());
    EXPECT_NEAR(view->background->Alpha(), 0, 1e-4f);
}

TEST_F(Popup, ButtonsAreHeardOncePerShowingHoweverOftenItIsShown) {
    view->Show();
    // Shown twice on purpose, to catch a doubled handler.
    view->Show();
    Seconds(1);
    ASSERT_TRUE(Tap(view->ok));
    EXPECT_EQ(oks, 1);
    view->Hide();
    Seconds(1);
    view->Show();
    Seconds(1);
    ASSERT_TRUE(Tap(view->ok));
    EXPECT_EQ(oks, 2);
}

TEST_F(Popup, TheButtonFadeTurnsItOffAtTheEndAndBackOnFromZero) {
    view->Show();
    Seconds(1);
    view->ShowOk(false);
    Seconds(0.3f);
    EXPECT_FALSE(view->ok->GetSceneObject().ActiveSelf());
    view->ShowOk(true);
    EXPECT_TRUE(view->ok->GetSceneObject().ActiveSelf());
    // Switching back on starts from alpha 0 in the same call, so the button does not flash at full
    // strength before fading in.
    EXPECT_FLOAT_EQ(view->ok->Alpha(), 0);
    Seconds(0.3f);
    EXPECT_NEAR(view->ok->Alpha(), 1, 1e-4f);
}

TEST_F(Popup, TheSettingsPaceIgnoresTheTimeScale) {
    view->timings.ignoreTimeScale = true;
    Engine::Time::SetTimeScale(0.2f);  // slowed: scaled tweens would be far from done
    view->Show();
    // At a scale of 0.2 these 0.8 s count as 0.16 s of scaled time, less than the body's 0.25 s
    // delay, so only tweens on unscaled time can have finished.
    Seconds(0.8f);
    // The scale is a static setting, so it is put back before the test ends.
    Engine::Time::SetTimeScale(1);
    EXPECT_NEAR(TopY(), 1812 / 2.0f - 100 + 10, 1e-3f);
    EXPECT_NEAR(view->popup->Alpha(), 1, 1e-4f);
}

}  // namespace
