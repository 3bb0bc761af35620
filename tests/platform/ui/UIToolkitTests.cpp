/*
 * Drives the UI toolkit through a live scene: a fixture builds a root with its UI camera, tests
 * hang widgets below it, and then read back sizes, draw items or the messages that receivers log.
 * Positions are given in UI units with zero at the root's centre and y upwards, and the root
 * converts them to screen pixels counted from the lower left corner. Pointer events wait in a
 * queue until the runtime ticks, whereas draw lists and picks are computed when asked for. The
 * parameterised suites inherit the fixture, so each case starts from a fresh scene and an empty
 * log.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/render/Camera.h"
#include "platform/core/Input.h"
#include "platform/ui/widgets/IUIEventReceiver.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/widgets/UICamera.h"
#include "platform/ui/UIInput.h"
#include "platform/ui/widgets/UILabel.h"
#include "platform/ui/widgets/UIPanel.h"
#include "platform/ui/widgets/UIRoot.h"
#include "platform/ui/widgets/UISprite.h"
#include "platform/ui/widgets/UITouchArea.h"
#include "platform/ui/widgets/UIWidget.h"

using namespace Engine;

namespace {

// Records the toolkit messages it receives, with the touch id seen during delivery.
class Recorder : public Component, public IUIEventReceiver {
public:
    // Not owned. Touchable points several recorders at the fixture's one list, so the order of
    // messages between objects can be checked too. While it is null, messages are dropped.
    std::vector<std::string>* log = nullptr;
    std::string id;
    void Add(const std::string& what) {
        if (log) log->push_back(id + ":" + what);
    }
    void OnHover(bool over) override { Add(over ? "hover+" : "hover-"); }
    void OnPress(bool down) override {
        // Has to be read inside the call: once the frame is over the current touch id is back to
        // NoTouch.
        touchIds.push_back(UICamera::CurrentTouchId());
        Add(down ? "press+" : "press-");
    }
    void OnClick() override { Add("click"); }
    // The casts cut off fractions, so tests move the pointer by whole units to get readable text.
    void OnDrag(Vector2 d) override { Add("drag(" + std::to_string(int(d.x)) + "," + std::to_string(int(d.y)) + ")"); }
    std::vector<int> touchIds;
};

class UIToolkitTest : public ::testing::Test {
public:
    void SetUp() override {
        // At this size one UI unit is exactly one pixel, which lets the tests below use the same
        // numbers for both. Tests that care about the scale set another size.
        Screen::SetSize(828, 1792);
        rootObject = SceneObject::Create("UI Root");
        root = rootObject->AddComponent<UIRoot>();
        SceneObject::Create("Camera", &rootObject->GetTransform())->AddComponent<UICamera>();
    }

    // A widget of type T under `parent` (the root by default) at a UI position.
    template <class T = UIWidget>
    T* Make(const char* name, int w, int h, Vector3 pos = {}, SceneObject* parent = nullptr) {
        SceneObject* o = SceneObject::Create(name, &(parent ? parent : rootObject)->GetTransform());
        // The position is local to the parent, so under a moved parent it is not the place in the
        // root.
        o->GetTransform().SetLocalPosition(pos);
        T* widget = o->AddComponent<T>();
        widget->SetDimensions(w, h);
        return widget;
    }
    // The area makes the object hittable and the recorder hears the messages; both sit on the
    // widget's own object.
    Recorder* Touchable(UIWidget* w, const char* id) {
        w->GetSceneObject().AddComponent<UITouchArea>();
        auto* r = w->GetSceneObject().AddComponent<Recorder>();
        r->log = &log;
        r->id = id;
        return r;
    }
    // Queues a pointer event at a UI position and runs one frame.
    void Pointer(InputEvent::Kind kind, Vector2 ui) {
        // The position is converted with the screen size of this moment, so a test must resize the
        // screen before it calls this. Two calls are two frames; for two events in one frame,
        // queue them directly.
        Input::Queue({kind, root->UIToScreen(ui)});
        runtime.Tick(1.0f / 60);
    }
    std::string PickedName(Vector2 ui) const {
        // Pick takes screen pixels and returns null when no area is hit, which becomes "none"
        // here.
        const UITouchArea* area = root->Pick(root->UIToScreen(ui));
        return area ? area->GetSceneObject().Name() : "none";
    }
    std::vector<UIDrawItem> Draw() const {
        std::vector<UIDrawItem> items;
        root->CollectDrawList(items);
        return items;
    }

    // As a member it is built before SetUp creates the first scene object.
    Runtime runtime;
    SceneObject* rootObject = nullptr;
    UIRoot* root = nullptr;
    std::vector<std::string> log;
};

// --- anchoring ---

struct AnchorCase {
    int screenWidth, screenHeight;
    int expectedWidth, expectedHeight;
};

class UIAnchorTest : public UIToolkitTest, public ::testing::WithParamInterface<AnchorCase> {};

TEST_P(UIAnchorTest, StretchedTenUnitsBeyondTheRootAtEveryAspect) {
    const AnchorCase c = GetParam();
    Screen::SetSize(c.screenWidth, c.screenHeight);
    // Place and size are wrong on purpose, so the anchors have to overwrite both. No frame runs in
    // this test, so SetAnchor itself must do the placing.
    UIWidget* view = Make("View", 10, 10, {300, -200, 0});
    view->SetAnchor(rootObject, -10, -10, 10, 10);
    // The root stays 1792 units high, so the height is 1792 + 20 in each case, while the width
    // follows the aspect: 1440 / 2560 * 1792 = 1008, plus 20 gives 1028.
    EXPECT_EQ(view->Width(), c.expectedWidth);
    EXPECT_EQ(view->Height(), c.expectedHeight);
    EXPECT_NEAR(view->GetTransform().LocalPosition().x, 0.0f, 1e-3f);
    EXPECT_NEAR(view->GetTransform().LocalPosition().y, 0.0f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Screens, UIAnchorTest,
                         ::testing::Values(AnchorCase{828, 1792, 848, 1812},  // the design size
                                           AnchorCase{414, 896, 848, 1812},   // same aspect, half the pixels
                                           AnchorCase{1440, 2560, 1028, 1812},
                                           AnchorCase{1080, 2340, 847, 1812},  // 827.08 + 20 rounds down
                                           AnchorCase{1536, 2048, 1364, 1812}));

TEST_F(UIToolkitTest, AnchoredWidgetFollowsAScreenChangeOnTheNextFrame) {
    UIWidget* view = Make("View", 10, 10);
    view->SetAnchor(rootObject, -10, -10, 10, 10);
    Screen::SetSize(1440, 2560);
    runtime.Tick(1.0f / 60);
    EXPECT_EQ(view->Width(), 1028);
    // With the per-frame update off, the next tick must leave the width at 1028 although the
    // screen is back to 828. The explicit call further down still works.
    view->SetUpdateAnchorsEachFrame(false);
    Screen::SetSize(828, 1792);
    runtime.Tick(1.0f / 60);
    EXPECT_EQ(view->Width(), 1028);
    view->UpdateAnchors();
    EXPECT_EQ(view->Width(), 848);
}

TEST_F(UIToolkitTest, EdgesAnchorToAnotherWidgetsSidesInTheParentsSpace) {
    // Its edges lie at x -200 and 400 and at y -450 and 550, which the bar's numbers build on.
    UIWidget* view = Make("View", 600, 1000, {100, 50, 0});
    // A bar along the view's top edge, inset 20 at the sides, 120 high, under a moved parent.
    SceneObject* holder = SceneObject::Create("Holder", &rootObject->GetTransform());
    holder->GetTransform().SetLocalPosition({-40, 30, 0});
    UIWidget* bar = Make("Bar", 1, 1, {}, holder);
    bar->SetPivot(UIPivot::Top);
    // The numbers are pairs of relative side and absolute offset, for left, bottom, right and top.
    // Left is -200 + 20 = -180 and right is 400 - 20 = 380, so 560 wide; bottom is 550 - 120 = 430
    // and top is 550, so 120 high.
    bar->SetAnchor(&view->GetSceneObject(), 0.0f, 20, 1.0f, -120, 1.0f, -20, 1.0f, 0);
    EXPECT_EQ(bar->Width(), 560);
    EXPECT_EQ(bar->Height(), 120);
    // Measured in the root's space, where the holder's shift of (-40, 30) must have cancelled out.
    // If the edges were written without converting to the parent's space, the rectangle would be
    // off by that shift.
    const Rect r = bar->RectInRoot();
    EXPECT_FLOAT_EQ(r.XMin(), 100 - 300 + 20);
    EXPECT_FLOAT_EQ(r.YMax(), 50 + 500);
    EXPECT_FLOAT_EQ(r.YMin(), 50 + 500 - 120);
}

// After a quiet spell the frame's pass leaves anchored widgets alone; any change to what their
// anchors read must bring them up to date on the next frame, exactly as a full update would.
struct QuietChange {
    // Also becomes part of the test's name, so it may hold letters and digits only.
    const char* name;
    std::function<void(UIToolkitTest&, UIWidget& target, UIWidget& view, UIWidget& strip)> change;
    // GoogleTest finds this by argument-dependent lookup and prints the name for a failing case
    // instead of the object's raw bytes.
    friend void PrintTo(const QuietChange& c, std::ostream* os) { *os << c.name; }
};

class UIAnchorQuietTest : public UIToolkitTest, public ::testing::WithParamInterface<QuietChange> {
protected:
    struct Placed {
        Vector3 position;
        int width, height;
        // Compares floats exactly. The quick pass and the full update are meant to reach the same
        // values, so no tolerance is wanted.
        bool operator==(const Placed&) const = default;
    };
    static Placed Of(const UIWidget& w) { return {w.GetTransform().LocalPosition(), w.Width(), w.Height()}; }
};

TEST_P(UIAnchorQuietTest, ChangeAfterQuietFramesIsFollowedAsByAFullUpdate) {
    // A target widget under a moved holder; a view stretched over part of it on all four edges
    // from under another parent; a strip tied to the target's sides only (its height and y free).
    SceneObject* holder = SceneObject::Create("Holder", &rootObject->GetTransform());
    // Target and followers sit under parents with different shifts, so an edge taken in the wrong
    // parent's space shows up in the result.
    holder->GetTransform().SetLocalPosition({-40, 30, 0});
    UIWidget* target = Make("Target", 400, 300, {10, 20, 0}, holder);
    SceneObject* frame = SceneObject::Create("Frame", &rootObject->GetTransform());
    frame->GetTransform().SetLocalPosition({15, -25, 0});
    UIWidget* view = Make("View", 1, 1, {}, frame);
    // Spans a quarter to three quarters of the target's width: 200 + 5 - 3 = 202 wide. In height
    // it covers all of it with the offsets added: 300 + 11 + 7 = 318.
    view->SetAnchor(&target->GetSceneObject(), 0.25f, 3, 0.0f, -7, 0.75f, 5, 1.0f, 11);
    UIWidget* strip = Make("Strip", 1, 40, {0, 70, 0}, frame);
    // Only left and right get a target, so the width becomes 400 - 12 = 388 while the height of 40
    // and y of 70 stay the widget's own.
    strip->LeftAnchor() = {Handle<SceneObject>(&target->GetSceneObject()), 0.0f, 6};
    strip->RightAnchor() = {Handle<SceneObject>(&target->GetSceneObject()), 1.0f, -6};
    UIWidget* full = Make("Full", 1, 1);
    full->SetAnchor(rootObject, -10, -10, 10, 10);
    for (int i = 0; i < 3; ++i) runtime.Tick(1.0f / 60);
    // A false result means nothing was due. Without this check the test could pass with widgets
    // that are updated in full each frame, and the quiet path would go untested.
    EXPECT_FALSE(view->UpdateAnchorsIfChanged());
    EXPECT_FALSE(strip->UpdateAnchorsIfChanged());
    EXPECT_FALSE(full->UpdateAnchorsIfChanged());

    const Placed before[] = {Of(*view), Of(*strip), Of(*full)};
    GetParam().change(*this, *target, *view, *strip);
    runtime.Tick(1.0f / 60);
    const Placed after[] = {Of(*view), Of(*strip), Of(*full)};
    // At least one of the three must differ, otherwise the comparison below would pass for a
    // change that was never noticed.
    EXPECT_FALSE(after[0] == before[0] && after[1] == before[1] && after[2] == before[2]) << "the change moved nothing";
    // The full update serves as the reference: it must find nothing left to correct after the
    // frame's own pass.
    for (UIWidget* w : {view, strip, full}) w->UpdateAnchors();
    EXPECT_EQ(Of(*view), after[0]);
    EXPECT_EQ(Of(*strip), after[1]);
    EXPECT_EQ(Of(*full), after[2]);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, UIAnchorQuietTest,
    ::testing::Values(
        QuietChange{"TargetMoves", [](auto&, UIWidget& t, auto&, auto&) { t.GetTransform().SetLocalPosition({60, -5, 0}); }},
        QuietChange{"TargetResized", [](auto&, UIWidget& t, auto&, auto&) { t.SetWidth(520); }},
        QuietChange{"TargetPivot", [](auto&, UIWidget& t, auto&, auto&) { t.SetPivot(UIPivot::BottomLeft); }},
        QuietChange{"TargetsParentMoves",
                    [](auto&, UIWidget& t, auto&, auto&) { t.GetTransform().Parent()->SetLocalPosition({0, 90, 0}); }},
        QuietChange{"TargetsParentScaled",
                    [](auto&, UIWidget& t, auto&, auto&) { t.GetTransform().Parent()->SetLocalScale({2, 2, 1}); }},
        QuietChange{"OwnParentMoves",
                    [](auto&, auto&, UIWidget& v, auto&) { v.GetTransform().Parent()->SetLocalPosition({-70, 5, 0}); }},
        QuietChange{"TargetWidgetDisabled", [](auto&, UIWidget& t, auto&, auto&) { t.SetEnabled(false); }},
        QuietChange{"AnchorOffsetEdited", [](auto&, auto&, UIWidget& v, UIWidget& s) {
                        // Written through the reference the accessor returns, so no setter
                        // receives the new value and the frame's pass has to notice it. The view
                        // grows by 29 units, from an offset of 11 to 40.
                        v.TopAnchor().absolute = 40;
                        s.LeftAnchor().relative = 0.5f;
                    }},
        QuietChange{"OwnPlaceAndSizeEdited", [](auto&, auto&, UIWidget& v, UIWidget& s) {
                        // The anchors must put this back to 202 by 318, so the view ends where it
                        // was before the change.
                        v.SetDimensions(3, 3);
                        // The strip's y is not anchored, so -120 stays. This is the move that
                        // satisfies the check that something changed, since the anchored values
                        // all return.
                        s.GetTransform().SetLocalPosition({0, -120, 0});
                        s.SetWidth(2);
                    }},
        QuietChange{"OwnPivot", [](auto&, auto&, UIWidget& v, auto&) { v.SetPivot(UIPivot::TopRight); }},
        QuietChange{"ScreenResized", [](auto&, auto&, auto&, auto&) { Screen::SetSize(1440, 2560); }},
        QuietChange{"RootHeightAndPlace", [](UIToolkitTest& f, auto&, auto&, auto&) {
                        // Changes how many units the root spans rather than the pixels: the
                        // full-size widget must end up 1000 + 20 = 1020 high.
                        f.root->SetActiveHeight(1000);
                        f.rootObject->GetTransform().SetLocalPosition({5, 5, 0});
                    }}),
    [](const ::testing::TestParamInfo<QuietChange>& info) { return std::string(info.param.name); });

TEST_F(UIToolkitTest, PivotPlacesTheRectangleAroundThePosition) {
    // The position stays at (10, 20) throughout and only the rectangle shifts: from the lower left
    // pivot it starts there, from the upper right one it starts at 10 - 100 = -90 and 20 - 40 =
    // -20.
    UIWidget* w = Make("W", 100, 40, {10, 20, 0});
    w->SetPivot(UIPivot::BottomLeft);
    EXPECT_EQ(w->RectInRoot(), (Rect{10, 20, 100, 40}));
    w->SetPivot(UIPivot::TopRight);
    EXPECT_EQ(w->RectInRoot(), (Rect{-90, -20, 100, 40}));
}

// --- alpha and drawing ---

TEST_F(UIToolkitTest, AlphaMultipliesDownThroughWidgetsAndPanels) {
    SceneObject* panelObject = SceneObject::Create("Panel", &rootObject->GetTransform());
    UIPanel* panel = panelObject->AddComponent<UIPanel>();
    panel->SetAlpha(0.5f);
    UIWidget* view = Make("View", 100, 100, {}, panelObject);
    view->SetAlpha(0.5f);
    // An object without a widget in the middle of the chain. Alpha has to pass through it: 0.5 *
    // 0.5 * 0.8 = 0.2.
    SceneObject* plain = SceneObject::Create("Plain", &view->GetTransform());
    auto* sprite = Make<UISprite>("Icon", 10, 10, {}, plain);
    sprite->SetSpriteName("coin");
    sprite->SetColor({1, 0, 0, 0.8f});

    EXPECT_FLOAT_EQ(sprite->FinalAlpha(), 0.2f);
    auto items = Draw();
    ASSERT_EQ(items.size(), 1u);  // the plain widget draws nothing
    EXPECT_FLOAT_EQ(items[0].color.a, 0.2f);
    EXPECT_FLOAT_EQ(items[0].color.r, 1.0f);

    // Zero on an ancestor removes the sprite from the list altogether instead of leaving an item
    // with alpha 0.
    view->SetAlpha(0);
    EXPECT_FALSE(sprite->IsVisible());
    EXPECT_TRUE(Draw().empty());
}

TEST_F(UIToolkitTest, DrawListOrdersByPanelDepthThenWidgetDepthInScreenPixels) {
    Screen::SetSize(414, 896);  // half the pixels: a unit is half a pixel
    SceneObject* high = SceneObject::Create("High", &rootObject->GetTransform());
    high->AddComponent<UIPanel>()->SetDepth(5);
    auto* onTop = Make<UISprite>("OnTop", 100, 50, {100, 0, 0}, high);
    onTop->SetSpriteName("button");
    // Made before the back sprite but deeper, so creation order alone would give the wrong result.
    // Neither has a panel below the root, and both come before the panel of depth 5.
    auto* front = Make<UISprite>("Front", 20, 20);
    front->SetSpriteName("white");
    front->SetDepth(10);
    auto* back = Make<UISprite>("Back", 20, 20);
    back->SetSpriteName("white");
    back->SetDepth(1);

    auto items = Draw();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].source, back);
    EXPECT_EQ(items[1].source, front);
    EXPECT_EQ(items[2].source, onTop);
    // The centre of the screen is (207, 448). The 100 units to the right become 50 pixels and the
    // 100 by 50 size becomes 50 by 25, so the corner is at (232, 435.5).
    EXPECT_EQ(items[2].rect, (Rect{207 + 50 - 25, 448 - 12.5f, 50, 25}));
    EXPECT_EQ(items[2].sprite, "button");
}

TEST_F(UIToolkitTest, ScaledAndRotatedWidgetsPlaceTheirItem) {
    auto* s = Make<UISprite>("S", 100, 40, {50, 0, 0});
    s->SetSpriteName("white");
    s->GetTransform().SetLocalScale({0.5f, 0.5f, 1});
    s->GetTransform().SetLocalEulerAngles({0, 0, 90});
    auto items = Draw();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_NEAR(items[0].rect.Center().x, 414 + 50, 1e-3f);
    // Width and height are scaled but not swapped by the turn: 100 * 0.5 = 50 and 40 * 0.5 = 20,
    // with the 90 degrees given separately. Whoever draws the item has to apply the rotation.
    EXPECT_NEAR(items[0].rect.width, 50, 1e-3f);
    EXPECT_NEAR(items[0].rect.height, 20, 1e-3f);
    EXPECT_NEAR(items[0].rotation, 90, 1e-3f);
}

TEST_F(UIToolkitTest, ClippingPanelClipsDrawingAndDropsWhatLiesOutside) {
    SceneObject* panelObject = SceneObject::Create("List", &rootObject->GetTransform());
    auto* panel = panelObject->AddComponent<UIPanel>();
    panel->SetClipping(UIPanel::Clip::Rect);
    // Centre and size, so y runs from -50 to 50. The first sprite spans 15 to 65 and is kept
    // although it sticks out; the second spans 275 to 325 and is dropped.
    panel->SetClipRegion({0, 0}, {200, 100});
    auto* inside = Make<UISprite>("Inside", 50, 50, {0, 40, 0}, panelObject);
    inside->SetSpriteName("white");
    auto* outside = Make<UISprite>("Outside", 50, 50, {0, 300, 0}, panelObject);
    outside->SetSpriteName("white");
    auto items = Draw();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].source, inside);
    EXPECT_TRUE(items[0].clipped);
    // The clip rectangle is in screen pixels like the item's own, not in the panel's units.
    EXPECT_EQ(items[0].clip, (Rect{414 - 100, 896 - 50, 200, 100}));
}

TEST_F(UIToolkitTest, SpriteFillAndTypeReachTheDrawItem) {
    auto* bar = Make<UISprite>("Bar", 200, 20);
    bar->SetSpriteName("bar_fill");
    bar->SetType(UISpriteType::Filled);
    bar->SetFillDirection(UIFillDirection::Horizontal);
    // Out of range on purpose: the amount is held to at most 1.
    bar->SetFillAmount(1.7f);
    EXPECT_FLOAT_EQ(bar->FillAmount(), 1.0f);
    bar->SetFillAmount(0.25f);
    auto items = Draw();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].spriteType, UISpriteType::Filled);
    EXPECT_FLOAT_EQ(items[0].fillAmount, 0.25f);
    bar->SetSpriteName("");
    EXPECT_TRUE(Draw().empty());
}

TEST_F(UIToolkitTest, LabelPrintsWithMarkupColoursEffectsAndSizeEstimate) {
    auto* label = Make<UILabel>("Label", 300, 60, {0, 100, 0});
    label->SetFontSize(40);
    label->SetColor({1, 1, 1, 0.5f});
    label->SetText("a[FF0000]bc[-]d");
    label->SetEffectScale(2);
    label->SetEffectOffset({10, -5});
    label->Content().SetCharacterOffset(3, {0, 30});

    EXPECT_EQ(label->Content().CharacterCount(), 4);
    // The estimate leaves the effect scale out: 4 * 0.55 * 40 = 88, although the text is drawn at
    // twice the size.
    EXPECT_FLOAT_EQ(label->PrintedSize().x, 4 * 0.55f * 40);
    EXPECT_FLOAT_EQ(label->PrintedSize().y, 40);
    auto items = Draw();
    ASSERT_EQ(items.size(), 1u);
    const UIDrawItem& item = items[0];
    EXPECT_EQ(item.kind, UIDrawItem::Kind::Text);
    EXPECT_EQ(item.text, "abcd");
    EXPECT_FLOAT_EQ(item.fontSize, 80);
    // The centre is (414, 896 + 100), moved by the offset of (10, -5), which is not doubled. The
    // 300 by 60 size is doubled to 600 by 120, so the corner lies 300 and 60 before that centre,
    // at (124, 931).
    EXPECT_EQ(item.rect, (Rect{414 + 10 - 300, 996 - 5 - 60, 600, 120}));
    ASSERT_EQ(item.glyphs.size(), 4u);
    EXPECT_TRUE(item.glyphEffects);
    // Markup replaces the colour but still takes the label's alpha of 0.5.
    EXPECT_EQ(item.glyphs[1].color, (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(item.glyphs[3].color, (Color{1, 1, 1, 0.5f}));
    EXPECT_FLOAT_EQ(item.glyphs[3].offset.y, 60);  // 30 units at the doubled print
}

// --- touches ---

TEST_F(UIToolkitTest, PressDragReleaseClickSequenceOnOneArea) {
    UIWidget* button = Make("Button", 200, 100, {0, 0, 0});
    Recorder* r = Touchable(button, "b");

    Pointer(InputEvent::Kind::PointerDown, {10, 10});
    // The touch id is valid only during delivery, while the pressed object is kept across frames
    // until the release.
    EXPECT_EQ(UICamera::CurrentTouchId(), UICamera::NoTouch);
    EXPECT_EQ(UICamera::PressedObject(), &button->GetSceneObject());
    Pointer(InputEvent::Kind::PointerMove, {16, 2});
    Pointer(InputEvent::Kind::PointerUp, {16, 2});

    // Hover comes first even though no move preceded the press. The drag is the step from (10, 10)
    // to (16, 2), and the release at the same spot adds no second one.
    EXPECT_EQ(log, (std::vector<std::string>{"b:hover+", "b:press+", "b:drag(6,-8)", "b:press-", "b:click"}));
    EXPECT_EQ(r->touchIds, (std::vector<int>{UICamera::PrimaryTouchId, UICamera::PrimaryTouchId}));
    EXPECT_EQ(UICamera::LastTouchPosition(), root->UIToScreen({16, 2}));
    EXPECT_EQ(UICamera::PressedObject(), nullptr);
}

TEST_F(UIToolkitTest, APressIsTheUIsUnlessItsAreaPassesTouchesOn) {
    UIWidget* stick = Make("Stick", 2000, 4000);  // an invisible watcher under the whole screen
    stick->GetSceneObject().AddComponent<UITouchArea>()->SetPassesTouches(true);
    UIWidget* button = Make("Button", 200, 100, {0, 300, 0});
    button->SetDepth(5);
    Touchable(button, "b");
    struct Case {
        Vector2 at;
        bool taken;
    };
    // The button covers y 250 to 350, so the first press lands on it and is taken. The second
    // reaches only the watcher, which is hit but leaves the press free for others.
    for (const Case c : {Case{{0, 300}, true}, Case{{0, -300}, false}}) {
        Pointer(InputEvent::Kind::PointerDown, c.at);
        EXPECT_EQ(UIInput::PressTakenByUI(), c.taken) << c.at.y;
        Pointer(InputEvent::Kind::PointerUp, c.at);
        EXPECT_FALSE(UIInput::PressTakenByUI());
    }
    stick->GetSceneObject().SetActive(false);
    Pointer(InputEvent::Kind::PointerDown, {0, -300});  // on nothing at all
    EXPECT_FALSE(UIInput::PressTakenByUI());
}

TEST_F(UIToolkitTest, ReleaseOffTheAreaGivesNoClickAndHoverFollowsTheFreePointer) {
    Touchable(Make("A", 100, 100, {-200, 0, 0}), "a");
    Touchable(Make("B", 100, 100, {200, 0, 0}), "b");

    Pointer(InputEvent::Kind::PointerMove, {-200, 0});
    Pointer(InputEvent::Kind::PointerDown, {-200, 0});
    Pointer(InputEvent::Kind::PointerMove, {200, 0});  // dragged over B: hover stays with A
    Pointer(InputEvent::Kind::PointerUp, {200, 0});
    Pointer(InputEvent::Kind::PointerMove, {0, 0});

    // No click, because the release was not over A. The hover on B must come from the release
    // frame itself: the next move goes to (0, 0), which lies between the two areas.
    EXPECT_EQ(log, (std::vector<std::string>{"a:hover+", "a:press+", "a:drag(400,0)", "a:press-", "a:hover-", "b:hover+",
                                             "b:hover-"}));
}

TEST_F(UIToolkitTest, PressAndReleaseInOneFrameStillClicks) {
    Touchable(Make("A", 100, 100), "a");
    // Both events are waiting when the single tick runs, so each must be handled in turn. Looking
    // only at the final pointer state would miss the press.
    Input::Queue({InputEvent::Kind::PointerDown, root->UIToScreen({0, 0})});
    Input::Queue({InputEvent::Kind::PointerUp, root->UIToScreen({0, 0})});
    runtime.Tick(1.0f / 60);
    EXPECT_EQ(log, (std::vector<std::string>{"a:hover+", "a:press+", "a:press-", "a:click"}));
}

struct OverlapCase {
    const char* name;
    int lowerDepth, upperDepth;     // widget depths of "lower" (made first) and "upper"
    int lowerPanel, upperPanel;     // panel depths (equal depths: one shared panel)
    // The cases bracket the limit of visibility: 0.0005 lets the press through to the lower area,
    // 0.01 is enough to stop it.
    float upperAlpha;
    const char* expected;
};

class UIOverlapTest : public UIToolkitTest, public ::testing::WithParamInterface<OverlapCase> {};

TEST_P(UIOverlapTest, TopmostVisibleAreaTakesThePress) {
    const OverlapCase c = GetParam();
    auto panel = [&](const char* name, int depth) {
        SceneObject* o = SceneObject::Create(name, &rootObject->GetTransform());
        o->AddComponent<UIPanel>()->SetDepth(depth);
        return o;
    };
    SceneObject* p1 = panel("P1", c.lowerPanel);
    // One shared panel for equal depths, so that the widgets' own depths decide, or their order in
    // the hierarchy when those are equal too.
    SceneObject* p2 = c.upperPanel == c.lowerPanel ? p1 : panel("P2", c.upperPanel);
    UIWidget* lower = Make("Lower", 200, 200, {0, 0, 0}, p1);
    lower->SetDepth(c.lowerDepth);
    // Covers -50 to 150 on both axes while the lower one covers -100 to 100, so (60, 60) is in
    // both and (-90, -90) only in the lower one.
    UIWidget* upper = Make("Upper", 200, 200, {50, 50, 0}, p2);
    upper->SetDepth(c.upperDepth);
    upper->SetAlpha(c.upperAlpha);
    Touchable(lower, "lower");
    Touchable(upper, "upper");

    EXPECT_EQ(PickedName({60, 60}), c.expected) << c.name;
    // Outside the overlap only the lower one lies under the point.
    EXPECT_EQ(PickedName({-90, -90}), "Lower");
}

INSTANTIATE_TEST_SUITE_P(Cases, UIOverlapTest,
                         ::testing::Values(OverlapCase{"higher widget depth", 5, 1, 0, 0, 1, "Lower"},
                                           OverlapCase{"equal depth: later in hierarchy", 0, 0, 0, 0, 1, "Upper"},
                                           OverlapCase{"panel depth outranks widget depth", 9, 0, 0, 1, 1, "Upper"},
                                           OverlapCase{"lower panel depth loses", 0, 9, 2, 1, 1, "Lower"},
                                           OverlapCase{"invisible upper is skipped", 0, 5, 0, 0, 0.0005f, "Lower"},
                                           OverlapCase{"faint but visible upper", 0, 5, 0, 0, 0.01f, "Upper"}));

TEST_F(UIToolkitTest, InactiveDisabledAndClippedAreasAreNotHit) {
    UIWidget* lower = Make("Lower", 200, 200);
    Touchable(lower, "lower");
    UIWidget* upper = Make("Upper", 200, 200);
    upper->SetDepth(3);
    Recorder* r = Touchable(upper, "upper");

    upper->GetSceneObject().SetActive(false);
    EXPECT_EQ(PickedName({0, 0}), "Lower");
    // Each way of switching the area off is undone before the next is tried, so it is tested
    // alone.
    upper->GetSceneObject().SetActive(true);
    upper->GetSceneObject().GetComponent<UITouchArea>()->SetEnabled(false);
    EXPECT_EQ(PickedName({0, 0}), "Lower");
    upper->GetSceneObject().GetComponent<UITouchArea>()->SetEnabled(true);

    // A receiver that is disabled gets nothing, although its object is hit.
    r->SetEnabled(false);
    Pointer(InputEvent::Kind::PointerDown, {0, 0});
    Pointer(InputEvent::Kind::PointerUp, {0, 0});
    // Both recorders write to this log, so an empty one also shows that the press did not fall
    // through to the lower area.
    EXPECT_TRUE(log.empty());

    SceneObject* listObject = SceneObject::Create("List", &rootObject->GetTransform());
    auto* list = listObject->AddComponent<UIPanel>();
    list->SetDepth(10);
    list->SetClipping(UIPanel::Clip::Rect);
    // Visible from y 100 to 200, while the row spans 0 to 200. The point at 150 is in both. The
    // point at 50 is on the row but outside the region, so the pick goes on to the panel-less
    // widgets below.
    list->SetClipRegion({0, 150}, {200, 100});
    Touchable(Make("Row", 200, 200, {0, 100, 0}, listObject), "row");
    EXPECT_EQ(PickedName({0, 150}), "Row");
    EXPECT_EQ(PickedName({0, 50}), "Upper");  // on the row, but clipped away there
}

TEST_F(UIToolkitTest, AreaWithoutWidgetUsesItsOwnSizeAndInheritedAlpha) {
    UIWidget* view = Make("View", 10, 10);
    SceneObject* stick = SceneObject::Create("Stick", &view->GetTransform());
    // Reaches 200 to each side and 150 up and down around its centre, so (190, 140) is inside and
    // (210, 0) is not. The parent's 10 by 10 size plays no part.
    stick->AddComponent<UITouchArea>()->SetSize(400, 300);
    EXPECT_NE(root->Pick(root->UIToScreen({190, 140})), nullptr);
    EXPECT_EQ(root->Pick(root->UIToScreen({210, 0})), nullptr);
    view->SetAlpha(0);
    EXPECT_EQ(root->Pick(root->UIToScreen({0, 0})), nullptr);
}

TEST_F(UIToolkitTest, RootWithoutUICameraGetsNoTouches) {
    Touchable(Make("A", 100, 100), "a");
    // Removes only the component. Root, area and receiver stay in place, which shows that touches
    // are delivered through the UI camera.
    Destroy(rootObject->GetTransform().Find("Camera")->GetSceneObject().GetComponent<UICamera>());
    Pointer(InputEvent::Kind::PointerDown, {0, 0});
    Pointer(InputEvent::Kind::PointerUp, {0, 0});
    EXPECT_TRUE(log.empty());
}

TEST_F(UIToolkitTest, ReceiverDestroyingItsObjectMidPressIsSafe) {
    class SelfDestroy : public Component, public IUIEventReceiver {
    public:
        void OnPress(bool down) override {
            if (down) Destroy(&GetSceneObject());
        }
    };
    UIWidget* a = Make("A", 100, 100);
    a->GetSceneObject().AddComponent<UITouchArea>();
    // Added before the recorder on purpose: the press reaches this one first and the object is
    // gone for the recorder. The log therefore holds the earlier hover but no press, and the later
    // move and release find nobody to tell.
    a->GetSceneObject().AddComponent<SelfDestroy>();
    Recorder* r = a->GetSceneObject().AddComponent<Recorder>();
    r->log = &log;
    r->id = "a";
    Pointer(InputEvent::Kind::PointerDown, {0, 0});
    Pointer(InputEvent::Kind::PointerMove, {5, 0});
    Pointer(InputEvent::Kind::PointerUp, {5, 0});
    EXPECT_EQ(log, (std::vector<std::string>{"a:hover+"}));
}

// --- coordinates ---

TEST_F(UIToolkitTest, RootsAreListedInHierarchyOrderThroughJoinsAndMoves) {
    SceneObject* holder = SceneObject::Create("Holder");
    SceneObject* inner = SceneObject::Create("Inner", &holder->GetTransform());
    // Inactive while its root component is added, so that root joins the list only when the object
    // is switched on below.
    inner->SetActive(false);
    UIRoot* deep = inner->AddComponent<UIRoot>();
    SceneObject* lastObject = SceneObject::Create("Last");
    UIRoot* last = lastObject->AddComponent<UIRoot>();
    inner->SetActive(true);  // joins after `last`, sits before it
    EXPECT_EQ(UIRoot::All(), (std::vector<UIRoot*>{root, deep, last}));
    // Only the order of siblings changes here, with nobody joining or leaving, and the list must
    // still follow.
    lastObject->GetTransform().SetAsFirstSibling();
    EXPECT_EQ(UIRoot::All(), (std::vector<UIRoot*>{last, root, deep}));
    rootObject->SetActive(false);
    rootObject->SetActive(true);  // leaves and joins again at the end of the list
    EXPECT_EQ(UIRoot::All(), (std::vector<UIRoot*>{last, root, deep}));
    // Moves the parent of the deep root, whose own place among its siblings stays the same. The
    // order has to come from the whole path through the hierarchy.
    holder->GetTransform().SetAsFirstSibling();
    EXPECT_EQ(UIRoot::All(), (std::vector<UIRoot*>{deep, last, root}));
}

TEST_F(UIToolkitTest, ScreenAndUISpacesMapThroughTheRoot) {
    Screen::SetSize(414, 896);
    // Units per pixel: 1792 / 896 = 2, so the 414 pixels of width are 828 units.
    EXPECT_FLOAT_EQ(root->PixelSizeAdjustment(), 2.0f);
    EXPECT_FLOAT_EQ(root->ActiveWidth(), 828.0f);
    EXPECT_EQ(root->ScreenToUI({0, 0}), (Vector2{-414, -896}));
    EXPECT_EQ(root->UIToScreen({414, 896}), (Vector2{414, 896}));
    auto* cam = rootObject->GetComponentInChildren<UICamera>();
    // Half the root's height in units, 1792 / 2. It matches the pixel height here only because the
    // screen is half the design size.
    EXPECT_FLOAT_EQ(cam->OrthographicSize(), 896.0f);
}

TEST_F(UIToolkitTest, WorldPointBecomesALayerPosition) {
    SceneObject* camObject = SceneObject::Create("Main Camera");
    camObject->SetTag("MainCamera");
    auto* cam = camObject->AddComponent<Camera>();
    cam->SetOrthographic(true);
    // Half the view's height in world units, hence the 10 in the world point below.
    cam->SetOrthographicSize(5);
    // The second screen has the same aspect and half the pixels. The layer position must not
    // change, since it is in units: 0.25 * 828 = 207 and -0.25 * 1792 = -448.
    for (Vector2 screen : {Vector2{828, 1792}, Vector2{414, 896}}) {
        Screen::SetSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
        const float aspect = screen.x / screen.y;
        // Viewport (0.75, 0.25): a quarter of the view's width right of the centre, a quarter of
        // its height below it.
        const Vector3 world{0.25f * 10 * aspect, -0.25f * 10, 10};
        const Vector3 p = root->WorldToLayerPosition(*cam, world);
        EXPECT_NEAR(p.x, 207, 1e-2f);
        EXPECT_NEAR(p.y, -448, 1e-2f);
        // The world point lies at z 10, but the depth must not carry over into the layer.
        EXPECT_EQ(p.z, 0);
    }
}

}  // namespace
