/*
 * Packs named sprites into one RGBA image of fixed width and paints each from a colour function.
 * Adding a sprite only reserves a rectangle and stores its painter; the painting runs later, once
 * per entry, when a caller asks for that sprite or for the whole image. Both steps share the
 * sprite list, the parallel job list and the pixel buffer. Sprites are therefore added first, and
 * painting and reading follow, because a later addition can move the storage of all three.
 */
#include "platform/ui/SpriteAtlas.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/ui/SpriteArt.h"

namespace Engine {

namespace {

constexpr int Padding = 2;  // between sprites, so filtering never bleeds a neighbour in


// Coverage helpers over a sprite's u, v (0..1).
bool InDisc(float u, float v, float cx, float cy, float r) {
    const float dx = u - cx, dy = v - cy;
    return dx * dx + dy * dy <= r * r;
}

// The point is pulled to the nearest spot of the rectangle shrunk by r and must lie within r of
// it, which rounds the corners and keeps the sides straight. r may be at most half of either side,
// since std::clamp needs a lower bound that does not exceed the upper one.
bool InRoundedRect(float u, float v, float x0, float y0, float x1, float y1, float r) {
    if (u < x0 || u > x1 || v < y0 || v > y1) return false;
    const float cx = std::clamp(u, x0 + r, x1 - r), cy = std::clamp(v, y0 + r, y1 - r);
    return InDisc(u, v, cx, cy, r);
}

// Even-odd test: a ray going right from the point flips the result at each edge it crosses. A
// horizontal edge fails the first comparison, which also keeps the division away from zero. An
// empty list gives false.
bool InPolygon(float u, float v, const std::vector<std::array<float, 2>>& points) {
    bool inside = false;
    for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        const auto& a = points[i];
        const auto& b = points[j];
        if ((a[1] > v) != (b[1] > v) && u < (b[0] - a[0]) * (v - a[1]) / (b[1] - a[1]) + a[0]) inside = !inside;
    }
    return inside;
}

std::vector<std::array<float, 2>> StarPoints() {
    std::vector<std::array<float, 2>> points;
    for (int i = 0; i < 10; ++i) {
        const float r = i % 2 == 0 ? 0.48f : 0.2f;
        const float a = 1.5707963f + static_cast<float>(i) * 3.14159265f / 5.0f;
        points.push_back({0.5f + r * std::cos(a), 0.48f + r * std::sin(a)});
    }
    return points;
}

const Color White = Color::White();
const Color Skin{0.96f, 0.78f, 0.62f, 1};
const Color Outline{0.35f, 0.22f, 0.15f, 1};

// With `vertical` set the bands stand side by side with a at the left; otherwise they are stacked
// with a on top.
struct Flag {
    const char* code;
    bool vertical;
    Color a, b, c;
};

void AddDefaults(SpriteAtlas& atlas) {
    atlas.Add("white", 8, 8, [](float, float) { return White; });
    atlas.Add("circle", 64, 64, [](float u, float v) { return InDisc(u, v, 0.5f, 0.5f, 0.5f) ? White : Color::Clear(); });
    // The borders have to cover the corners, or slicing would stretch the curves: the radius is
    // 0.25 of 64, or 16 pixels, inside borders of 20.
    atlas.Add(
        "rounded", 64, 64, [](float u, float v) { return InRoundedRect(u, v, 0, 0, 1, 1, 0.25f) ? White : Color::Clear(); },
        20, 20, 20, 20);
    atlas.Add(
        "button", 64, 64,
        [](float u, float v) {
            if (!InRoundedRect(u, v, 0, 0, 1, 1, 0.3f)) return Color::Clear();
            // A darker lip at the bottom gives the button depth under any tint.
            return InRoundedRect(u, v, 0, 0.12f, 1, 1, 0.3f) ? White : Color{0.7f, 0.7f, 0.7f, 1};
        },
        22, 22, 22, 22);
    // The radius is in u and v, so on a 64 x 32 sprite a corner of 0.25 is 16 pixels wide but 8
    // high, which is why the side borders differ from the top and bottom ones.
    atlas.Add(
        "bar_bg", 64, 32,
        [](float u, float v) {
            return InRoundedRect(u, v, 0, 0, 1, 1, 0.25f) ? Color{0.12f, 0.12f, 0.14f, 0.85f} : Color::Clear();
        },
        16, 12, 16, 12);
    atlas.Add(
        "bar_fill", 64, 32,
        [](float u, float v) { return InRoundedRect(u, v, 0.03f, 0.06f, 0.97f, 0.94f, 0.22f) ? White : Color::Clear(); },
        16, 12, 16, 12);
    atlas.Add("coin", 64, 64, [](float u, float v) {
        if (!InDisc(u, v, 0.5f, 0.5f, 0.5f)) return Color::Clear();
        if (!InDisc(u, v, 0.5f, 0.5f, 0.4f)) return Color{0.82f, 0.55f, 0.05f, 1};
        if (InDisc(u, v, 0.42f, 0.58f, 0.12f)) return Color{1, 0.95f, 0.55f, 1};
        return Color{1, 0.8f, 0.1f, 1};
    });
    atlas.Add("heart", 64, 64, [](float u, float v) {
        // Centres and scales the sprite for the heart curve (x^2 + y^2 - 1)^3 = x^2 y^3, whose
        // inside is where the left side minus the right is not positive.
        const float x = (u - 0.5f) * 2.6f, y = (v - 0.45f) * 2.6f;
        const float k = x * x + y * y - 1;
        return k * k * k - x * x * y * y * y <= 0 ? Color{0.9f, 0.12f, 0.2f, 1} : Color::Clear();
    });
    // Static because the painter runs after this function has returned, and a lambda without
    // captures can still read it then.
    static const auto star = StarPoints();
    atlas.Add("star", 64, 64,
              [](float u, float v) { return InPolygon(u, v, star) ? Color{1, 0.85f, 0.1f, 1} : Color::Clear(); });
    atlas.Add("fist", 64, 64, [](float u, float v) {
        const bool knuckle = InDisc(u, v, 0.25f, 0.72f, 0.12f) || InDisc(u, v, 0.42f, 0.76f, 0.12f) ||
                             InDisc(u, v, 0.59f, 0.76f, 0.12f) || InDisc(u, v, 0.76f, 0.72f, 0.12f);
        const bool body = InRoundedRect(u, v, 0.13f, 0.1f, 0.88f, 0.72f, 0.15f);
        const bool thumb = InRoundedRect(u, v, 0.05f, 0.3f, 0.5f, 0.5f, 0.1f);
        // Tested before the rest, so the thumb lies over the body where the two overlap.
        if (thumb) return Color{0.88f, 0.68f, 0.52f, 1};
        return knuckle || body ? Skin : Color::Clear();
    });
    atlas.Add("boot", 64, 64, [](float u, float v) {
        const bool shaft = InRoundedRect(u, v, 0.2f, 0.25f, 0.55f, 0.95f, 0.05f);
        const bool foot = InRoundedRect(u, v, 0.2f, 0.05f, 0.9f, 0.35f, 0.12f);
        const bool sole = InRoundedRect(u, v, 0.18f, 0.02f, 0.92f, 0.1f, 0.04f);
        if (sole) return Color{0.2f, 0.12f, 0.06f, 1};
        return shaft || foot ? Color{0.5f, 0.3f, 0.13f, 1} : Color::Clear();
    });
    atlas.Add("hand", 64, 64, [](float u, float v) {
        const bool finger = InRoundedRect(u, v, 0.38f, 0.45f, 0.56f, 0.98f, 0.09f);
        const bool palm = InRoundedRect(u, v, 0.25f, 0.05f, 0.8f, 0.55f, 0.14f);
        // The same two shapes grown by 0.02 on each side. They are tested after the skin, so just
        // the rim that sticks out is drawn as an outline.
        const bool edge = InRoundedRect(u, v, 0.36f, 0.43f, 0.58f, 1.0f, 0.1f) || InRoundedRect(u, v, 0.23f, 0.03f, 0.82f, 0.57f, 0.15f);
        if (finger || palm) return Skin;
        return edge ? Outline : Color::Clear();
    });
    atlas.Add("smile", 64, 64, [](float u, float v) {
        if (!InDisc(u, v, 0.5f, 0.5f, 0.5f)) return Color::Clear();
        const Color dark{0.3f, 0.2f, 0.05f, 1};
        if (InDisc(u, v, 0.34f, 0.62f, 0.07f) || InDisc(u, v, 0.66f, 0.62f, 0.07f)) return dark;
        const float dx = u - 0.5f, dy = v - 0.45f, d = std::sqrt(dx * dx + dy * dy);
        // The mouth is the part of a ring, radii 0.22 to 0.3 about (0.5, 0.45), that lies below v
        // = 0.4.
        if (dy < -0.05f && d > 0.22f && d < 0.3f) return dark;
        return Color{1, 0.84f, 0.15f, 1};
    });

    // A cog for settings buttons: a ring with eight teeth around a hole, white for tinting.
    atlas.Add("gear", 64, 64, [](float u, float v) {
        const float dx = u - 0.5f, dy = v - 0.5f, d = std::sqrt(dx * dx + dy * dy);
        const float a = std::atan2(dy, dx);
        // cos(8a) peaks eight times a turn. Above 0.2 it spans about 9.8 degrees to either side of
        // a peak, so a tooth takes up nearly 20 of every 45 degrees.
        const bool tooth = std::cos(a * 8.0f) > 0.2f && d < 0.48f;
        return (d < 0.36f || tooth) && d > 0.15f ? White : Color::Clear();
    });
    // A soft top-to-bottom shade (opaque at the top, light at the bottom), for full-screen covers.
    atlas.Add("shade", 8, 64, [](float, float v) { return Color{1, 1, 1, 0.55f + 0.45f * v}; });

    // Country flags: three bands each, enough to tell them apart at a glance.
    const Color red{0.85f, 0.1f, 0.15f, 1}, blue{0.05f, 0.25f, 0.65f, 1}, yellow{1, 0.8f, 0.05f, 1};
    const Color green{0.05f, 0.55f, 0.25f, 1}, black{0.05f, 0.05f, 0.05f, 1}, white = White;
    static const Flag flags[] = {
        {"chn", false, red, red, yellow},  {"deu", false, black, red, yellow}, {"eng", false, white, red, white},
        {"esp", false, red, yellow, red},  {"fra", true, blue, white, red},    {"gb", false, blue, red, blue},
        {"gre", false, blue, white, blue}, {"ina", false, red, red, white},    {"ita", true, green, white, red},
        {"jpn", true, white, red, white},  {"kor", true, white, blue, white},  {"pol", false, white, white, red},
        {"pra", false, green, yellow, blue}, {"prt", true, green, red, red},   {"rou", true, blue, yellow, red},
        {"rus", false, white, blue, red},  {"swe", true, blue, yellow, blue},  {"tha", false, red, blue, red},
        {"tur", false, red, white, red},   {"twn", false, red, blue, red},     {"ukr", false, blue, yellow, yellow},
    };
    for (const Flag& f : flags) {
        // The flag is captured by value, so the stored painter carries its own colours.
        atlas.Add(std::string("lang_") + f.code, 48, 32, [f](float u, float v) {
            const float t = f.vertical ? u : 1 - v;  // bands left to right, or top to bottom
            return t < 1.0f / 3 ? f.a : (t < 2.0f / 3 ? f.b : f.c);
        });
    }
}

}  // namespace

