/*
 * Exercises UIElement on a small UI built by hand: a root, a UI camera and views that each test
 * creates under them. Most checks read a result directly after the call, since anchoring and alpha
 * take effect at once, while a later screen change needs a runtime tick. The parameterised suites
 * run the same steps over several screen shapes and rounding cases. The remaining tests cover
 * alpha down the hierarchy, the active flag and a view that has no widget.
 */
#include <gtest/gtest.h>

#include "platform/text/CaptureSink.h"
#include "platform/core/Input.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/widgets/UICamera.h"
#include "platform/ui/widgets/UIRoot.h"
#include "platform/ui/widgets/UISprite.h"
#include "platform/ui/widgets/UIWidget.h"
#include "screens/common/UIElement.h"

using namespace Engine;
using Scorvale::Screens::UIElement;

namespace {

class ViewBase : public ::testing::Test {
protected:
    // The screen size is shared state that the stretch cases change, so it is put back to the
    // design size before the root is created. Expected sizes in the tests count on this starting
    // point.
    void SetUp() override {
        Screen::SetSize(828, 1792);
        rootObject = SceneObject::Create("UI Root");
        rootObject->AddComponent<UIRoot>();
        SceneObject::Create("Camera", &rootObject->GetTransform())->AddComponent<UICamera>();
    }
    // A view object with a widget and a UIElement under a parent (the root by default).
    UIElement* MakeView(const char* name, SceneObject* parent = nullptr, int w = 100, int h = 100) {
        // A null parent means the root. The address-of applies to the transform that GetTransform
        // returns, not to the chosen object.
        SceneObject* o = SceneObject::Create(name, &(parent ? parent : rootObject)->GetTransform());
        o->AddComponent<UIWidget>()->SetDimensions(w, h);
        return o->AddComponent<UIElement>();
    }

