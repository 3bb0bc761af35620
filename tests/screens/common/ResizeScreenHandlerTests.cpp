/*
 * Checks how the screen-size handler turns pixels into UI units and when it reports them. The
 * handler finds the UI root when it is created, compares sizes as frames run, and calls its
 * subscribers on the first check and after a change. The tests record those calls in a list, so a
 * missing or repeated report shows in its length.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/text/CaptureSink.h"
#include "platform/core/Input.h"
#include "platform/text/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/widgets/UIRoot.h"
#include "screens/common/ResizeScreenHandler.h"

using namespace Engine;
using Scorvale::Screens::ResizeScreenHandler;

namespace {

struct Raised {
    Vector2 size;
    float scale;
};

class ScreenSize : public ::testing::Test {
protected:
    void SetUp() override { Screen::SetSize(828, 1792); }
    // The test without a root leaves a pause request in the log's static state, which must not
    // reach the next test.
    void TearDown() override { Log::ClearPause(); }

    // A test that wants a working handler must create the UI root before calling this. The
    // callback stores into raised, so the fixture has to outlive the frames that are run.
    ResizeScreenHandler* MakeHandler() {
        auto* handler = SceneObject::Create("Game")->AddComponent<ResizeScreenHandler>();
        handler->OnResizeEvent([this](Vector2 size, float scale) { raised.push_back({size, scale}); });
        return handler;
    }

    Runtime runtime;
    std::vector<Raised> raised;
};

// One screen in pixels, then the expected UI size and scale.
struct AspectCase {
    int screenWidth, screenHeight;
    float width, height, scale;
};

class ScreenAspect : public ScreenSize, public ::testing::WithParamInterface<AspectCase> {};

TEST_P(ScreenAspect, GivesTheUISizeInRootUnitsAndTheScaleToTheDesignWidth) {
    const AspectCase c = GetParam();
    SceneObject::Create("UI Root")->AddComponent<UIRoot>();
    Screen::SetSize(c.screenWidth, c.screenHeight);
    ResizeScreenHandler* handler = MakeHandler();
    EXPECT_FLOAT_EQ(handler->Width(), 828.0f);  // the design size until the first check
    EXPECT_FLOAT_EQ(handler->Height(), 1792.0f);
    EXPECT_TRUE(raised.empty());  // subscribing does not call at once

    runtime.Tick(1.0f / 60);
    // The entries are indexed next, so a wrong count has to end the test.
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_FLOAT_EQ(raised[0].size.x, c.width);
    EXPECT_NEAR(raised[0].size.y, c.height, 1.0f);  // the active height, up to single-precision error
    EXPECT_FLOAT_EQ(raised[0].scale, c.scale);
    EXPECT_FLOAT_EQ(handler->Width(), c.width);
    EXPECT_FLOAT_EQ(handler->Scale(), c.scale);

    runtime.Tick(1.0f / 60);
    runtime.Tick(1.0f / 60);
    EXPECT_EQ(raised.size(), 1u);  // not again while the size stays
}

// In the last case 1440 / 2560 x 1792 gives exactly 1008, so nothing is rounded up, and the scale
// is above 1 because the screen is wider than the design.
INSTANTIATE_TEST_SUITE_P(Aspects, ScreenAspect,
                         ::testing::Values(AspectCase{828, 1792, 828, 1792, 1.0f},
                                           AspectCase{1080, 2340, 828, 1792, 1.0f},  // ceil(827.08)
                                           AspectCase{1440, 2560, 1008, 1792, 1008.0f / 828}));

TEST_F(ScreenSize, ARotationRaisesItAgain) {
    SceneObject::Create("UI Root")->AddComponent<UIRoot>();
    ResizeScreenHandler* handler = MakeHandler();
    runtime.Tick(1.0f / 60);
    Screen::SetSize(1792, 828);
    runtime.Tick(1.0f / 60);
    ASSERT_EQ(raised.size(), 2u);
    // The quotient is about 3878.3 before rounding up.
    EXPECT_FLOAT_EQ(handler->Width(), 3879.0f);  // ceil(1792 / 828 x 1792)
    EXPECT_FLOAT_EQ(handler->Scale(), 3879.0f / 828);
}

TEST_F(ScreenSize, WithoutAUIRootItAssertsAndStaysQuiet) {
    // The sink must exist before the handler, because the error is logged while the handler is
    // being made.
    CaptureSink capture;
    ResizeScreenHandler* handler = MakeHandler();
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Can't find UIRoot on the scene!"));
    EXPECT_TRUE(Log::PauseRequested());
    runtime.Tick(1.0f / 60);
    EXPECT_TRUE(raised.empty());
    // With no root to measure against, the handler keeps the design width.
    EXPECT_FLOAT_EQ(handler->Width(), 828.0f);
}

}  // namespace
