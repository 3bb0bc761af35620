/*
 * Tests the button trigger on a minimal scene of one UI root and camera, without the app's
 * start-up object. Buttons are built in code, and pointer events are queued in screen pixels and
 * delivered by running a frame, so they pass through the toolkit's own hit test before the trigger
 * raises anything. Each button writes its name and event into shared lists, which lets the tests
 * compare exact sequences across several buttons. Scale, alpha and activity are then read directly
 * from the objects after a counted number of frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/text/CaptureSink.h"
#include "platform/core/Input.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/widgets/UIButtonScale.h"
#include "platform/ui/widgets/UICamera.h"
#include "platform/ui/widgets/UILabel.h"
#include "platform/ui/widgets/UIRoot.h"
#include "platform/ui/widgets/UISprite.h"
#include "platform/ui/widgets/UITouchArea.h"
#include "platform/ui/widgets/UIWidgetButton.h"
#include "screens/common/UIButtonTrigger.h"
#include "screens/common/UIElement.h"

using namespace Engine;
using Scorvale::Screens::UIButtonTrigger;
using Scorvale::Screens::UIElement;

namespace {

constexpr float FRAME = 1.0f / 60;

class ButtonTrigger : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::SetSize(828, 1792);
        rootObject = SceneObject::Create("UI Root");
        root = rootObject->AddComponent<UIRoot>();
        // The camera sits under the root, beside the buttons that the tests add there.
        SceneObject::Create("Camera", &rootObject->GetTransform())->AddComponent<UICamera>();
    }

    // A touchable button (sprite, touch area, trigger) that records its events.
    UIButtonTrigger* MakeButton(const std::string& name, Vector3 position, int depth = 0) {
        SceneObject* o = SceneObject::Create(name, &rootObject->GetTransform());
        o->GetTransform().SetLocalPosition(position);
        auto* sprite = o->AddComponent<UISprite>();
        // The sprite covers 100 units to each side of the position and 50 above and below it; the
        // tap points in the tests are chosen from these half sizes.
        sprite->SetDimensions(200, 100);
        sprite->SetDepth(depth);
        o->AddComponent<UITouchArea>();
        auto* button = o->AddComponent<UIButtonTrigger>();
        // The handlers capture the name by value, since the argument is often a temporary that is
        // gone once this method returns. Hover goes into its own list, so that moving the pointer
        // does not disturb the exact press sequences.
        button->EventOver.Subscribe([this, name] { hovers.push_back(name + ":over"); });
        button->EventOut.Subscribe([this, name] { hovers.push_back(name + ":out"); });
        button->EventDown.Subscribe([this, name] { log.push_back(name + ":down"); });
        button->EventUp.Subscribe([this, name] { log.push_back(name + ":up"); });
        button->EventClick.Subscribe([this, name] { log.push_back(name + ":click"); });
        return button;
    }
    // Takes UI units and converts them to pixels through the root. Each event gets its own frame,
    // so a Tap is a press in one frame and a release in the next.
    void Pointer(InputEvent::Kind kind, Vector2 ui) {
        Input::Queue({kind, root->UIToScreen(ui)});
        runtime.Tick(FRAME);
    }
    void Tap(Vector2 ui) {
        Pointer(InputEvent::Kind::PointerDown, ui);
        Pointer(InputEvent::Kind::PointerUp, ui);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) runtime.Tick(FRAME);
    }

    Runtime runtime;
    SceneObject* rootObject = nullptr;
    UIRoot* root = nullptr;
    std::vector<std::string> log;     // press, release and click
    std::vector<std::string> hovers;  // the free pointer's comings and goings
};

TEST_F(ButtonTrigger, PressReleaseAndClickArriveInThatOrderWithTheScaleAnimation) {
    UIButtonTrigger* play = MakeButton("play", {0, 0, 0});
    Pointer(InputEvent::Kind::PointerDown, {10, 10});
    EXPECT_EQ(log, (std::vector<std::string>{"play:down"}));
    Frames(7);  // 0.1 s of tween after the frame it was made in
    EXPECT_NEAR(play->Scale(), 0.9f, 1e-4f);

    Pointer(InputEvent::Kind::PointerUp, {10, 10});
    // Up is raised at once, then the toolkit's click; the release tween is already running.
    EXPECT_EQ(log, (std::vector<std::string>{"play:down", "play:up", "play:click"}));
    // The release tween has not moved the scale yet in the frame that created it.
    EXPECT_NEAR(play->Scale(), 0.9f, 1e-4f);
    // 16 frames are about 0.27 s, enough for the release to finish.
    Frames(16);
    EXPECT_NEAR(play->Scale(), 1.0f, 1e-4f);
}

TEST_F(ButtonTrigger, ASecondPressDuringTheReleaseStartsFromTheCurrentScale) {
    UIButtonTrigger* play = MakeButton("play", {0, 0, 0});
    Pointer(InputEvent::Kind::PointerDown, {0, 0});
    Frames(7);
    Pointer(InputEvent::Kind::PointerUp, {0, 0});
    // Four frames stop the release partway, which the two bounds below confirm before the second
    // press is made.
    Frames(4);
    const float midRelease = play->Scale();
    EXPECT_GT(midRelease, 0.9f);
    EXPECT_LT(midRelease, 1.0f);
    Pointer(InputEvent::Kind::PointerDown, {0, 0});
    EXPECT_NEAR(play->Scale(), midRelease, 1e-4f);  // the new tween starts where the old one stood
    Frames(7);
    EXPECT_NEAR(play->Scale(), 0.9f, 1e-4f);
}

TEST_F(ButtonTrigger, WithoutAnimationThePressLeavesTheScale) {
    UIButtonTrigger* play = MakeButton("play", {0, 0, 0});
    // The flag covers the movement alone: the press event is still raised.
    play->isAnimate = false;
    Pointer(InputEvent::Kind::PointerDown, {0, 0});
    Frames(10);
    EXPECT_FLOAT_EQ(play->Scale(), 1.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"play:down"}));
}

TEST_F(ButtonTrigger, ADisabledButtonRaisesNothingAndShowsAtHalfAlpha) {
    UIButtonTrigger* play = MakeButton("play", {0, 0, 0});
    // Added before the button is disabled, because SetIsDisabled is also expected to switch this
    // toolkit component off, and on again later.
    auto* scale = play->GetSceneObject().AddComponent<UIButtonScale>();
    play->SetIsDisabled(true);
    EXPECT_FLOAT_EQ(play->Alpha(), 0.5f);
    EXPECT_FALSE(scale->Enabled());
    Pointer(InputEvent::Kind::PointerMove, {0, 0});
    Tap({0, 0});
    // Gives an unwanted press tween time to show in the scale check.
    Frames(10);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(hovers.empty());
    EXPECT_FLOAT_EQ(play->Scale(), 1.0f);

    play->SetIsDisabled(false);
    EXPECT_FLOAT_EQ(play->Alpha(), 1.0f);
    EXPECT_TRUE(scale->Enabled());
    // The full sequence must return, which shows that disabling is reversible and leaves the
    // subscriptions alone.
    Tap({0, 0});
    EXPECT_EQ(log, (std::vector<std::string>{"play:down", "play:up", "play:click"}));
}

TEST_F(ButtonTrigger, HoverRaisesOverAndOut) {
    MakeButton("play", {0, 0, 0});
    Pointer(InputEvent::Kind::PointerMove, {0, 0});
    // Height 400 is far outside the button's 50 units above its centre, so the pointer leaves it.
    Pointer(InputEvent::Kind::PointerMove, {0, 400});
    EXPECT_EQ(hovers, (std::vector<std::string>{"play:over", "play:out"}));
    EXPECT_TRUE(log.empty());
}

// Overlapping buttons: the topmost visible one takes the touch, and only it.
TEST_F(ButtonTrigger, OverlappingButtonsDeliverOnlyToTheTopmostVisibleOne) {
    // The low button spans -100 to 100 across and the high one -50 to 150. A tap at 60 is inside
    // both, so depth 5 wins over depth 1, while one at -90 touches the low button alone.
    UIButtonTrigger* low = MakeButton("low", {0, 0, 0}, 1);
    UIButtonTrigger* high = MakeButton("high", {50, 0, 0}, 5);
    Tap({60, 0});  // inside both
    EXPECT_EQ(log, (std::vector<std::string>{"high:down", "high:up", "high:click"}));

    log.clear();
    Tap({-90, 0});  // only the low one reaches here
    EXPECT_EQ(log, (std::vector<std::string>{"low:down", "low:up", "low:click"}));

    log.clear();
    high->SetAlpha(0.0f);  // invisible widgets are not touchable
    Tap({60, 0});
    EXPECT_EQ(log, (std::vector<std::string>{"low:down", "low:up", "low:click"}));

    log.clear();
    high->SetAlpha(1.0f);
    // Restoring the alpha first makes sure that inactivity, not transparency, is what lets the
    // touch through to the low button this time.
    high->SetActive(false);
    EXPECT_FALSE(high->Active());
    Tap({60, 0});
    EXPECT_EQ(log, (std::vector<std::string>{"low:down", "low:up", "low:click"}));
    (void)low;
}

TEST_F(ButtonTrigger, AReleaseAwayFromTheButtonIsNoClick) {
    MakeButton("play", {0, 0, 0});
    Pointer(InputEvent::Kind::PointerDown, {0, 0});
    Pointer(InputEvent::Kind::PointerMove, {0, 500});
    // The release still goes to the button that was pressed, so it hears up, but with the pointer
    // 500 units away no click follows.
    Pointer(InputEvent::Kind::PointerUp, {0, 500});
    EXPECT_EQ(log, (std::vector<std::string>{"play:down", "play:up"}));
}

TEST_F(ButtonTrigger, TheToolkitButtonsOwnColouringIsSwitchedOff) {
    SceneObject* o = SceneObject::Create("colour", &rootObject->GetTransform());
    // While the object is inactive the trigger has not started, so the toolkit button keeps its
    // own object as the colour target; activation is what clears it.
    o->SetActive(false);
    o->AddComponent<UISprite>();
    auto* toolkit = o->AddComponent<UIWidgetButton>();
    o->AddComponent<UIButtonTrigger>();
    EXPECT_EQ(toolkit->TweenTarget(), o);
    o->SetActive(true);
    EXPECT_EQ(toolkit->TweenTarget(), nullptr);
}

TEST_F(ButtonTrigger, LoadingSwapsTheIconForThePreloader) {
    UIButtonTrigger* buy = MakeButton("buy", {0, 0, 0});
    SceneObject* spinner = SceneObject::Create("Preloader", &buy->GetTransform());
    spinner->AddComponent<UIWidget>();
    // Both parts are assigned by hand here, as the trigger's fields refer to them and MakeButton
    // leaves them unset.
    buy->preloader = spinner->AddComponent<UIElement>();
    SceneObject* iconObject = SceneObject::Create("Icon", &buy->GetTransform());
    buy->icon = iconObject->AddComponent<UISprite>();

    buy->SetIsLoading(true);
    // ActiveSelf reads each object's own switch, so the result does not depend on the state of the
    // button above it.
    EXPECT_TRUE(spinner->ActiveSelf());
    EXPECT_FALSE(iconObject->ActiveSelf());
    buy->SetIsLoading(false);
    EXPECT_FALSE(spinner->ActiveSelf());
    EXPECT_TRUE(iconObject->ActiveSelf());
}

TEST_F(ButtonTrigger, CaptionGoesToTheLabelAndWithoutOneIsAWarning) {
    UIButtonTrigger* buy = MakeButton("buy", {0, 0, 0});
    // Starts listening just before the caption is set, so the warnings checked below come from
    // that call.
    CaptureSink capture;
    buy->SetCaption("Buy");
    // Without a label the caption is not kept anywhere and reads back as an empty string.
    EXPECT_EQ(buy->Caption(), "");
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "Button `buy` has no assigned label!"));
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "[ButtonTrigger]"));

    buy->label = SceneObject::Create("Caption", &buy->GetTransform())->AddComponent<UILabel>();
    // The same call now writes to the label, and Caption reads the text back.
    buy->SetCaption("Buy");
    EXPECT_EQ(buy->Caption(), "Buy");
    EXPECT_EQ(buy->label->Text(), "Buy");
}

}  // namespace
