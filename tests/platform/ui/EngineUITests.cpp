/*
 * Runs the canvas UI through its real frame loop, covering scaling, layout, draw lists, pointer
 * input, toggles and sliders. Tests build elements under one canvas, queue pointer events on
 * Input, let Runtime::Tick deliver them, and then read the shared log or the components' state.
 * Points are given in canvas units from the canvas centre with y upwards, and converted to pixels
 * on the way in. Draw lists come out in pixels from the lower left corner of the screen.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/content/Instantiate.h"
#include "platform/core/Input.h"
#include "platform/ui/widgets/IUIEventReceiver.h"
#include "platform/ui/canvas/RectTransform.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/canvas/UIButton.h"
#include "platform/ui/widgets/UICamera.h"
#include "platform/ui/canvas/UIImage.h"
#include "platform/ui/canvas/UIRectMask.h"
#include "platform/ui/UIInput.h"
#include "platform/ui/UITypes.h"
#include "platform/ui/widgets/UIRoot.h"
#include "platform/ui/canvas/UISlider.h"
#include "platform/ui/canvas/UIText.h"
#include "platform/ui/canvas/UIToggle.h"
#include "platform/ui/widgets/UITouchArea.h"
#include "platform/ui/widgets/UIWidget.h"

using namespace Engine;

namespace {

class EngineUITest : public ::testing::Test {
protected:
    void SetUp() override {
        // Equal to the default reference size, so the scale is 1 and a canvas unit is a pixel.
        // Some tests change the size, which is static state, so it is set anew for each test.
        Screen::SetSize(828, 1792);
        canvasObject = SceneObject::Create("Canvas");
        canvasObject->AddComponent<RectTransform>();
        canvas = canvasObject->AddComponent<Canvas>();
    }

    // An element under `parent` (the canvas by default) of the given size at an anchored
    // position, anchored at the parent's centre.
    RectTransform* Element(const char* name, Vector2 size, Vector2 position = {}, SceneObject* parent = nullptr) {
        // Siblings stack in the order they are created: a later element lies over an earlier one
        // and is hit first. Several tests depend on this, so the order of their calls matters.
        SceneObject* o = SceneObject::Create(name, &(parent ? parent : canvasObject)->GetTransform());
        auto* rt = o->AddComponent<RectTransform>();
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(position);
        return rt;
    }
    UIButton* Button(const char* name, Vector2 size, Vector2 position = {}, SceneObject* parent = nullptr) {
        RectTransform* rt = Element(name, size, position, parent);
        rt->GetSceneObject().AddComponent<UIImage>();
        UIButton* b = rt->GetSceneObject().AddComponent<UIButton>();
        // The lambda keeps the pointer, not a copy of the text, so name must outlive the button.
        // String literals do.
        b->Clicked.Subscribe([this, name] { log.push_back(std::string(name) + ":click"); });
        b->PointerDown.Subscribe([this, name] { log.push_back(std::string(name) + ":down"); });
        b->PointerUp.Subscribe([this, name] { log.push_back(std::string(name) + ":up"); });
        return b;
    }
    // Converts with the canvas's scale at the time of the call, so a test can resize the screen
    // first and still aim in canvas units. The Tick makes the event take effect before the method
    // returns.
    void Pointer(InputEvent::Kind kind, Vector2 canvasPoint) {
        Input::Queue({kind, canvas->CanvasToScreen(canvasPoint)});
        runtime.Tick(1.0f / 60);
    }
    void Tap(Vector2 canvasPoint) {
        Pointer(InputEvent::Kind::PointerDown, canvasPoint);
        Pointer(InputEvent::Kind::PointerUp, canvasPoint);
    }

    Runtime runtime;
    SceneObject* canvasObject = nullptr;
    Canvas* canvas = nullptr;
    std::vector<std::string> log;
};

// --- scaling and layout ---

struct ScaleCase {
    int width, height;
    // 0 follows the width and 1 the height. With the reference size 828 by 1792, a 1440 by 2560
    // screen gives 1440 / 828 = 1.739 at 0 and 2560 / 1792 = 1.429 at 1.
    float match;
    float scale;
};

// Uses WithParamInterface because EngineUITest already derives from Test; TestWithParam would
// bring in a second Test base.
class CanvasScaleTest : public EngineUITest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(CanvasScaleTest, ScaleFollowsTheMatchedSideOfTheReferenceSize) {
    const ScaleCase c = GetParam();
    Screen::SetSize(c.width, c.height);
    canvas->SetMatchWidthOrHeight(c.match);
    EXPECT_NEAR(canvas->ScaleFactor(), c.scale, 1e-4f);
    // Whichever side is matched, the canvas covers the whole screen. On 1080 by 2340 with match 1
    // the height stays 1792 units and the width becomes 1080 / 1.3058, about 827.1.
    EXPECT_NEAR(canvas->Size().x * c.scale, static_cast<float>(c.width), 1e-2f);
    EXPECT_NEAR(canvas->Size().y * c.scale, static_cast<float>(c.height), 1e-2f);
}

INSTANTIATE_TEST_SUITE_P(Screens, CanvasScaleTest,
                         ::testing::Values(ScaleCase{828, 1792, 1, 1}, ScaleCase{1080, 2340, 1, 2340.0f / 1792},
                                           ScaleCase{1440, 2560, 1, 2560.0f / 1792}, ScaleCase{1440, 2560, 0, 1440.0f / 828},
                                           // halfway in log space: the geometric mean of the two ratios
                                           ScaleCase{1656, 1792, 0.5f, 1.4142135f}));

TEST_F(EngineUITest, RectTransformLaysOutAgainstItsParent) {
    RectTransform* panel = Element("Panel", {0, 0});
    panel->SetAnchorMin({0, 0});
    panel->SetAnchorMax({1, 1});
    panel->SetSizeDelta({-40, -100});  // 20 in at the sides, 50 at top and bottom
    // With stretched anchors the size delta is added to the parent's size: 828 - 40 = 788 and 1792
    // - 100 = 1692. The rectangle is measured from the centred pivot, so it starts at minus half
    // of each.
    EXPECT_EQ(panel->GetRect(), (Rect{-394, -846, 788, 1692}));

    RectTransform* top = Element("Top", {200, 80}, {0, -10}, &panel->GetSceneObject());
    top->SetAnchorMin({0.5f, 1});
    top->SetAnchorMax({0.5f, 1});
    top->SetPivot({0.5f, 1});
    // The position counts from the panel's pivot at its centre. The anchor on the top edge lies
    // 1692 / 2 = 846 above it, and the anchored position takes off 10.
    EXPECT_EQ(top->GetTransform().LocalPosition(), (Vector3{0, 846 - 10, 0}));

    // The parent shrinking moves the child with its anchors on the next layout.
    panel->SetSizeDelta({-40, -300});
    // The height is now 1792 - 300 = 1492, half of it 746. No Tick is needed, since reading the
    // position already gives the new layout.
    EXPECT_EQ(top->GetTransform().LocalPosition(), (Vector3{0, 746 - 10, 0}));

    // Moves the lower left corner and leaves the upper right one in place. The left offset was 0 -
    // 200 / 2 = -100, so -50 narrows the width from 200 to 150. The lower offset was already -10 -
    // 80 = -90, so the height stays.
    top->SetOffsetMin({-50, -90});
    EXPECT_EQ(top->OffsetMin(), (Vector2{-50, -90}));
    EXPECT_EQ(top->SizeDelta(), (Vector2{150, 80}));
}

TEST_F(EngineUITest, MovingTheTransformMovesTheAnchoredPosition) {
    RectTransform* hand = Element("Hand", {50, 50}, {10, 10});
    // Writing the transform must also update the anchored position, from which layout computes the
    // placement. Otherwise the next pass would put the element back at (10, 10). With both anchors
    // at the centre the two positions are the same numbers.
    hand->GetTransform().SetLocalPosition({120, -120, 0});
    EXPECT_EQ(hand->AnchoredPosition(), (Vector2{120, -120}));
    runtime.Tick(1.0f / 60);  // a layout pass keeps the moved placement
    EXPECT_EQ(hand->GetTransform().LocalPosition(), (Vector3{120, -120, 0}));
}

TEST_F(EngineUITest, LayoutFollowsAScreenChange) {
    RectTransform* bar = Element("Bar", {0, 100});
    bar->SetAnchorMin({0, 1});
    bar->SetAnchorMax({1, 1});
    bar->SetPivot({0.5f, 1});
    Screen::SetSize(1440, 2560);
    runtime.Tick(1.0f / 60);
    // The height decides the scale, 2560 / 1792 = 10 / 7, so the canvas is 1440 * 0.7 = 1008 wide
    // and still 1792 high, with its top edge 896 above the centre.
    EXPECT_NEAR(bar->GetRect().width, 1008, 1e-2f);
    EXPECT_NEAR(bar->GetTransform().LocalPosition().y, 896, 1e-2f);
    // After quiet frames, each scaling setting that changes the canvas's size lays it out again.
    runtime.Tick(1.0f / 60);
    // The scale becomes 2560 / 1920 = 4 / 3, which makes the canvas 1080 by 1920. The bar must
    // follow although the screen itself did not change.
    canvas->SetReferenceResolution({1080, 1920});
    runtime.Tick(1.0f / 60);
    EXPECT_NEAR(bar->GetRect().width, canvas->Size().x, 1e-2f);
    EXPECT_NEAR(bar->GetTransform().LocalPosition().y, canvas->Size().y / 2, 1e-2f);
    EXPECT_NEAR(canvas->Size().y, 1920, 1e-2f);
    canvas->SetMatchWidthOrHeight(0);
    runtime.Tick(1.0f / 60);
    EXPECT_NEAR(bar->GetRect().width, 1080, 1e-2f);
    EXPECT_NEAR(bar->GetTransform().LocalPosition().y, canvas->Size().y / 2, 1e-2f);
}

// The frame's layout pass visits only what changed: an element copied or moved under another
// parent is laid out against that parent on the next frame.
TEST_F(EngineUITest, CopiedOrMovedElementIsLaidOutInItsNewParentOnTheNextFrame) {
    RectTransform* wide = Element("Wide", {600, 400});
    RectTransform* narrow = Element("Narrow", {200, 400});
    RectTransform* badge = Element("Badge", {50, 50}, {}, &wide->GetSceneObject());
    badge->SetAnchorMin({1, 1});  // at its parent's top right corner
    badge->SetAnchorMax({1, 1});
    ASSERT_EQ(badge->GetTransform().LocalPosition(), (Vector3{300, 200, 0}));

    RegisterUITypes();  // so the copy gets its rectangle
    SceneObject* copy = Instantiate(&badge->GetSceneObject(), &narrow->GetTransform());
    ASSERT_NE(copy->GetComponent<RectTransform>(), nullptr);
    runtime.Tick(1.0f / 60);
    // The copied anchors now pick the top right corner of Narrow, which is 200 by 400: half of
    // each side gives (100, 200) instead of (300, 200).
    EXPECT_EQ(copy->GetTransform().LocalPosition(), (Vector3{100, 200, 0}));

    badge->GetTransform().SetParent(&narrow->GetTransform(), false);
    runtime.Tick(1.0f / 60);
    EXPECT_EQ(badge->GetTransform().LocalPosition(), (Vector3{100, 200, 0}));
    EXPECT_EQ(wide->GetTransform().LocalPosition(), (Vector3{0, 0, 0})) << "the rest stays";
}

TEST_F(EngineUITest, CanvasesOfEqualOrderFollowTheHierarchyAndLeaveWhenDisabled) {
    SceneObject* second = SceneObject::Create("Second");
    second->AddComponent<RectTransform>();
    auto* other = second->AddComponent<Canvas>();
    SceneObject* nested = SceneObject::Create("Nested", &canvasObject->GetTransform());
    nested->AddComponent<RectTransform>();
    nested->AddComponent<Canvas>();
    EXPECT_EQ(Canvas::All(), (std::vector<Canvas*>{canvas, other})) << "a canvas under another is not listed";
    second->GetTransform().SetAsFirstSibling();
    EXPECT_EQ(Canvas::All(), (std::vector<Canvas*>{other, canvas}));
    // The list runs from the lowest sorting order to the highest, and the place in the hierarchy
    // decides only between equal orders. At -1 this canvas comes first although it is the later
    // sibling.
    canvas->SetSortingOrder(-1);
    EXPECT_EQ(Canvas::All(), (std::vector<Canvas*>{canvas, other}));
    second->SetActive(false);
    EXPECT_EQ(Canvas::All(), (std::vector<Canvas*>{canvas}));
    // From here on the fixture's canvas and canvasObject must not be used. The list is empty at
    // once, without a Tick, because the other root canvas is already inactive and the nested one
    // goes with its parent.
    Destroy(canvasObject);
    EXPECT_TRUE(Canvas::All().empty());
}

TEST_F(EngineUITest, DrawListHoldsFinalColoursAndFontSizesInPixels) {
    Screen::SetSize(414, 896);
    RectTransform* view = Element("View", {400, 400});
    auto* group = view->GetSceneObject().AddComponent<CanvasGroup>();
    group->SetAlpha(0.5f);
    RectTransform* fill = Element("Fill", {200, 20}, {0, 100}, &view->GetSceneObject());
    auto* image = fill->GetSceneObject().AddComponent<UIImage>();
    image->SetColor({0, 1, 0, 0.8f});
    image->SetType(UISpriteType::Filled);
    image->SetFillAmount(0.4f);
    RectTransform* caption = Element("Caption", {300, 60}, {0, -100}, &view->GetSceneObject());
    auto* text = caption->GetSceneObject().AddComponent<UIText>();
    text->SetFontSize(40);
    // The sprite tag becomes one glyph and leaves no characters in the item's text: " 25" has
    // three characters, and the sprite in front makes four glyphs.
    text->SetText("<sprite=0> 25");

    std::vector<UIDrawItem> items;
    canvas->CollectDrawList(items);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].source, image);
    // The image's own alpha times the group's: 0.8 * 0.5 = 0.4. The renderer gets the product and
    // need not know about groups.
    EXPECT_FLOAT_EQ(items[0].color.a, 0.4f);
    EXPECT_FLOAT_EQ(items[0].fillAmount, 0.4f);
    EXPECT_TRUE(items[0].drawWhenMissing);
    // The screen is half the reference size, so 200 by 20 units at y 100 become 100 by 10 pixels
    // centred on (207, 498). The rectangle is the full one; the fill amount travels beside it and
    // does not shorten it.
    EXPECT_EQ(items[0].rect, (Rect{207 - 50, 448 + 50 - 5, 100, 10}));
    EXPECT_EQ(items[1].kind, UIDrawItem::Kind::Text);
    EXPECT_EQ(items[1].text, " 25");
    // Font sizes are scaled like lengths: 40 units * 0.5 = 20 pixels.
    EXPECT_FLOAT_EQ(items[1].fontSize, 20);
    ASSERT_EQ(items[1].glyphs.size(), 4u);
    EXPECT_EQ(items[1].glyphs[0].sprite, "coin");
    EXPECT_TRUE(items[1].glyphEffects);

    // A fully faded group adds no items at all, rather than items with alpha 0.
    group->SetAlpha(0);
    items.clear();
    canvas->CollectDrawList(items);
    EXPECT_TRUE(items.empty());
}

TEST_F(EngineUITest, RectMaskClipsDrawingAndPressesToItsRectangleWhileEnabled) {
    Screen::SetSize(414, 896);  // half the reference size: one pixel is two canvas units
    RectTransform* window = Element("Window", {200, 100});
    auto* mask = window->GetSceneObject().AddComponent<UIRectMask>();
    SceneObject& w = window->GetSceneObject();
    Element("Inside", {100, 50}, {}, &w)->GetSceneObject().AddComponent<UIImage>();
    Button("half", {200, 100}, {100, 0}, &w);    // its left half lies in the window
    Button("outside", {200, 100}, {0, 150}, &w);  // wholly above it

    std::vector<UIDrawItem> items;
    canvas->CollectDrawList(items);
    // The two items are Inside and "half". The button "outside" spans y from 100 to 200, while the
    // window ends at 50, so it is left out.
    ASSERT_EQ(items.size(), 2u);  // nothing is drawn for what the mask hides entirely
    for (const UIDrawItem& item : items) {
        EXPECT_TRUE(item.clipped);
        // The clip is the window in pixels: 200 by 100 units become 100 by 50, centred on (207,
        // 448). The partly hidden button carries this clip and is not cut down itself.
        EXPECT_EQ(item.clip, (Rect{207 - 50, 448 - 25, 100, 50}));
    }
    // "half" spans x from 0 to 200 and the window ends at 100, so 50 hits the visible part and 150
    // the hidden one. Presses follow the same limit as drawing.
    Tap({50, 0});
    EXPECT_EQ(log.back(), "half:click");
    log.clear();
    Tap({150, 0});   // on the button, outside the window
    Tap({0, 150});
    EXPECT_TRUE(log.empty());

    // Switching the mask off lifts the limit for drawing and for presses alike: all three graphics
    // are listed, and the point at 150 clicks again.
    mask->SetEnabled(false);
    items.clear();
    canvas->CollectDrawList(items);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_FALSE(items[1].clipped);
    Tap({150, 0});
    EXPECT_EQ(log.back(), "half:click");
}

// --- pointer ---

TEST_F(EngineUITest, ButtonRaisesDownUpAndClickOnlyWhileInteractable) {
    UIButton* b = Button("ok", {200, 100});
    Tap({0, 0});
    EXPECT_EQ(log, (std::vector<std::string>{"ok:down", "ok:up", "ok:click"}));

    log.clear();
    Pointer(InputEvent::Kind::PointerDown, {0, 0});
    // The button that took the press still gets the release, wherever it happens, but a click also
    // needs the release to be on the button. Its right edge is at 100, so 300 is off it.
    Pointer(InputEvent::Kind::PointerUp, {300, 0});  // released off the button
    EXPECT_EQ(log, (std::vector<std::string>{"ok:down", "ok:up"}));

    log.clear();
    b->SetInteractable(false);
    Tap({0, 0});
    // Switched back on so that the next tap is stopped by the group alone. The button's own flag
    // and the group's flag each suffice to silence it.
    b->SetInteractable(true);
    b->GetSceneObject().AddComponent<CanvasGroup>()->SetInteractable(false);
    Tap({0, 0});
    EXPECT_TRUE(log.empty());
}

TEST_F(EngineUITest, FadedOutGroupTakesNoInputAndLetsThePointerThrough) {
    Button("below", {400, 400});
    RectTransform* view = Element("View", {400, 400});
    auto* group = view->GetSceneObject().AddComponent<CanvasGroup>();
    Button("above", {200, 200}, {}, &view->GetSceneObject());

    Tap({0, 0});
    EXPECT_EQ(log.back(), "above:click");
    log.clear();
    group->SetAlpha(0);
    Tap({0, 0});
    // Compares the whole log, not just its end, to show that the invisible button above raised
    // nothing while the one below got the full sequence.
    EXPECT_EQ(log, (std::vector<std::string>{"below:down", "below:up", "below:click"}));

    log.clear();
    group->SetAlpha(1);
    // The group is fully visible again. This flag alone takes it out of the hit test, so what is
    // seen and what is pressed can differ.
    group->SetBlocksRaycasts(false);
    Tap({0, 0});
    EXPECT_EQ(log.back(), "below:click");
}

TEST_F(EngineUITest, GraphicOverAButtonBlocksItUnlessItIsNoRaycastTarget) {
    Button("ok", {200, 200});
    // Has an image but no button. The image still takes the hit, so the tap ends there and does
    // not reach the button underneath.
    RectTransform* cover = Element("Cover", {300, 300});
    auto* image = cover->GetSceneObject().AddComponent<UIImage>();
    Tap({0, 0});
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(UIInput::IsPointerOverEngineUI());
    image->SetRaycastTarget(false);
    Tap({0, 0});
    EXPECT_EQ(log.back(), "ok:click");
    // Still on the canvas, whose right edge is at 414, but beyond the cover (150) and the button
    // (100). A canvas with nothing under the pointer does not count as UI.
    Pointer(InputEvent::Kind::PointerMove, {380, 0});
    EXPECT_FALSE(UIInput::IsPointerOverEngineUI());
}

TEST_F(EngineUITest, HigherSortingOrderCanvasIsHitFirst) {
    Button("low", {200, 200});
    SceneObject* overlayObject = SceneObject::Create("Overlay");
    overlayObject->AddComponent<RectTransform>();
    // A separate root canvas over the same spot. Its order 5 is above the default of the fixture's
    // canvas, so its button gets the press.
    overlayObject->AddComponent<Canvas>()->SetSortingOrder(5);
    Button("high", {200, 200}, {}, overlayObject);
    Tap({0, 0});
    EXPECT_EQ(log.back(), "high:click");
}

// Both UI systems see the same touch, and gameplay still reads the raw pointer.
TEST_F(EngineUITest, ToolkitAndEngineUIPickTheirTargetsIndependently) {
    class Clicks : public Component, public IUIEventReceiver {
    public:
        int clicks = 0;
        void OnClick() override { ++clicks; }
    };
    SceneObject* rootObject = SceneObject::Create("UI Root");
    rootObject->AddComponent<UIRoot>();
    SceneObject::Create("Camera", &rootObject->GetTransform())->AddComponent<UICamera>();
    SceneObject* w = SceneObject::Create("Widget", &rootObject->GetTransform());
    w->AddComponent<UIWidget>()->SetDimensions(300, 300);
    w->AddComponent<UITouchArea>();
    auto* clicks = w->AddComponent<Clicks>();
    Button("ok", {200, 200});

    // Given in pixels, not canvas units: the centre of the 828 by 1792 screen, where the widget
    // and the button overlap. Inside one system the upper target would block the lower, but here
    // both must get the click.
    Input::Queue({InputEvent::Kind::PointerDown, {414, 896}});
    runtime.Tick(1.0f / 60);
    // Read between the two Ticks, in the frame of the press, to show that UI taking the touch does
    // not hide it from gameplay code.
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    Input::Queue({InputEvent::Kind::PointerUp, {414, 896}});
    runtime.Tick(1.0f / 60);
    EXPECT_EQ(clicks->clicks, 1);
    EXPECT_EQ(log.back(), "ok:click");
}

// --- toggles and sliders ---

TEST_F(EngineUITest, ToggleNotifiesOnChangesButNotWithoutNotify) {
    RectTransform* rt = Element("Music", {100, 100});
    rt->GetSceneObject().AddComponent<UIImage>();
    RectTransform* check = Element("Check", {50, 50}, {}, &rt->GetSceneObject());
    auto* checkImage = check->GetSceneObject().AddComponent<UIImage>();
    // The check mark lies over the middle of the toggle. Taken out of the hit test, it leaves the
    // taps to the toggle's own image.
    checkImage->SetRaycastTarget(false);
    auto* toggle = rt->GetSceneObject().AddComponent<UIToggle>();
    toggle->SetGraphic(checkImage);
    std::vector<bool> changes;
    toggle->ValueChanged.Subscribe([&](bool on) { changes.push_back(on); });

    // State and check mark change at once, but the list of changes stays empty. This suits loading
    // a saved setting without setting off its handlers.
    toggle->SetIsOnWithoutNotify(false);
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_FALSE(checkImage->Enabled());
    toggle->SetIsOn(false);  // no change, no event
    toggle->SetIsOn(true);
    // Flips the toggle from on to off. The list therefore holds true from SetIsOn and false from
    // this tap; the tap after SetInteractable(false) adds nothing.
    Tap({0, 0});
    toggle->SetInteractable(false);
    Tap({0, 0});
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
    EXPECT_FALSE(toggle->IsOn());
}

TEST_F(EngineUITest, SliderClampsNotifiesAndFollowsTheDrag) {
    RectTransform* rt = Element("Volume", {400, 40});
    rt->GetSceneObject().AddComponent<UIImage>();
    // Has no size of its own, so its extent comes from its anchors. The slider shows its value by
    // moving the fill's right anchor: 0.3 of the range puts it at 0.3.
    RectTransform* fill = Element("Fill", {0, 0}, {}, &rt->GetSceneObject());
    auto* slider = rt->GetSceneObject().AddComponent<UISlider>();
    slider->SetFillRect(fill);
    std::vector<float> changes;
    slider->ValueChanged.Subscribe([&](float v) { changes.push_back(v); });

    slider->SetValueWithoutNotify(0.3f);
    EXPECT_FLOAT_EQ(slider->Value(), 0.3f);
    EXPECT_FLOAT_EQ(fill->AnchorMax().x, 0.3f);
    slider->SetValue(0.3f);  // unchanged: no event
    slider->SetValue(7);     // clamped to the maximum
    EXPECT_FLOAT_EQ(slider->Value(), 1.0f);

    // The slider spans -200 to 200, so x = -100 lies (-100 + 200) / 400 = 0.25 along it, and x =
    // 100 gives 0.75. Pressing sets the value at once, without a move.
    Pointer(InputEvent::Kind::PointerDown, {-100, 0});  // a quarter along
    Pointer(InputEvent::Kind::PointerMove, {100, 5});   // three quarters
    // The slider keeps the drag after the pointer leaves it, and clamps the value to 1. The
    // release at the same point changes nothing, so there are four events: one from SetValue(7)
    // and three from the pointer.
    Pointer(InputEvent::Kind::PointerMove, {900, 5});   // past the end
    Pointer(InputEvent::Kind::PointerUp, {900, 5});
    ASSERT_EQ(changes.size(), 4u);
    EXPECT_FLOAT_EQ(changes[0], 1.0f);
    EXPECT_NEAR(changes[1], 0.25f, 1e-5f);
    EXPECT_NEAR(changes[2], 0.75f, 1e-5f);
    EXPECT_FLOAT_EQ(changes[3], 1.0f);

    slider->SetWholeNumbers(true);
    slider->SetMaxValue(10);
    // Whole numbers round 3.4 to 3, and the fill shows the rounded value as a share of the new
    // range: 3 / 10 = 0.3, not 0.34.
    slider->SetValueWithoutNotify(3.4f);
    EXPECT_FLOAT_EQ(slider->Value(), 3.0f);
    EXPECT_NEAR(fill->AnchorMax().x, 0.3f, 1e-6f);
}

}  // namespace
