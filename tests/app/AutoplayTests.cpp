// The self-playing driver's aim: the screen x it taps turns the player's launcher to the angle
// the opponent's targeting chose.
#include <gtest/gtest.h>

#include "app/game/AutoplayDriver.h"
#include "gameplay/shooter/ShootAim.h"
#include "platform/core/Input.h"
#include "platform/core/Runtime.h"

using Scorvale::App::AutoplayDriver;

namespace {

struct AngleCase {
    float euler;     // as Quaternion::EulerAngles gives it, in [0, 360)
    float expected;  // the launcher angle the tap gives, after clamping to maxAngle
};

class AutoplayAim : public ::testing::TestWithParam<AngleCase> {};

TEST_P(AutoplayAim, TheTappedXGivesTheChosenAngleThroughThePlayersAim) {
    Engine::Runtime runtime;
    for (const int width : {414, 1080, 415}) {
        Engine::Screen::SetSize(width, 896);
        const float x = AutoplayDriver::ScreenXForAngle(GetParam().euler, 60, width);
        Engine::Input::Queue({Engine::InputEvent::Kind::PointerDown, {x, 448}});
        runtime.Tick(1.0f / 60);
        EXPECT_NEAR(Scorvale::ShootAim::GetMousePercent() * 60, GetParam().expected, 1e-3f) << width;
        Engine::Input::Queue({Engine::InputEvent::Kind::PointerUp, {x, 448}});
        runtime.Tick(1.0f / 60);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, AutoplayAim,
                         ::testing::Values(AngleCase{0, 0}, AngleCase{30, 30}, AngleCase{330, -30}, AngleCase{60, 60},
                                           AngleCase{300, -60}, AngleCase{90, 60}, AngleCase{200, -60},
                                           AngleCase{359.5f, -0.5f}));

}  // namespace
