// The autoplay marker finds where a finger would press a marked button, and only when a press
// there reaches it through the hit tests the window uses.
#include <gtest/gtest.h>

#include "platform/core/Input.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/autoplay/AutoplayButton.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/canvas/RectTransform.h"
#include "platform/ui/canvas/UIButton.h"
#include "platform/ui/canvas/UIImage.h"
#include "platform/ui/widgets/IUIEventReceiver.h"
#include "platform/ui/widgets/UICamera.h"
#include "platform/ui/widgets/UIRoot.h"
#include "platform/ui/widgets/UITouchArea.h"
#include "platform/ui/widgets/UIWidget.h"

using namespace Engine;

namespace {

// Provides a running runtime and an empty canvas. The screen is half the canvas's default
// reference size in both directions, so one pixel is two canvas units, and positions count from
// the canvas centre with y upwards.
class AutoplayButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::SetSize(414, 896);
        canvasObject = SceneObject::Create("Canvas");
        canvasObject->AddComponent<RectTransform>();
        canvas = canvasObject->AddComponent<Canvas>();
    }
    // The image gives the button a surface that the hit test can find. All buttons made here raise
    // the same counter, so clicks tells how many clicks arrived, not which button took them.
    UIButton* Button(const char* name, Vector2 size, Vector2 position) {
        SceneObject* o = SceneObject::Create(name, &canvasObject->GetTransform());
        auto* rt = o->AddComponent<RectTransform>();
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(position);
        o->AddComponent<UIImage>();
        auto* b = o->AddComponent<UIButton>();
        b->Clicked.Subscribe([this] { ++clicks; });
        return b;
    }
    // What the autoplay driver does: press and release at the marker's point, a frame each.
    void Press(Vector2 screen) {
        Input::Queue({InputEvent::Kind::PointerDown, screen});
        runtime.Tick(1.0f / 60);
        Input::Queue({InputEvent::Kind::PointerUp, screen});
        runtime.Tick(1.0f / 60);
    }

    // As a member it is constructed before SetUp runs, so the runtime exists by the time the first
    // SceneObject is made.
    Runtime runtime;
    SceneObject* canvasObject = nullptr;
    Canvas* canvas = nullptr;
    int clicks = 0;
};

TEST_F(AutoplayButtonTest, APressAtTheMarkersPointClicksTheButton) {
    UIButton* ok = Button("Ok", {200, 100}, {150, -500});
    AutoplayButton& marker = AutoplayButton::Mark(ok->GetSceneObject());
    runtime.Tick(1.0f / 60);
    const auto point = marker.PressPoint();
    // An ASSERT, because the lines below dereference the optional and must not run when it is
    // empty.
    ASSERT_TRUE(point);
    // At scale 0.5 the canvas point (150, -500) lies 75 pixels right of the centre and 250 below
    // it: (207 + 75, 448 - 250) = (282, 198).
    EXPECT_NEAR(point->x, canvas->CanvasToScreen({150, -500}).x, 0.5f);
    EXPECT_NEAR(point->y, canvas->CanvasToScreen({150, -500}).y, 0.5f);
    Press(*point);
    EXPECT_EQ(clicks, 1);
    ASSERT_EQ(AutoplayButton::Candidates().size(), 1u);
    EXPECT_EQ(AutoplayButton::Candidates()[0], &marker);
}

TEST_F(AutoplayButtonTest, ACoveredHiddenOrSwitchedOffButtonIsNotPressable) {
    UIButton* ok = Button("Ok", {200, 100}, {0, 0});
    AutoplayButton& marker = AutoplayButton::Mark(ok->GetSceneObject());
    runtime.Tick(1.0f / 60);
    ASSERT_TRUE(marker.PressPoint());

    auto* group = ok->GetSceneObject().AddComponent<CanvasGroup>();
    group->SetAlpha(0);
    // No Tick lies between the change and the question: PressPoint looks at the group's state when
    // it is called, not at a result kept from the last frame.
    EXPECT_FALSE(marker.PressPoint()) << "faded out";
    group->SetAlpha(1);

    // Created after the button under the same parent, so it lies on top. Its 400 by 400 units
    // reach past the 200 by 100 button on all sides, which leaves no free spot to press.
    SceneObject* cover = SceneObject::Create("Cover", &canvasObject->GetTransform());
    cover->AddComponent<RectTransform>()->SetSizeDelta({400, 400});
    cover->AddComponent<UIImage>();
    runtime.Tick(1.0f / 60);
    EXPECT_FALSE(marker.PressPoint()) << "covered";
    cover->SetActive(false);
    EXPECT_TRUE(marker.PressPoint());

    ok->GetSceneObject().SetActive(false);
    EXPECT_FALSE(marker.PressPoint()) << "inactive";
    // A marker on an inactive object also drops out of the candidate list, so a driver that walks
    // the list does not meet it.
    EXPECT_TRUE(AutoplayButton::Candidates().empty());
}

TEST_F(AutoplayButtonTest, HigherPriorityComesFirstThenTheNewestMark) {
    AutoplayButton& a = AutoplayButton::Mark(Button("A", {50, 50}, {-100, 0})->GetSceneObject());
    AutoplayButton& b = AutoplayButton::Mark(Button("B", {50, 50}, {100, 0})->GetSceneObject());
    // The 5 outranks the default priority that A and B share. Between those two the later mark
    // wins, so the order is popup, b, a.
    AutoplayButton& popup = AutoplayButton::Mark(Button("Popup", {50, 50}, {0, 200})->GetSceneObject(), 5);
    const auto order = AutoplayButton::Candidates();
    ASSERT_EQ(order.size(), 3u);
    EXPECT_EQ(order[0], &popup);
    EXPECT_EQ(order[1], &b);
    EXPECT_EQ(order[2], &a);
}

// Takes the other input path: the touch area is hit through the UICamera under the UIRoot, not
// through a canvas. The fixture's canvas is present but has no elements that could cover the
// widget.
TEST_F(AutoplayButtonTest, AToolkitTouchAreaIsPressedThroughItsRoot) {
    // Must be a Component to sit on the widget's object and an IUIEventReceiver to be told of the
    // click. It counts for itself, apart from the fixture's counter, which follows canvas buttons.
    class Clicks : public Component, public IUIEventReceiver {
    public:
        int clicks = 0;
        void OnClick() override { ++clicks; }
    };
    SceneObject* rootObject = SceneObject::Create("UI Root");
    rootObject->AddComponent<UIRoot>();
    SceneObject::Create("Camera", &rootObject->GetTransform())->AddComponent<UICamera>();
    SceneObject* w = SceneObject::Create("Play", &rootObject->GetTransform());
    w->GetTransform().SetLocalPosition({0, -400, 0});
    w->AddComponent<UIWidget>()->SetDimensions(300, 120);
    w->AddComponent<UITouchArea>();
    auto* receiver = w->AddComponent<Clicks>();
    AutoplayButton& marker = AutoplayButton::Mark(*w);
    runtime.Tick(1.0f / 60);
    const auto point = marker.PressPoint();
    ASSERT_TRUE(point);
    EXPECT_LT(point->y, 896.0f / 2);  // below the centre: y grows upwards
    Press(*point);
    EXPECT_EQ(receiver->clicks, 1);
}

}  // namespace
