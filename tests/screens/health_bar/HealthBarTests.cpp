#include <gtest/gtest.h>

#include "platform/content/Instantiate.h"
#include "platform/content/Resources.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UITypes.h"
#include "platform/ui/widgets/UISprite.h"
#include "platform/text/CaptureSink.h"
#include "platform/text/Log.h"
#include "screens/ScreensTypes.h"
#include "screens/health_bar/HealthBarView.h"

namespace Scorvale::Screens {
namespace {

// The shipped layer and bar templates, with the bars' defaults (offset 16, width 168).
class HealthBars : public ::testing::Test {
protected:
    void SetUp() override {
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
    void TearDown() override { Engine::Log::SetSink(nullptr); }
    HealthBarItem* NewBar(HealthBarKind kind) { return view->Bar(view->RequestBar(kind)); }

    Engine::Runtime runtime;
    Engine::CaptureSink log;
    HealthBarView* view = nullptr;
};

TEST_F(HealthBars, AHitSetsTheFillAtOnceAndTheTrailFollowsOverTheFillDuration) {
    HealthBarItem* bar = NewBar(HealthBarKind::Enemy);
    ASSERT_NE(bar, nullptr);
    view->UpdateBar(0, 0.5f, {});
    EXPECT_EQ(bar->fill->Width(), 16 + 84);
    EXPECT_EQ(bar->previousFill->Width(), 16 + 168) << "the trail starts where the value was";
    runtime.RunFrames(30);  // half a second: past the 0.25 s trail
    EXPECT_EQ(bar->previousFill->Width(), 100);
    view->UpdateBar(0, 0.25f, {});
    EXPECT_EQ(bar->fill->Width(), 16 + 42);
    // The same value every frame does not restart the trail.
    runtime.RunFrames(30);
    view->UpdateBar(0, 0.25f, {});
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
    view->ReleaseBar(-1);
    view->ReleaseBar(7);
    view->UpdateBar(-1, 0.5f, {});
    EXPECT_EQ(view->RequestBar(HealthBarKind::Enemy), 0);
    EXPECT_EQ(first->playerName->Text(), "");
    EXPECT_FALSE(first->flagSprite->GetSceneObject().ActiveSelf());
    EXPECT_EQ(first->Kind(), HealthBarKind::Enemy);
    EXPECT_EQ(view->RequestBar(HealthBarKind::Player), 1);
    EXPECT_EQ(view->BarCount(), 2u);
}

}  // namespace
}  // namespace Scorvale::Screens
