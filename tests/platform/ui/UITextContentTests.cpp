/*
 * Tests two parts that share no state: text content, which strips markup and keeps a colour per
 * character, and the sprite atlas, which gives named sprites a place in one pixel buffer and
 * paints them there. The markup table runs through one test body that sets the mode, then the
 * sprite names, then the text. The atlas tests read single bytes at (y * width + x) * 4 plus a
 * channel, so they rely on four bytes per pixel and on rows stored one after another.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/ui/SpriteAtlas.h"
#include "platform/ui/UITextContent.h"

using namespace Engine;

namespace {

struct MarkupCase {
    const char* name;
    UIMarkup markup;
    const char* text;
    const char* plain;
    // Characters left once tags are gone, which need not match the length of the plain text:
    // "<sprite=0> 120" leaves the four characters " 120" but counts 5, as the inline sprite takes
    // a place of its own.
    int count;
};

class UIMarkupTest : public ::testing::TestWithParam<MarkupCase> {};

TEST_P(UIMarkupTest, CharactersAndPlainText) {
    const MarkupCase c = GetParam();
    UITextContent content(c.markup);
    // Gives sprite index 0 a name, which the "<sprite=0>" case refers to.
    content.SetSpriteNames({"coin"});
    content.SetText(c.text);
    EXPECT_EQ(content.PlainText(), c.plain) << c.name;
    EXPECT_EQ(content.CharacterCount(), c.count) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UIMarkupTest,
    ::testing::Values(MarkupCase{"toolkit colour", UIMarkup::Toolkit, "a[FF0000]bc[-]d", "abcd", 4},
                      MarkupCase{"toolkit styles dropped", UIMarkup::Toolkit, "[b]x[/b][i]y[/i]", "xy", 2},
                      MarkupCase{"toolkit non-tag kept", UIMarkup::Toolkit, "[xyz] [12]", "[xyz] [12]", 10},
                      MarkupCase{"markup off", UIMarkup::None, "[FF0000]a", "[FF0000]a", 9},
                      MarkupCase{"engine colour", UIMarkup::Engine, "<color=#00FF00>ok</color>!", "ok!", 3},
                      MarkupCase{"engine inline sprite", UIMarkup::Engine, "<sprite=0> 120", " 120", 5},
                      MarkupCase{"engine unknown tag kept", UIMarkup::Engine, "a < b <foo>", "a < b <foo>", 11},
                      MarkupCase{"utf-8 counts code points", UIMarkup::None, "\xC3\xA9t\xC3\xA9", "\xC3\xA9t\xC3\xA9", 3},
                      MarkupCase{"line breaks count", UIMarkup::None, "ab\ncd", "ab\ncd", 5}));

TEST(UITextContentTest, ColoursComeFromEffectsThenMarkupThenBase) {
    UITextContent content(UIMarkup::Engine);
    // Indices 0 to 4 are a to e. The colour tags nest, so closing the inner one must uncover the
    // outer one. The eight-digit form ends with alpha: hex 80 is 128, hence 128 / 255 below.
    content.SetText("a<color=#FF000080>b<color=#0000FF>c</color>d</color>e");
    const Color base{1, 1, 1, 1};
    EXPECT_EQ(content.CharacterColor(0, base), base);
    EXPECT_EQ(content.CharacterColor(1, base), (Color{1, 0, 0, 128.0f / 255}));
    EXPECT_EQ(content.CharacterColor(2, base), (Color{0, 0, 1, 1}));
    EXPECT_EQ(content.CharacterColor(3, base), (Color{1, 0, 0, 128.0f / 255}));  // back to the outer colour
    EXPECT_EQ(content.CharacterColor(4, base), base);

    content.SetCharacterColor(2, Color::Yellow());
    content.SetCharacterColor(99, Color::Red());  // outside the text: ignored
    EXPECT_EQ(content.CharacterColor(2, base), Color::Yellow());
    EXPECT_TRUE(content.HasCharacterEffects());
    // Dropping the effects must bring back the markup colour under them, not the base colour.
    content.ResetCharacterEffects();
    EXPECT_FALSE(content.HasCharacterEffects());
    EXPECT_EQ(content.CharacterColor(2, base), (Color{0, 0, 1, 1}));
}

TEST(UITextContentTest, PrintedSizeUsesTheLongestLine) {
    UITextContent content;
    // Without text there is no line either, so the height is 0 and not one font size.
    EXPECT_EQ(content.PrintedSize(20), (Vector2{0, 0}));
    content.SetText("abc\nabcdef");
    // The estimate is 0.55 of the font size per character: 6 * 0.55 * 20 = 66 for "abcdef". The
    // two lines give 2 * 20 = 40 in height.
    EXPECT_FLOAT_EQ(content.PrintedSize(20).x, 6 * 0.55f * 20);
    EXPECT_FLOAT_EQ(content.PrintedSize(20).y, 40);
}

TEST(SpriteAtlasTest, DefaultAtlasHoldsTheNamedSpritesWithoutOverlap) {
    const SpriteAtlas& atlas = SpriteAtlas::Default();
    for (const char* name : {"white", "circle", "rounded", "button", "coin", "heart", "fist", "boot", "star", "bar_bg",
                             "bar_fill", "hand", "smile", "lang_rus", "lang_eng"})
        EXPECT_NE(atlas.Find(name), nullptr) << name;
    EXPECT_EQ(atlas.Find("nope"), nullptr);
    ASSERT_EQ(atlas.Pixels().size(), static_cast<std::size_t>(atlas.Width() * atlas.Height() * 4));
    const auto& sprites = atlas.Sprites();
    std::set<std::string> names;
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        const SpriteInfo& a = sprites[i];
        // The insert reports false for a name already in the set, so duplicates fail here.
        EXPECT_TRUE(names.insert(a.name).second) << a.name;
        EXPECT_LE(a.x + a.width, atlas.Width());
        EXPECT_LE(a.y + a.height, atlas.Height());
        for (std::size_t j = i + 1; j < sprites.size(); ++j) {
            const SpriteInfo& b = sprites[j];
            // Edges may touch: a sprite at x 0 with width 4 is apart from one at x 4. One
            // separating side is enough.
            const bool apart = a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y || b.y + b.height <= a.y;
            EXPECT_TRUE(apart) << a.name << " overlaps " << b.name;
        }
    }
}

TEST(SpriteAtlasTest, ShapesArePaintedWhereTheyLie) {
    const SpriteAtlas& atlas = SpriteAtlas::Default();
    // Takes column and row from the sprite's own corner and reads the alpha byte. The name must be
    // one the atlas holds, as the pointer is used directly.
    auto alphaAt = [&](const char* name, int col, int row) {
        const SpriteInfo* s = atlas.Find(name);
        return atlas.Pixels()[(static_cast<std::size_t>(s->y + row) * atlas.Width() + static_cast<std::size_t>(s->x + col)) * 4 + 3];
    };
    EXPECT_EQ(alphaAt("white", 0, 0), 255);
    EXPECT_EQ(alphaAt("circle", 32, 32), 255);
    EXPECT_EQ(alphaAt("circle", 0, 0), 0);
    EXPECT_EQ(alphaAt("rounded", 0, 0), 0);
    // Halfway down the left edge is filled while the corner above is empty, so only the corners
    // are cut.
    EXPECT_EQ(alphaAt("rounded", 0, 32), 255);
    EXPECT_GT(atlas.Find("rounded")->borderLeft, 0);
}

TEST(SpriteAtlasTest, AddingANameAgainReplacesIt) {
    SpriteAtlas atlas;
    atlas.Add("dot", 4, 4, [](float, float) { return Color::Red(); });
    // Differs from the first in both size and colour, so the width of 6 and the full blue byte
    // below show that place and paint were both replaced.
    atlas.Add("dot", 6, 2, [](float, float) { return Color::Blue(); });
    ASSERT_EQ(atlas.Sprites().size(), 1u);
    EXPECT_EQ(atlas.Find("dot")->width, 6);
    const SpriteInfo* s = atlas.Find("dot");
    EXPECT_EQ(atlas.Pixels()[(static_cast<std::size_t>(s->y) * atlas.Width() + static_cast<std::size_t>(s->x)) * 4 + 2], 255);
}

// Places are given at once and each sprite is painted when first asked for, once, whichever
// thread asks: the window paints what its first frame shows while a thread paints the rest.
TEST(SpriteAtlasTest, SpritesArePaintedOnceWhenFirstAskedFor) {
    SpriteAtlas atlas;
    // Atomic because the paint functions may run on either of the two threads below.
    std::atomic<int> samples{0};
    atlas.Add("red", 4, 4, [&samples](float, float) {
        ++samples;
        return Color::Red();
    });
    atlas.Add("blue", 4, 4, [&samples](float, float) {
        ++samples;
        return Color::Blue();
    });
    EXPECT_EQ(samples, 0);
    const SpriteInfo* red = atlas.Find("red");
    const SpriteInfo* blue = atlas.Find("blue");
    auto at = [&](const SpriteInfo* s) { return (static_cast<std::size_t>(s->y) * atlas.Width() + static_cast<std::size_t>(s->x)) * 4; };
    atlas.Paint(*red);
    // Each of the 4 * 4 pixels is sampled 16 times, so one sprite costs 256 calls.
    EXPECT_EQ(samples, 4 * 4 * 16);
    // Data() gives the buffer as it stands, while Pixels() first paints what is still missing.
    // Using Pixels() here would paint blue too early.
    EXPECT_EQ(atlas.Data()[at(red)], 255);
    EXPECT_EQ(atlas.Data()[at(blue) + 3], 0) << "not asked for yet";
    // Both threads may now reach blue first. Whichever wins, the total must stay at 512 samples,
    // and the join makes sure the other one is done before the count is read.
    std::thread other([&] { (void)atlas.Pixels(); });
    atlas.Paint(*blue);
    other.join();
    EXPECT_EQ(samples, 2 * 4 * 4 * 16) << "each sprite painted once";
    EXPECT_EQ(atlas.Pixels()[at(blue) + 2], 255);
}

}  // namespace
