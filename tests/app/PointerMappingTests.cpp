#ifdef SCORVALE_HAS_WINDOW
#include <gtest/gtest.h>

#include "app/window/PointerMapping.h"

using namespace Scorvale::Window;
using Engine::Vector2;

namespace {

struct MouseCase {
    const char* name;
    WindowGeometry geometry;
    int x, y;        // window units, origin top-left
    Vector2 screen;  // engine pixels, origin bottom-left
    Vector2 design;  // design units
};

class MouseMapping : public ::testing::TestWithParam<MouseCase> {};

TEST_P(MouseMapping, LandsOnTheScreenAndInTheDesignSpace) {
    const MouseCase& c = GetParam();
    const Vector2 screen = MouseToScreen(c.x, c.y, c.geometry);
    EXPECT_FLOAT_EQ(screen.x, c.screen.x);
    EXPECT_FLOAT_EQ(screen.y, c.screen.y);
    const Vector2 design = ScreenToDesign(screen, c.geometry.pixelWidth, c.geometry.pixelHeight);
    EXPECT_NEAR(design.x, c.design.x, 1e-3f);
    EXPECT_NEAR(design.y, c.design.y, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, MouseMapping,
                         ::testing::Values(
                             // The default window, half the design size: one pixel is two design units; the design
                             // space has its origin at the screen centre.
                             MouseCase{"HalfTopLeft", {414, 896, 414, 896}, 0, 0, {0, 895}, {-414, 894}},
                             MouseCase{"HalfBottomRight", {414, 896, 414, 896}, 413, 895, {413, 0}, {412, -896}},
                             MouseCase{"HalfMiddle", {414, 896, 414, 896}, 207, 448, {207, 447}, {0, -2}},
                             // The design size itself: one to one.
                             MouseCase{"FullMiddle", {828, 1792, 828, 1792}, 414, 896, {414, 895}, {0, -1}},
                             MouseCase{"FullBottomLeft", {828, 1792, 828, 1792}, 0, 1791, {0, 0}, {-414, -896}},
                             // A wider window scales by its height; the design width grows.
                             MouseCase{"WideRight", {1000, 896, 1000, 896}, 999, 448, {999, 447}, {998, -2}},
                             // A high-density screen: one window unit covers two pixels.
                             MouseCase{"DenseTopLeft", {414, 896, 828, 1792}, 10, 0, {20, 1790}, {-394, 894}},
                             // Outside the window (a drag past the edge) is held at the edge.
                             MouseCase{"PastTheEdge", {414, 896, 414, 896}, -5, 2000, {0, 0}, {-414, -896}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TouchMapping, NormalisedTouchesFlipToBottomLeftPixels) {
    const WindowGeometry small{414, 896, 414, 896}, large{828, 1792, 828, 1792};
    const Vector2 a = TouchToScreen(0.5f, 0.25f, small), b = TouchToScreen(0.5f, 0.25f, large);
    EXPECT_FLOAT_EQ(a.x, 207);
    EXPECT_FLOAT_EQ(a.y, 672);
    // The same touch is the same design point whatever the window size.
    const Vector2 da = ScreenToDesign(a, 414, 896), db = ScreenToDesign(b, 828, 1792);
    EXPECT_FLOAT_EQ(da.x, db.x);
    EXPECT_FLOAT_EQ(da.y, db.y);
    EXPECT_FLOAT_EQ(db.x, 0);
    EXPECT_FLOAT_EQ(db.y, 448);
}

}  // namespace
#endif