// The static local is initialised once even when several threads arrive together. The screen art
// comes second, so a name it shares with a default sprite would take over that entry. Callers get
// a const atlas and cannot add to it, which keeps pointers from Find and Data valid.
const SpriteAtlas& SpriteAtlas::Default() {
    static const SpriteAtlas atlas = [] {
        SpriteAtlas a;
        AddDefaults(a);
        AddScreenArt(a);
        return a;
    }();
    return atlas;
}

// A linear search. The pointer leads into the sprite list, so an Add that makes the list grow
// invalidates it.
const SpriteInfo* SpriteAtlas::Find(std::string_view name) const {
    for (const SpriteInfo& s : _sprites)
        if (s.name == name) return &s;
    return nullptr;
}

void SpriteAtlas::Add(std::string name, int width, int height, const Painter& painter, int borderLeft, int borderBottom,
                      int borderRight, int borderTop) {
    width = std::clamp(width, 1, AtlasWidth);
    height = std::max(1, height);
    // Sprites fill a shelf from left to right, and a new shelf starts below the tallest sprite of
    // the last. In the default atlas the first eight end with _shelfX at 472; "star" needs 64
    // more, 536 is over 512, so it goes to x 0, y 64 + 2 = 66.
    if (_shelfX + width > AtlasWidth) {
        _shelfY += _shelfHeight + Padding;
        _shelfX = 0;
        _shelfHeight = 0;
    }
    SpriteInfo info{std::move(name), _shelfX, _shelfY, width, height, borderLeft, borderBottom, borderRight, borderTop};
    _shelfX += width + Padding;
    _shelfHeight = std::max(_shelfHeight, height);
    // New rows start as zero bytes, fully transparent. As the row width is fixed, pixels already
    // painted keep their offsets when the buffer grows.
    if (info.y + height > _height) {
        _height = info.y + height;
        _pixels.resize(static_cast<std::size_t>(AtlasWidth) * static_cast<std::size_t>(_height) * 4, 0);
    }
    auto same = std::find_if(_sprites.begin(), _sprites.end(), [&](const SpriteInfo& s) { return s.name == info.name; });
    // A replaced sprite keeps its index but has a new rectangle, so it gets a new Job whose unused
    // once_flag lets it be painted there.
    if (same != _sprites.end()) {
        const auto at = static_cast<std::size_t>(same - _sprites.begin());
        *same = std::move(info);
        _jobs[at] = Job{painter};
    } else {
        _sprites.push_back(std::move(info));
        _jobs.push_back(Job{painter});
    }
}

