/*
 * Checks the debug drawing helpers by reading back what they leave behind: world lines through
 * DebugDraw::Lines() and screen bars through CollectDebugOverlayItems. The enabled and show-FPS
 * switches are static, so the fixture turns drawing on before a test and both switches off after
 * it. The Runtime in the fixture advances the frames that let lines expire.
 */
#include "framework/debug/HoxDrawer.h"

#include <gtest/gtest.h>

#include "framework/debug/HoxFpsCounter.h"
#include "platform/core/Runtime.h"
#include "platform/render/DebugDraw.h"
#include "platform/ui/DebugOverlay.h"

using namespace Hoxmire;
using Engine::DebugDraw;

namespace {

class HoxDrawerTest : public ::testing::Test {
protected:
    void SetUp() override { DebugDraw::SetEnabled(true); }
    void TearDown() override {
        DebugDraw::SetEnabled(false);
        DebugDraw::SetShowFps(false);
    }
    Engine::Runtime runtime;
};

TEST_F(HoxDrawerTest, CirclesAreClockwiseFromTheRightAndNeedThreeVertices) {
    // Two vertices make no polygon, so nothing is added and the four lines below come from the
    // second circle alone.
    HoxDrawer::DrawCircle(0, 0, 1, Engine::Color::White(), 2);
    EXPECT_TRUE(DebugDraw::Lines().empty());
    HoxDrawer::DrawCircle(1, 1, 2, Engine::Color::White(), 4);
    const auto& lines = DebugDraw::Lines();
    ASSERT_EQ(lines.size(), 4u);
    // Centre (1, 1) and radius 2 in quarter turns: right (3, 1), then y falls to -1, left (-1, 1),
    // then y rises to 3.
    const Engine::Vector2 expected[] = {{3, 1}, {1, -1}, {-1, 1}, {1, 3}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(lines[i].from.x, expected[i].x, 1e-5) << i;
        EXPECT_NEAR(lines[i].from.y, expected[i].y, 1e-5) << i;
        EXPECT_EQ(lines[i].from.z, 0);
    }
    EXPECT_NEAR(lines[3].to.x, 3, 1e-5);  // closed
}

TEST_F(HoxDrawerTest, LinesLastTheirFrameOrTheirDurationAndNothingIsKeptWhileOff) {
    HoxDrawer::DrawLine(0, 0, 1, 1, Engine::Color::White());
    DebugDraw::Box({0, 0, 0}, {1, 1, 1}, Engine::Color::White(), 1.0f);
    // One line plus the 12 edges of the box.
    EXPECT_EQ(DebugDraw::Lines().size(), 13u);
    runtime.RunFrames(1);
    EXPECT_EQ(DebugDraw::Lines().size(), 12u);  // the one-frame line is gone, the box stays
    runtime.RunFrames(70);
    EXPECT_TRUE(DebugDraw::Lines().empty());
    DebugDraw::SetEnabled(false);
    DebugDraw::Sphere({0, 0, 0}, 1, Engine::Color::White(), 5);
    EXPECT_TRUE(DebugDraw::Lines().empty());
    HoxDrawer::BeginHandles(Engine::Matrix4x4::Identity());
    DebugDraw::SetEnabled(true);
    HoxDrawer::DrawLine(0, 0, 1, 1, Engine::Color::White());  // handle mode draws nothing here
    HoxDrawer::EndHandles();
    EXPECT_TRUE(DebugDraw::Lines().empty());
}

TEST_F(HoxDrawerTest, BezierCurvesEndOnTheLastKeyPoint) {
    const auto curve = HoxDrawer::GetBezierCurve({{0, 0}, {10, 0}});
    ASSERT_EQ(curve.size(), 20u);
    for (const auto& p : curve) EXPECT_NEAR(p.y, 0, 1e-6);
    // Sample 10 of 20 lies exactly halfway, which fits steps of 1/20 rather than 1/19. The last
    // sample is compared exactly because it has to be the key point itself.
    EXPECT_NEAR(curve[10].x, 5, 1e-5);
    EXPECT_EQ(curve.back().x, 10);
    const auto connection = HoxDrawer::MakeConnection(0, 0, 10, 4);
    EXPECT_EQ(connection.back().y, 4);
    EXPECT_GT(connection[1].x, 0);  // leaves towards +x
}

TEST_F(HoxDrawerTest, SolidLinesBecomeTurnedBarsAndTheCounterSmooths) {
    HoxDrawer::DrawSolidLine({5, 5}, {5, 5}, Engine::Color::White());  // no length: nothing
    HoxDrawer::DrawSolidLine({0, 0}, {0, 10}, Engine::Color::White(), 4);
    std::vector<Engine::UIDrawItem> items;
    Engine::CollectDebugOverlayItems(items, "60.0 FPS", 896);
    ASSERT_EQ(items.size(), 1u);
    // The bar is described before turning: its width is the line's length, 10, and its height the
    // thickness, 4.
    EXPECT_FLOAT_EQ(items[0].rotation, 90);
    EXPECT_FLOAT_EQ(items[0].rect.width, 10);
    EXPECT_FLOAT_EQ(items[0].rect.height, 4);
    items.clear();
    DebugDraw::SetShowFps(true);
    Engine::CollectDebugOverlayItems(items, "60.0 FPS", 896);
    ASSERT_EQ(items.size(), 2u);  // the counter and its backdrop; the lines were taken
    EXPECT_EQ(items[1].text, "60.0 FPS");

    HoxFpsCounter counter;
    // The first update moves the smoothed time a tenth of the way from 0 to 0.02 s, giving 0.002
    // s, 2 ms or 500 FPS. Repeated updates settle at 0.02 s, hence 50 FPS.
    counter.Update(0.02f);
    EXPECT_NEAR(counter.DeltaTime(), 0.002f, 1e-7);
    EXPECT_NEAR(counter.Ms(), 2, 1e-4);
    EXPECT_NEAR(counter.Fps(), 500, 1e-2);
    for (int i = 0; i < 300; ++i) counter.Update(0.02f);
    EXPECT_NEAR(counter.Fps(), 50, 0.01);
}

}  // namespace
