/*
 * Checks the fighters' health bars at two levels. The first fixture instantiates the layer
 * template by itself and drives the view with values, stepping the runtime to watch the trail and
 * the blinking. The second goes through the controller in a booted screen and compares a bar's
 * position with the one the root computes from the camera. In both, a bar is requested first and
 * then addressed by the index that request returned.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "platform/content/Instantiate.h"
#include "platform/content/Resources.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UITypes.h"
#include "platform/ui/widgets/UISprite.h"
#include "platform/text/CaptureSink.h"
#include "platform/text/Log.h"
#include "screens/ScreensTypes.h"
#include "screens/health_bar/HealthBarController.h"
#include "screens/health_bar/HealthBarView.h"
#include "tests/screens/ScreenFixture.h"

namespace Scorvale::Screens {
namespace {

// The shipped layer and bar templates, with the bars' defaults (offset 16, width 168).
class HealthBars : public ::testing::Test {
protected:
    void SetUp() override {
        // The sink goes in first so that messages from the loading below are captured too. The
        // types are registered and the asset root is set before the template is loaded and
        // instantiated, because GetComponent must then find a HealthBarView on the result.
        Engine::Log::SetSink(&log);
        Engine::RegisterUITypes();
        RegisterScreensTypes();
        Engine::Resources::SetRoot(SCORVALE_ASSETS_DIR);
        auto layer = Engine::Resources::LoadTemplate("UI/HealthBarView/HealthBarView");
        ASSERT_NE(layer, nullptr);
        Engine::SceneObject* o = Engine::Instantiate(*layer);
        ASSERT_NE(o, nullptr);
        view = o->GetComponent<HealthBarView>();
        ASSERT_NE(view, nullptr);
    }
    // The log member is destroyed before runtime, as members go in reverse order of declaration.
    // Leaving the sink set would let a message logged during the runtime's destruction reach a
    // dead object.
    void TearDown() override { Engine::Log::SetSink(nullptr); }
    // On a fresh layer the first bar gets index 0 and the second index 1, which is why the tests
    // pass those numbers to UpdateBar directly.
    HealthBarItem* NewBar(HealthBarKind kind) { return view->Bar(view->RequestBar(kind)); }

    Engine::Runtime runtime;
    Engine::CaptureSink log;
    HealthBarView* view = nullptr;
};

TEST_F(HealthBars, AHitSetsTheFillAtOnceAndTheTrailFollowsOverTheFillDuration) {
    HealthBarItem* bar = NewBar(HealthBarKind::Enemy);
    ASSERT_NE(bar, nullptr);
    view->UpdateBar(0, 0.5f, {});
    // The width is the offset plus the value's share of the full width: 0.5 gives 16 + 0.5 * 168 =
    // 100, and 0.25 gives 16 + 42 = 58. The full trail stands at 184.
    EXPECT_EQ(bar->fill->Width(), 16 + 84);
    EXPECT_EQ(bar->previousFill->Width(), 16 + 168) << "the trail starts where the value was";
    runtime.RunFrames(30);  // half a second: past the 0.25 s trail
    EXPECT_EQ(bar->previousFill->Width(), 100);
    view->UpdateBar(0, 0.25f, {});
    EXPECT_EQ(bar->fill->Width(), 16 + 42);
    // The same value every frame does not restart the trail.
    runtime.RunFrames(30);
    view->UpdateBar(0, 0.25f, {});
    // No frame runs between the repeated update and this check, so a trail thrown back to an
    // earlier width would still be visible here.
    EXPECT_EQ(bar->previousFill->Width(), 58);
}

TEST_F(HealthBars, FullBarsHideOnlyWhileHideThenFullIsSet) {
    HealthBarItem* bar = NewBar(HealthBarKind::Player);
    view->UpdateBar(0, 1.0f, {});
    EXPECT_FLOAT_EQ(bar->Alpha(), 0) << "a full bar is transparent while the flag is set";
    view->hideThenFull = false;  // the layer's first Show
    view->UpdateBar(0, 1.0f, {});
    EXPECT_FLOAT_EQ(bar->Alpha(), 1) << "with the flag clear a full bar shows at full alpha";
}

TEST_F(HealthBars, OnlyThePlayersLowBarBlinksAndAnEmptyColourListIsHarmless) {
    HealthBarItem* player = NewBar(HealthBarKind::Player);
    HealthBarItem* enemy = NewBar(HealthBarKind::Enemy);
    // Both bars get the same low value, so the different outcome can come only from their kind.
    // The blink limit lies somewhere between 0.1, which starts it, and 0.5, which ends it.
    view->UpdateBar(0, 0.1f, {});
    view->UpdateBar(1, 0.1f, {});
    EXPECT_TRUE(player->IsBlinking());
    EXPECT_FALSE(enemy->IsBlinking());
    const Engine::Color normal = player->defaultColor;
    runtime.RunFrames(20);
    EXPECT_NE(player->background->GetColor().r, normal.r) << "a blink colour";
    view->UpdateBar(0, 0.5f, {});
    EXPECT_FALSE(player->IsBlinking());
    EXPECT_FLOAT_EQ(player->background->GetColor().r, normal.r) << "back to the default colour";
    player->blinkColors.clear();
    // With the list empty there is no element to pick, so a step that indexed it without checking
    // would read out of bounds. The bar still has to count as blinking.
    view->UpdateBar(0, 0.05f, {});
    runtime.RunFrames(40);  // blinking with nothing to blink through
    EXPECT_TRUE(player->IsBlinking());
}

TEST_F(HealthBars, AReleasedBarIsHandedOutAgainClearedAndOutOfRangeIndexesAreIgnored) {
    HealthBarItem* first = NewBar(HealthBarKind::Player);
    first->SetPlayerName("You");
    first->SetFlag(Flags::Rus);
    EXPECT_EQ(first->flagSprite->SpriteName(), "lang_rus");
    view->ReleaseBar(0);
    // With one bar in the layer, -1 and 7 are both outside it. Had either been kept as a free
    // index, the next request could return it instead of 0.
    view->ReleaseBar(-1);
    view->ReleaseBar(7);
    view->UpdateBar(-1, 0.5f, {});
    EXPECT_EQ(view->RequestBar(HealthBarKind::Enemy), 0);
    // The pointer from before the release is still good because index 0 names the same item, now
    // with its name and flag cleared and its kind changed.
    EXPECT_EQ(first->playerName->Text(), "");
    EXPECT_FALSE(first->flagSprite->GetSceneObject().ActiveSelf());
    EXPECT_EQ(first->Kind(), HealthBarKind::Enemy);
    EXPECT_EQ(view->RequestBar(HealthBarKind::Player), 1);
    EXPECT_EQ(view->BarCount(), 2u);
}

// Through the controller, as the fighters feed it every frame: a bar fed the point it stands at
// is not written again, and a moved fighter, camera or screen moves it on the next feed.
class HealthBarsOnTheWorld : public ScreenTests::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        bars = menu->GetController<HealthBarController>();
        ASSERT_NE(bars, nullptr);
        index = bars->RequestBar(HealthBarKind::Enemy);
        ASSERT_GE(index, 0);
        camera = Engine::Camera::Main();
        ASSERT_NE(camera, nullptr);
    }
    // Feeds the point for a frame and checks the bar stands where the root places that point.
    void FeedAndExpect(Engine::Vector3 point) {
        bars->UpdateBarWorld(index, 1, point);
        Frames(1);
        const Engine::Vector3 expected = root->WorldToLayerPosition(*camera, point);
        const Engine::Vector3 at = bars->View()->Bar(index)->Position();
        // The bytes are compared, with no tolerance, so the controller must arrive at exactly the
        // root's result; even 0 and -0 would count as different.
        EXPECT_EQ(0, std::memcmp(&at, &expected, sizeof at));
    }
    HealthBarController* bars = nullptr;
    Engine::Camera* camera = nullptr;
    int index = -1;
};

TEST_F(HealthBarsOnTheWorld, ABarFollowsItsPointTheCameraAndTheScreenAfterStandingStill) {
    const Engine::Vector3 fighter{1.5f, 2, 0};
    FeedAndExpect(fighter);
    // Taken after the first feed has placed the bar. Three more feeds of the same point must leave
    // the transform's version alone, while FeedAndExpect still confirms the position.
    const std::uint64_t still = bars->View()->Bar(index)->GetTransform().Version();
    for (int i = 0; i < 3; ++i) FeedAndExpect(fighter);
    EXPECT_EQ(bars->View()->Bar(index)->GetTransform().Version(), still) << "a bar at rest was written again";
    FeedAndExpect({-1, 2, 0});
    // From here the point stays at (-1, 2, 0) and one thing changes before each feed: camera
    // position, camera angle, field of view, then screen size. A check for rest that compared only
    // the point would leave the bar at its old place.
    camera->GetTransform().SetPosition({0.5f, 0, -10});
    FeedAndExpect({-1, 2, 0});
    camera->GetTransform().SetEulerAngles({0, 8, 0});
    FeedAndExpect({-1, 2, 0});
    camera->SetFieldOfView(40);
    FeedAndExpect({-1, 2, 0});
    Engine::Screen::SetSize(1080, 1920);
    FeedAndExpect({-1, 2, 0});
}

}  // namespace
}  // namespace Scorvale::Screens