// The job is found from the sprite's address, so pass a reference from Sprites() or Find(). A copy
// of a SpriteInfo lies outside the list and is ignored.
void SpriteAtlas::Paint(const SpriteInfo& sprite) const {
    if (_sprites.empty() || &sprite < _sprites.data() || &sprite >= _sprites.data() + _sprites.size()) return;
    const Job& job = _jobs[static_cast<std::size_t>(&sprite - _sprites.data())];
    // A second thread asking for the same sprite waits here until its pixels are complete. Sprites
    // have separate rectangles, so threads painting different ones write different bytes.
    std::call_once(*job.once, [&] { PaintNow(sprite, job.painter); });
}

const std::vector<std::uint8_t>& SpriteAtlas::Pixels() const {
    for (const SpriteInfo& s : _sprites) Paint(s);
    return _pixels;
}

void SpriteAtlas::PaintNow(const SpriteInfo& info, const Painter& painter) const {
    constexpr int Samples = 4;
    const int width = info.width, height = info.height;
    for (int row = 0; row < height; ++row) {
        for (int col = 0; col < width; ++col) {
            float r = 0, g = 0, b = 0, a = 0;
            for (int sy = 0; sy < Samples; ++sy)
                for (int sx = 0; sx < Samples; ++sx) {
                    const float u = (static_cast<float>(col) + (static_cast<float>(sx) + 0.5f) / Samples) / static_cast<float>(width);
                    // Rows run down while v runs up, hence the flip: row 0 samples v close to 1.
                    // The 0.5 puts each sample in the middle of its quarter of the pixel.
                    const float v = 1.0f - (static_cast<float>(row) + (static_cast<float>(sy) + 0.5f) / Samples) / static_cast<float>(height);
                    const Color c = painter(u, v);
                    // Average colour weighted by coverage, so edges do not darken.
                    r += c.r * c.a;
                    g += c.g * c.a;
                    b += c.b * c.a;
                    a += c.a;
                }
            // Undoes the alpha weighting to give straight alpha. With 8 of 16 samples white and 8
            // clear, r is 8 / 8 = 1 and alpha 8 / 16 = 0.5. A pixel without coverage would divide
            // by zero, so it is set to clear.
            const Color c = a > 0 ? Color{r / a, g / a, b / a, a / (Samples * Samples)} : Color::Clear();
            const Color32 c32 = c;
            const std::size_t at = (static_cast<std::size_t>(info.y + row) * AtlasWidth + static_cast<std::size_t>(info.x + col)) * 4;
            _pixels[at] = c32.r;
            _pixels[at + 1] = c32.g;
            _pixels[at + 2] = c32.b;
            _pixels[at + 3] = c32.a;
        }
    }
}

}  // namespace Engine
