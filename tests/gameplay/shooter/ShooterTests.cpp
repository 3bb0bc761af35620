// The player's aim from the finger position, the opponent's targeting, and the speed-up of long
// shots.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tests/gameplay/field/FieldFixture.h"
#include "gameplay/shooter/ShootAI.h"
#include "gameplay/shooter/ShootAim.h"
#include "gameplay/shooter/ShootPredict.h"
#include "gameplay/shooter/ShootTimeScale.h"
#include "platform/core/Input.h"
#include "platform/core/Time.h"
#include "platform/render/LineRenderer.h"
#include "platform/ui/widgets/UICamera.h"
#include "platform/ui/widgets/UIRoot.h"
#include "platform/ui/widgets/UITouchArea.h"
#include "platform/ui/widgets/UIWidget.h"

namespace Scorvale::Tests {
namespace {

using Engine::Vector3;

// A finger position in pixels across a screen 828 wide, and the fraction expected for it: -1 at
// the left edge, 0 in the middle, 1 at the right edge.
struct AimCase {
    float x;
    float percent;
};

class AimPercentTests : public ::testing::TestWithParam<AimCase> {};

// The fraction is the distance from the middle divided by half the width: x 207 gives (207 - 414)
// / 414 = -0.5. Positions off the screen are held at the ends, so -100 gives -1 and 2000 gives 1.
// The queued move takes effect in a frame, hence the single frame before reading.
TEST_P(AimPercentTests, FingerPositionGivesTheAimFraction) {
    Engine::Runtime runtime;
    Engine::Screen::SetSize(828, 1792);
    Engine::Input::Queue({Engine::InputEvent::Kind::PointerMove, {GetParam().x, 900}});
    runtime.RunFrames(1);
    EXPECT_NEAR(ShootAim::GetMousePercent(), GetParam().percent, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Edges, AimPercentTests,
                         ::testing::Values(AimCase{0, -1}, AimCase{414, 0}, AimCase{828, 1}, AimCase{207, -0.5f},
                                           AimCase{621, 0.5f}, AimCase{-100, -1}, AimCase{2000, 1}));

// Tests on this fixture put their components on the launcher first and call ActivateLauncher
// afterwards, so that everything is attached by the time the launcher becomes active.
class ShooterTests : public FieldFixture {};

TEST_F(ShooterTests, PressAndReleaseShootAtTheAngleOfThatPlace) {
    launcher->AddComponent<ShootAim>();
    ActivateLauncher();
    hub->SetCurrentTurn(RoundTurn::Player);
    runtime.RunFrames(1);
    int predictions = 0;
    shoot->EventPredict.Subscribe([&] { ++predictions; });
    hub->CallEventStartRound();
    // Starting the player's round draws the first prediction, before any touch.
    EXPECT_EQ(predictions, 1);
    Engine::Input::Queue({Engine::InputEvent::Kind::PointerDown, {828, 900}});
    runtime.RunFrames(1);
    // The right edge is fraction 1, which turns the launcher to 60 degrees. The turn changes the
    // aim, so the line is drawn a second time.
    EXPECT_NEAR(launcher->GetTransform().LocalEulerAngles().z, 60, 1e-3);
    EXPECT_EQ(predictions, 2);
    runtime.RunFrames(3);  // holding still: no redraw
    EXPECT_EQ(predictions, 2);
    Engine::Input::Queue({Engine::InputEvent::Kind::PointerUp, {828, 900}});
    runtime.RunFrames(1);
    ASSERT_EQ(hub->Balls().size(), 1u);
    EXPECT_TRUE(shoot->IsShooting());
    Ball* ball = hub->Balls()[0].Get();
    // The ball has left the launcher's hierarchy, so later turns of the launcher no longer carry
    // it along, and it is moved by physics from here on.
    EXPECT_EQ(ball->GetTransform().Parent(), nullptr);
    EXPECT_FALSE(ball->Body()->IsKinematic());
    // Turned towards the right edge: the ball leaves down and to the right.
    const Vector3 v = ball->Body()->Velocity();
    // At 0 degrees the launcher points straight down. Turned by 60 degrees the direction is about
    // (0.87, -0.5), so x must be positive and y negative.
    EXPECT_GT(v.x, 0);
    EXPECT_LT(v.y, 0);
}

// Two touch areas overlap: a huge one at the back that passes touches on and a small button in
// front that does not. The same press and release is sent twice, first on the button and then
// beside it, and just the second may lead to a shot.
TEST_F(ShooterTests, APressOnAButtonNeitherAimsNorShootsWhileTheTouchStickPassesItsOn) {
    launcher->AddComponent<ShootAim>();
    ActivateLauncher();
    hub->SetCurrentTurn(RoundTurn::Player);
    Engine::SceneObject* ui = Engine::SceneObject::Create("UI Root");
    auto* root = ui->AddComponent<Engine::UIRoot>();
    Engine::SceneObject::Create("Camera", &ui->GetTransform())->AddComponent<Engine::UICamera>();
    auto area = [&](const char* name, int w, int h, Engine::Vector3 at, int depth, bool passes) {
        Engine::SceneObject* o = Engine::SceneObject::Create(name, &ui->GetTransform());
        o->GetTransform().SetLocalPosition(at);
        auto* widget = o->AddComponent<Engine::UIWidget>();
        widget->SetDimensions(w, h);
        widget->SetDepth(depth);
        o->AddComponent<Engine::UITouchArea>()->SetPassesTouches(passes);
    };
    // Covers the whole view at depth -10. If it kept its touches, no press could reach the aim,
    // and the second half of the test would find no ball.
    area("Stick", 6000, 8000, {}, -10, true);
    area("Settings", 120, 120, {350, 800, 0}, 5, false);
    runtime.RunFrames(1);
    hub->CallEventStartRound();

    // Converts the button's place in UI units to pixels, so the press lands on the button whatever
    // scale the UI root applies.
    const Engine::Vector2 button = root->UIToScreen({350, 800});
    Engine::Input::Queue({Engine::InputEvent::Kind::PointerDown, button});
    runtime.RunFrames(1);
    Engine::Input::Queue({Engine::InputEvent::Kind::PointerUp, button});
    runtime.RunFrames(1);
    // Both halves of the gesture were swallowed: the release shot no ball and the press left the
    // angle at 0.
    EXPECT_TRUE(hub->Balls().empty());
    EXPECT_NEAR(launcher->GetTransform().LocalEulerAngles().z, 0, 1e-3);

    Engine::Input::Queue({Engine::InputEvent::Kind::PointerDown, {828, 900}});
    runtime.RunFrames(1);
    Engine::Input::Queue({Engine::InputEvent::Kind::PointerUp, {828, 900}});
    runtime.RunFrames(1);
    EXPECT_EQ(hub->Balls().size(), 1u);
}

// Zero degrees means down, while a direction's own angle is measured from the x axis, hence the 90
// degrees added. For the offset (1, -1) the direction is -45 degrees, so the aim is 45, and the
// second argument of AimAt adds its 0.5 to give 45.5.
TEST_F(ShooterTests, OpponentAimsAlongTheBlockDirectionPlusNinetyDegrees) {
    auto* ai = launcher->AddComponent<ShootAI>();
    ActivateLauncher();
    const Vector3 at = launcher->GetTransform().Position();
    struct Case {
        Vector3 offset;
        float z;
    };
    for (const Case c : {Case{{0, -2, 0}, 0}, Case{{1, -1, 0}, 45}, Case{{-1, -1, 0}, -45}, Case{{2, 0, 0}, 90}}) {
        BlockMaster* block = MakeBlock(Data(BlockType::Normal), at + c.offset);
        Activate(block);
        const float z = ai->AimAt(*block, 0.5f).EulerAngles().z;
        // Angles are compared modulo a full turn, because the same rotation may be read as -44.5
        // or as 315.5. The remainder of their difference by 360 is 0 in both cases.
        EXPECT_NEAR(std::remainder(z - (c.z + 0.5f), 360.0f), 0, 1e-3) << c.offset.x << "," << c.offset.y;
    }
}

// Seven blocks compete for five places. The one with the higher priority comes first although it
// lies lowest, at y -6, which leaves four places for the six equal blocks. Those at y 3, 2, 1 and
// 0 stay, and the two at -1 and -2 drop out.
TEST_F(ShooterTests, OpponentNeverPicksTheFarthestOfSixEqualBlocksAndAlwaysAHigherPriority) {
    auto* ai = launcher->AddComponent<ShootAI>();
    ActivateLauncher();
    Engine::SceneObject* root = Engine::SceneObject::Create("Layout");
    std::vector<BlockMaster*> blocks;
    for (int i = 0; i < 6; ++i) blocks.push_back(MakeBlock(Data(BlockType::Normal), {0, 3.0f - i, 0}, &root->GetTransform()));
    auto wanted = Data(BlockType::Normal);
    wanted->aiPriority = 5;
    BlockMaster* far = MakeBlock(wanted, {0, -6, 0}, &root->GetTransform());
    for (BlockMaster* b : blocks) Activate(b);
    Activate(far);
    // The layout must be known to the hub before the field is copied, and both steps come before
    // the candidates are asked for.
    hub->obstacles = Engine::Handle<Engine::SceneObject>(root);
    hub->CallEventCopyField();
    const std::vector<BlockMaster*> candidates = ai->Candidates();
    ASSERT_EQ(candidates.size(), 5u);
    EXPECT_EQ(candidates[0], far);
    EXPECT_EQ(std::count(candidates.begin(), candidates.end(), blocks[5]), 0);
    EXPECT_EQ(std::count(candidates.begin(), candidates.end(), blocks[4]), 0);

    // No blocks left: straight down.
    for (BlockMaster* b : blocks) Engine::Destroy(&b->GetSceneObject());
    Engine::Destroy(&far->GetSceneObject());
    // No frame is run after the blocks are destroyed, so the targeting has to leave them out at
    // once and not wait for a later clean-up.
    EXPECT_EQ(ai->ChooseTargetRotation(), Engine::Quaternion::Euler(0, 0, 0));
}

TEST_F(ShooterTests, OpponentTurnsThenShootsByItselfWithTheShotSound) {
    // A single ease to choose from, so the turn runs the same way each time.
    timings.aiAimEases = {Engine::Ease::Linear};
    std::vector<std::string> sounds;
    GameplayHooks::playSound = [&](const std::string& sound, float) { sounds.push_back(sound); };
    shoot->shotSound = "shot";
    launcher->AddComponent<ShootAI>();
    ActivateLauncher();
    hub->SetCurrentTurn(RoundTurn::Enemy);
    hub->CallEventStartRound();
    // The round is started once and no input is queued. After 0.2 s the opponent has not shot yet,
    // and by 3.7 s it has shot exactly one ball with exactly one sound.
    runtime.RunSeconds(0.2f);
    EXPECT_TRUE(hub->Balls().empty());
    EXPECT_TRUE(sounds.empty());
    runtime.RunSeconds(3.5f);
    ASSERT_EQ(hub->Balls().size(), 1u);
    EXPECT_TRUE(shoot->IsShooting());
    EXPECT_EQ(sounds, std::vector<std::string>{"shot"});
}

// The opponent's line is drawn from a fresh copy of the ball each time, so while neither the
// launcher nor the field moves it is kept, and stays what a new computation draws.
TEST_F(ShooterTests, OpponentRedrawsItsPreviewOnlyWhenTheLauncherOrTheFieldChanges) {
    // Equal numbers in each pair fix the timing: a pause of 0.5 s, a turn of 1 s, then a shot
    // without further delay. The frame counts below depend on this.
    timings.aiAimDelay = {0.5f, 0.5f};
    timings.aiAimDuration = {1, 1};
    timings.aiShootDelay = {0, 0};
    timings.aiAimEases = {Engine::Ease::Linear};
    launcher->AddComponent<ShootAI>();
    auto* predict = launcher->AddComponent<ShootPredict>();
    Engine::SceneObject* lineObject = Engine::SceneObject::Create("Line", &launcher->GetTransform());
    auto* line = lineObject->AddComponent<Engine::LineRenderer>();
    // Both sides share one renderer, so its positions can be read whichever side draws the line.
    predict->playerLineRenderer = predict->enemyLineRenderer = Engine::Handle<Engine::LineRenderer>(line);
    Engine::SceneObject* layout = Engine::SceneObject::Create("Layout");
    for (int i = 0; i < 4; ++i) Activate(MakeBlock(Data(BlockType::Normal), {-1.5f + i, 1, 0}, &layout->GetTransform()));
    hub->obstacles = Engine::Handle<Engine::SceneObject>(layout);
    ActivateLauncher();
    hub->CallEventCopyField();
    shoot->CallEventUpdatePredictScene();
    // Counting begins after the field has been copied and the prediction scene updated, so the
    // set-up adds nothing to the total.
    int predictions = 0;
    shoot->EventPredict.Subscribe([&] { ++predictions; });
    hub->SetCurrentTurn(RoundTurn::Enemy);
    hub->CallEventStartRound();

    runtime.RunSeconds(0.3f);  // still pausing before the turn
    // About 18 frames have passed, but neither the launcher nor the field has moved, so the line
    // drawn at the start is kept.
    EXPECT_EQ(predictions, 1);
    const std::vector<Vector3> kept = line->Positions();
    ASSERT_FALSE(kept.empty());
    // Called directly on the component and not through the event, so the count stays at 1. The
    // check for 2 further down relies on that.
    predict->Predict();
    EXPECT_EQ(line->Positions(), kept) << "the kept line is the one a new computation draws";

    shoot->CallEventUpdatePredictScene();  // the field's copies were rebuilt
    runtime.RunFrames(1);
    EXPECT_EQ(predictions, 2);
    // Hiding the line also invalidates it. Nothing has moved, yet the next frame has to draw it
    // again or the preview would stay hidden for the rest of the pause.
    shoot->CallEventHidePredict();
    runtime.RunFrames(1);
    EXPECT_EQ(predictions, 3) << "a hidden line comes back";

    // Roughly 0.33 s have gone by, so the pause ends during this run and some 26 frames of turning
    // remain. With the 3 earlier predictions that is clearly more than 20.
    runtime.RunSeconds(0.6f);  // turning: a new line every frame
    EXPECT_GT(predictions, 20);
}

// The side that shoots and the seconds its shot may last before time is sped up: 10 for the
// player, 1 for the opponent.
struct SpeedUpCase {
    RoundTurn turn;
    float delay;
};

// FieldFixture is already a test class, so the parameter comes in through the interface.
// TestWithParam would add a second test base.
class TimeScaleTests : public FieldFixture, public ::testing::WithParamInterface<SpeedUpCase> {};

// Looks 0.1 s before and 0.1 s after the delay. For the player the scale is still 1 at 9.9 s and
// has become 3 at 10.1 s.
TEST_P(TimeScaleTests, LongShotIsSpedUpUntilTheLastBallIsCaught) {
    launcher->AddComponent<ShootTimeScale>();
    ActivateLauncher();
    hub->SetCurrentTurn(GetParam().turn);
    shoot->CallEventShootStart();
    runtime.RunSeconds(GetParam().delay - 0.1f);
    EXPECT_EQ(Engine::Time::TimeScale(), 1);
    runtime.RunSeconds(0.2f);
    EXPECT_EQ(Engine::Time::TimeScale(), 3);
    // The round's only ball is caught: the round finishes and the shot ends.
    hub->CallEventStartRound();
    Ball* ball = MakeBall({0, 9, -0.04f}, {}, false);
    // No frame is run after the catch. Finishing the round, ending the shot and returning to
    // normal speed all happen inside this call.
    hub->CallEventBallCatch(ball->BallIndex(), HitType::Kick);
    EXPECT_EQ(Engine::Time::TimeScale(), 1);
    EXPECT_FALSE(shoot->IsShooting());
}

INSTANTIATE_TEST_SUITE_P(Sides, TimeScaleTests,
                         ::testing::Values(SpeedUpCase{RoundTurn::Player, 10}, SpeedUpCase{RoundTurn::Enemy, 1}));

}  // namespace
}  // namespace Scorvale::Tests
