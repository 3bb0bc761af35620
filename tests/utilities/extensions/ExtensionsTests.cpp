/*
 * Checks small helpers for colours, pixel images, random picks, swipes and layer masks, mostly by
 * exact results. The tests share no fixture; the one on random numbers seeds the global generator
 * itself, and the one on layers brings its own runtime because it creates a scene object.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>

#include "platform/math/Random.h"
#include "platform/core/Runtime.h"
#include "utilities/extensions/ColorExtension.h"
#include "utilities/extensions/CommonExtensions.h"
#include "utilities/extensions/SceneObjectExtensions.h"

using namespace Scorvale::Utilities;

namespace {

TEST(ColorExtension, HexTextsReadBack) {
    EXPECT_EQ(ColorExtension::ToHex(Engine::Color{1, 0.5f, 0, 1}), "FF8000");  // 127.5 -> 128
    EXPECT_EQ(ColorExtension::ToColor("#FF8000"), (Engine::Color32{255, 128, 0, 255}));
    // Numbers parted by spaces are read as channels from 0 to 1, and 0.5 * 255 = 127.5 rounds up
    // to 128.
    EXPECT_EQ(ColorExtension::ToColor("0.5 0.5 0.5 1"), (Engine::Color32{128, 128, 128, 255}));
    // What ToHex writes, with and without alpha, is what ToColor reads.
    for (const Engine::Color32 c : {Engine::Color32{255, 128, 0, 255}, Engine::Color32{1, 2, 3, 4}}) {
        EXPECT_EQ(ColorExtension::ToColor(ColorExtension::ToHex(c, true)), c);
        // Without the flag the alpha is not written, so {1, 2, 3, 4} reads back with alpha 255.
        const Engine::Color32 opaque = ColorExtension::ToColor(ColorExtension::ToHex(c));
        EXPECT_EQ(opaque, (Engine::Color32{c.r, c.g, c.b, 255}));
    }
}

TEST(ColorExtension, SetChangesTheCallersColour) {
    Engine::Color c = Engine::Color::White();
    ColorExtension::Set(c, 0.1f, 0.2f, 0.3f, 0.4f);
    EXPECT_EQ(c, (Engine::Color{0.1f, 0.2f, 0.3f, 0.4f}));
    // GetChangedAlpha returns a changed copy, whereas Set writes into its argument; c therefore
    // keeps 0.4.
    EXPECT_EQ(ColorExtension::GetChangedAlpha(c, 1).a, 1.0f);
    EXPECT_EQ(c.a, 0.4f);
}

TEST(CommonExtensions, AlphaBlendLaysTheTopOverTheBottom) {
    PixelImage bottom(2, 1, Engine::Color{0, 0, 1, 1});
    PixelImage top(2, 1, Engine::Color{1, 0, 0, 0.5f});
    bottom.SetPixel(1, 0, Engine::Color::Clear());
    top.SetPixel(1, 0, Engine::Color::Clear());
    const PixelImage out = CommonExtensions::AlphaBlend(bottom, top);
    // Half of the red top over solid blue: red 1 * 0.5, blue 1 * (1 - 0.5), alpha 0.5 + 1 * 0.5 =
    // 1.
    EXPECT_EQ(out.GetPixel(0, 0), (Engine::Color{0.5f, 0, 0.5f, 1}));
    const Engine::Color clear = out.GetPixel(1, 0);  // two transparent pixels: no 0 / 0
    EXPECT_FALSE(std::isnan(clear.r));
    EXPECT_EQ(clear, Engine::Color::Clear());
    // Images of different sizes are refused with an exception, not cropped or stretched.
    EXPECT_THROW(CommonExtensions::AlphaBlend(PixelImage(1, 1), PixelImage(2, 1)), std::logic_error);
}

TEST(CommonExtensions, IntegerRangesIncludeBothEnds) {
    Engine::Random::SeedGlobal(5);
    std::set<int> seen;
    // With 400 draws from four values, missing one is practically impossible, and the seed makes
    // the outcome repeat.
    for (int i = 0; i < 400; ++i) {
        EXPECT_EQ(CommonExtensions::GetRandom(3, 3), 3);
        const int v = CommonExtensions::GetRandom(2, 5);
        EXPECT_GE(v, 2);
        EXPECT_LE(v, 5);
        seen.insert(v);
    }
    EXPECT_EQ(seen, (std::set<int>{2, 3, 4, 5}));
    // An empty list has nothing to pick from and yields the type's default value.
    EXPECT_EQ(CommonExtensions::GetRandom(std::vector<int>{}), 0);
    const std::vector<int> items{1, 2, 3, 4, 5};
    std::vector<int> shuffled = CommonExtensions::Shuffle(items);
    // Sorting undoes the shuffle, so this checks that no element was lost or doubled, not that the
    // order changed.
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, items);
}

// The offset is how far a swipe may stray on the other axis and still count as straight.
struct SwipeCase {
    Engine::Vector2 swipe;
    float offset;
    SwipeDirection expected;
};

class Swipes : public ::testing::TestWithParam<SwipeCase> {};

TEST_P(Swipes, FirstMatchingRuleWins) {
    const SwipeCase& c = GetParam();
    EXPECT_EQ(CommonExtensions::GetSwipeDirection(c.swipe, c.offset), c.expected);
}

// {0.2, 1} strays 0.2 sideways, within 0.5, and is Up; {1, 1} strays 1 on either axis and matches
// nothing. A swipe of no length is None although it strays nowhere.
INSTANTIATE_TEST_SUITE_P(Cases, Swipes,
                         ::testing::Values(SwipeCase{{0.2f, 1}, 0.5f, SwipeDirection::Up},
                                           SwipeCase{{1, 1}, 0.5f, SwipeDirection::None},
                                           SwipeCase{{0, -3}, 0.5f, SwipeDirection::Down},
                                           SwipeCase{{-2, 0.1f}, 0.5f, SwipeDirection::Left},
                                           SwipeCase{{2, 0}, 0.5f, SwipeDirection::Right},
                                           SwipeCase{{0, 0}, 0.5f, SwipeDirection::None}));

TEST(SceneObjectExtensions, LayerBitInMask) {
    Engine::Runtime runtime;
    Engine::SceneObject* ball = Engine::SceneObject::Create("Ball");
    ball->SetLayer(7);
    // Layer 7 is bit 7 of the mask, 1 << 7 = 128; 256 holds only bit 8.
    EXPECT_TRUE(SceneObjectExtensions::IsInLayerMask(*ball, 128));
    EXPECT_FALSE(SceneObjectExtensions::IsInLayerMask(*ball, 256));
}

}  // namespace