    Runtime runtime;
    SceneObject* rootObject = nullptr;
};

// The expected size is the screen scaled to a height of 1792, plus 10 units on each side. For 1440
// x 2560 the width is 1440 * 1792 / 2560 = 1008, which gives 1028 x 1812.
struct StretchCase {
    int screenWidth, screenHeight;
    int width, height;
};

class ViewStretch : public ViewBase, public ::testing::WithParamInterface<StretchCase> {};

TEST_P(ViewStretch, TheControllersAnchorReachesTenUnitsBeyondTheRoot) {
    const StretchCase c = GetParam();
    Screen::SetSize(c.screenWidth, c.screenHeight);
    UIElement* view = MakeView("View");
    // Starts the view off centre, so the position checks below show that anchoring moves it back
    // to the middle and does not just resize it.
    view->GetTransform().SetLocalPosition({120, -40, 0});
    // The left and bottom offsets are -10 and the right and top ones +10, so the widget grows by
    // 20 on both axes and stays centred.
    view->SetAnchor(rootObject, -10, 10, 10, -10);
    EXPECT_EQ(view->Widget()->Width(), c.width);
    EXPECT_EQ(view->Widget()->Height(), c.height);
    EXPECT_NEAR(view->GetTransform().LocalPosition().x, 0.0f, 1e-3f);
    EXPECT_NEAR(view->GetTransform().LocalPosition().y, 0.0f, 1e-3f);

    // It follows a later screen change on the next frame.
    Screen::SetSize(828, 1792);
    runtime.Tick(1.0f / 60);
    EXPECT_EQ(view->Widget()->Width(), 848);
}

INSTANTIATE_TEST_SUITE_P(Aspects, ViewStretch,
                         ::testing::Values(StretchCase{828, 1792, 848, 1812},    // the design size
                                           StretchCase{1440, 2560, 1028, 1812},  // 16:9
                                           StretchCase{1536, 2048, 1364, 1812}));  // 4:3

struct RoundCase {
    float offset;
    int expected;
};

class ViewAnchorRounding : public ViewBase, public ::testing::WithParamInterface<RoundCase> {};

// Halves go to the even neighbour: 2.5 gives 2 but 3.5 gives 4. Other values go to the nearest
// integer, so -10.4 gives -10. Plain round-half-up would fail the 2.5 and 0.5 cases.
TEST_P(ViewAnchorRounding, OffsetsTakeTheNearestIntegerWithHalvesToEven) {
    const RoundCase c = GetParam();
    UIElement* view = MakeView("View");
    view->SetAnchor(rootObject, c.offset, c.offset, c.offset, c.offset);
    UIWidget& w = *view->Widget();
    EXPECT_EQ(w.LeftAnchor().absolute, c.expected);
    EXPECT_EQ(w.TopAnchor().absolute, c.expected);
    EXPECT_FLOAT_EQ(w.LeftAnchor().relative, 0.0f);
    EXPECT_FLOAT_EQ(w.TopAnchor().relative, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Halves, ViewAnchorRounding,
                         ::testing::Values(RoundCase{2.5f, 2}, RoundCase{3.5f, 4}, RoundCase{-2.5f, -2},
                                           RoundCase{0.5f, 0}, RoundCase{1.5f, 2}, RoundCase{-10.4f, -10}));

TEST_F(ViewBase, ThePointFormCentresTheWidgetsSizeOnThePoint) {
    // The odd width puts the horizontal edges on halves, while the even height keeps the vertical
    // ones whole: -20 - 20 = -40 and -20 + 20 = 0.
    UIElement* view = MakeView("Badge", nullptr, 101, 40);
    view->SetAnchor(rootObject, Vector2{10, -20}, 0.5f, 1.0f, 0.5f, 1.0f);
    UIWidget& w = *view->Widget();
    // x - w/2 = -40.5 and x + w/2 = 60.5 round to even.
    EXPECT_EQ(w.LeftAnchor().absolute, -40);
    EXPECT_EQ(w.RightAnchor().absolute, 60);
    EXPECT_EQ(w.BottomAnchor().absolute, -40);
    EXPECT_EQ(w.TopAnchor().absolute, 0);
    EXPECT_FLOAT_EQ(w.LeftAnchor().relative, 0.5f);
    EXPECT_FLOAT_EQ(w.TopAnchor().relative, 1.0f);
}

TEST_F(ViewBase, AlphaIsTheViewsOwnAndMultipliesDownTheHierarchy) {
    UIElement* view = MakeView("View");
    UIElement* item = MakeView("Item", &view->GetSceneObject());
    auto* icon = SceneObject::Create("Icon", &item->GetTransform())->AddComponent<UISprite>();
    view->SetAlpha(0.5f);
    item->SetAlpha(0.5f);
    EXPECT_FLOAT_EQ(view->Alpha(), 0.5f);
    EXPECT_FLOAT_EQ(item->Alpha(), 0.5f);
    // Alpha() gives back the value set on the view itself, while FinalAlpha() includes the
    // parents: 0.5 * 0.5 = 0.25. The icon has no alpha set and ends at the same product, so its
    // own factor is 1.
    EXPECT_FLOAT_EQ(item->Widget()->FinalAlpha(), 0.25f);
    EXPECT_FLOAT_EQ(icon->FinalAlpha(), 0.25f);
    view->SetAlpha(0.0f);
    EXPECT_FALSE(icon->IsVisible());
}

TEST_F(ViewBase, ActiveIsTheStoredFlagPlusTheObjectsActivation) {
    SceneObject* o = SceneObject::Create("View", &rootObject->GetTransform());
    // Switched off before the component is added, so the stored flag and the object's state start
    // out different and can be told apart.
    o->SetActive(false);
    o->AddComponent<UIWidget>();
    UIElement* view = o->AddComponent<UIElement>();
    EXPECT_TRUE(view->Active());  // true when constructed, whatever the object's state
    view->SetActive(true);
    EXPECT_TRUE(o->ActiveSelf());
    view->SetActive(false);
    EXPECT_FALSE(view->Active());
    EXPECT_FALSE(o->ActiveSelf());
}

TEST_F(ViewBase, AViewWithoutWidgetIsAnErrorNotACrash) {
    // Must exist before SetAnchor is called, because it can only hold messages logged during its
    // lifetime.
    CaptureSink capture;
    UIElement* bare = SceneObject::Create("Bare", &rootObject->GetTransform())->AddComponent<UIElement>();
    EXPECT_EQ(bare->Widget(), nullptr);
    bare->SetAnchor(rootObject, -10, 10, 10, -10);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "View `Bare` has no widget to anchor"));
    // Anchoring without a widget logs and returns, but reading alpha has no value to give back and
    // throws.
    EXPECT_THROW((void)bare->Alpha(), NullReferenceError);
}

}  // namespace
