/*
 * Checks the on-screen stick: it stays active but invisible, reports touches, and turns a drag
 * into force, angle and knob position. Tests feed pointer events at screen positions, then read
 * the state from the controller and the knob from the view. A press must come before the moves,
 * and a release or SetEnable(false) ends the touch.
 */
#include <gtest/gtest.h>

#include "platform/ui/widgets/UISprite.h"
#include "screens/touch_stick/TouchStickController.h"
#include "tests/screens/ScreenFixture.h"

using Engine::InputEvent;
using Scorvale::Screens::TouchStickController;
using Scorvale::Screens::TouchStickView;

namespace {

class TouchStick : public ScreenTests::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        stick = menu->GetController<TouchStickController>();
        ASSERT_NE(stick, nullptr);
        view = stick->View();
        ASSERT_NE(view, nullptr);
        Frames(30);
    }
    TouchStickController* stick = nullptr;
    TouchStickView* view = nullptr;
};

TEST_F(TouchStick, ItStaysActiveInvisibleAndRestsAFifthAboveTheBottom) {
    EXPECT_TRUE(view->GetSceneObject().ActiveSelf());
    // Transparent sprites on an active object let the stick hear touches without being seen.
    EXPECT_FLOAT_EQ(view->sprStick->Alpha(), 0);
    EXPECT_FLOAT_EQ(view->sprBackground->Alpha(), 0);
    const float h = resize->Height();
    // The position is measured from the middle of the screen: a height of 1000 gives 200 - 500 =
    // -300.
    EXPECT_NEAR(view->GetTransform().LocalPosition().y, 0.2f * h - h / 2, 0.5f);
}

TEST_F(TouchStick, ATouchAnywhereRunsTheOneShotCallbackOnceAndRaisesTheEventEachTime) {
    int callbacks = 0, touches = 0;
    view->EventTouch.Subscribe([&] { ++touches; });
    // Hiding the stick does not stop it from hearing touches. The callback is spent on the first
    // tap, while the event is raised by both.
    stick->SetEnable(true).SetVisible(false).OnTouch([&] { ++callbacks; });
    TapScreen({30, 850});
    TapScreen({380, 40});
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(touches, 2);
}

TEST_F(TouchStick, DraggingBeyondTheRadiusKeepsTheKnobOnTheCircle) {
    Pointer(InputEvent::Kind::PointerDown, {200, 300});
    // The pointer moves right in steps of 40, from 240 to 600, and ends 400 units from the press.
    for (int i = 0; i < 10; ++i) Pointer(InputEvent::Kind::PointerMove, {200.0f + 40.0f * static_cast<float>(i + 1), 300});
    EXPECT_TRUE(stick->IsTouched());
    // Force stops at 1 however far the finger goes, and a drag straight to the right gives angle
    // 0.
    EXPECT_NEAR(stick->Force(), 1, 1e-4f);
    EXPECT_NEAR(stick->Angle(), 0, 1e-3f);
    EXPECT_NEAR(view->StickPosition().Magnitude(), view->radius, 1e-3f);
    Pointer(InputEvent::Kind::PointerUp, {600, 300});
    EXPECT_FALSE(stick->IsTouched());
    // The knob springs back to the centre, even over a long frame.
    runtime.Tick(0.5f);
    EXPECT_NEAR(view->StickPosition().Magnitude(), 0, 1e-3f);
}

TEST_F(TouchStick, DisablingWhileTouchedResetsAndIgnoresPresses) {
    int touches = 0;
    view->EventTouch.Subscribe([&] { ++touches; });
    Pointer(InputEvent::Kind::PointerDown, {200, 300});
    Pointer(InputEvent::Kind::PointerMove, {260, 330});
    stick->SetEnable(false);
    EXPECT_FALSE(stick->IsTouched());
    // The reset is immediate: no frame runs between disabling and this check.
    EXPECT_FLOAT_EQ(view->StickPosition().Magnitude(), 0);
    Pointer(InputEvent::Kind::PointerUp, {260, 330});
    TapScreen({100, 100});
    // The one touch counted is the press made before disabling; the later tap adds nothing.
    EXPECT_EQ(touches, 1);
}

}  // namespace
