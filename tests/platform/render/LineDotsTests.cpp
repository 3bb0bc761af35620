// The dotted, fading look of the aim line.
#include <gtest/gtest.h>

#include "platform/render/LineDots.h"

namespace Engine {
namespace {

TEST(LineDots, DotsAreEvenlySpacedAcrossCornersAndFadeToTheEnd) {
    // An L of length 2: dots every 0.5 land on both legs, the fifth on the last point.
    const auto dots = DotsAlong({{0, 0, 0}, {1, 0, 0}, {1, -1, 0}}, 0.5f, 0.2f);
    ASSERT_EQ(dots.size(), 5u);
    EXPECT_EQ(dots[0].position, (Vector3{0, 0, 0}));
    EXPECT_EQ(dots[2].position, (Vector3{1, 0, 0}));
    EXPECT_EQ(dots[3].position, (Vector3{1, -0.5f, 0}));
    EXPECT_EQ(dots.back().position, (Vector3{1, -1, 0}));
    EXPECT_FLOAT_EQ(dots[0].alpha, 1.0f);
    EXPECT_FLOAT_EQ(dots[2].alpha, 0.6f);
    EXPECT_FLOAT_EQ(dots.back().alpha, 0.2f);
    for (std::size_t i = 1; i < dots.size(); ++i) EXPECT_LT(dots[i].alpha, dots[i - 1].alpha);
}

TEST(LineDots, TheLastPointAlwaysGetsADot) {
    // 1.3 long with dots every 0.5: 0, 0.5, 1.0, then the end itself at 1.3.
    const auto dots = DotsAlong({{0, 0, 0}, {0, 1.3f, 0}}, 0.5f, 1.0f);
    ASSERT_EQ(dots.size(), 4u);
    EXPECT_EQ(dots.back().position, (Vector3{0, 1.3f, 0}));
    // 1.05 long: the dot at 1.0 moves onto the end rather than crowding it.
    const auto close = DotsAlong({{0, 0, 0}, {0, 1.05f, 0}}, 0.5f, 1.0f);
    ASSERT_EQ(close.size(), 3u);
    EXPECT_EQ(close.back().position, (Vector3{0, 1.05f, 0}));
}

struct Degenerate {
    std::vector<Vector3> points;
    float spacing;
};

class LineDotsDegenerate : public ::testing::TestWithParam<Degenerate> {};

TEST_P(LineDotsDegenerate, DrawNothing) { EXPECT_TRUE(DotsAlong(GetParam().points, GetParam().spacing, 0.5f).empty()); }

INSTANTIATE_TEST_SUITE_P(Cases, LineDotsDegenerate,
                         ::testing::Values(Degenerate{{}, 0.5f}, Degenerate{{{1, 1, 1}}, 0.5f},
                                           Degenerate{{{0, 0, 0}, {1, 0, 0}}, 0.0f},
                                           Degenerate{{{0, 0, 0}, {1, 0, 0}}, -1.0f},
                                           Degenerate{{{2, 2, 0}, {2, 2, 0}}, 0.5f}));

TEST(LineDots, AVeryLongLineStaysWithinTheCap) {
    const auto dots = DotsAlong({{0, 0, 0}, {10000, 0, 0}}, 0.01f, 0.0f, 100);
    EXPECT_LE(dots.size(), 100u);
    EXPECT_EQ(dots.back().position, (Vector3{10000, 0, 0}));
}

}  // namespace
}  // namespace Engine
