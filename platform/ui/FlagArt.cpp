/*
 * Paints each sprite from a function that maps a point (u, v) to a colour, and adds it to the
 * given atlas. Flags go through one helper that cuts their field to a rounded body with a rim and
 * a shade, so a field function only picks colours. The arrows and the trophy are added directly
 * and return a clear colour outside their shape. Where layers overlap, the front one is tested
 * first and its return hides the rest.
 */
#include "platform/ui/FlagArt.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/ui/SpriteAtlas.h"

namespace Engine {

namespace {

constexpr float PI = 3.14159265f;
const Color Clear = Color::Clear();
const Color White = Color::White();

Color Rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1}; }

float Box(float u, float v, float r) {
    // A rounded rectangle over the 3:2 sprite, in units of its height.
    const float x = (u - 0.5f) * 1.5f, y = v - 0.5f;
    const float hx = 0.75f - 0.04f - r, hy = 0.5f - 0.06f - r;
    const float dx = std::max(std::abs(x) - hx, 0.0f), dy = std::max(std::abs(y) - hy, 0.0f);
    // In the core dx and dy are both 0, so the result bottoms out at -r instead of growing with
    // depth. A threshold must therefore lie between -r and 0, as the rim's -0.025 does with r at
    // 0.08.
    return std::hypot(dx, dy) - r;
}

bool Star(float u, float v, float cx, float cy, float r) {
    // A five-pointed star, x stretched back to the sprite's 3:2 shape.
    const float x = (u - cx) * 1.5f, y = v - cy;
    const float d = std::hypot(x, y);
    if (d > r) return false;
    const float a = std::atan2(x, y);
    const float sector = 2 * PI / 5;
    // Folds the angle, measured from straight up, to the offset from the nearest point of the
    // star, -36 to 36 degrees. For 80 degrees: 80 + 36 = 116, modulo 72 is 44, minus 36 leaves 8,
    // counted from the point at 72.
    const float t = std::fmod(std::abs(a) + sector / 2, sector) - sector / 2;
    const float edge = r * 0.382f / std::cos(t) * std::cos(PI / 5) / std::cos(std::abs(t) - PI / 5 + 0.0001f);
    return d < std::max(edge, r * 0.4f * (1 - std::abs(t) / (sector / 2))) || d < r * 0.38f;
}

bool Disc(float u, float v, float cx, float cy, float r) { return std::hypot((u - cx) * 1.5f, v - cy) <= r; }

// A flag: the field painted by `field`, a rounded edge and a soft shade below it.
void AddFlag(SpriteAtlas& atlas, const char* name, std::function<Color(float, float)> field) {
    atlas.Add(name, 96, 64, [field](float u, float v) {
        const float d = Box(u, v + 0.03f, 0.08f);
        if (d <= 0) {
            Color c = field(u, v);
            // A thin darker rim keeps light flags apart from a light row.
            if (d > -0.025f) c = {c.r * 0.8f, c.g * 0.8f, c.b * 0.8f, 1};
            return c;
        }
        // Adding to v moves a shape down. The body is lowered by 0.03 and the shade by 0.07, so a
        // strip 0.04 high shows below the body.
        const float shade = Box(u, v + 0.07f, 0.08f);
        return shade <= 0 ? Color{0, 0, 0, 0.3f} : Clear;
    });
}

Color Stripes3(float v, Color top, Color middle, Color bottom) { return v > 0.66f ? top : v > 0.36f ? middle : bottom; }

}  // namespace

void AddFlagArt(SpriteAtlas& atlas) {
    const Color red = Rgb(214, 40, 52), blue = Rgb(30, 70, 160), yellow = Rgb(255, 206, 0), green = Rgb(0, 122, 61);
    AddFlag(atlas, "flag_en", [=](float u, float v) {
        // The crosses of the union flag over blue.
        const float x = (u - 0.5f) * 1.5f, y = v - 0.5f;
        // The slope 0.66 takes the diagonals to the corners: at x = 0.75 it gives 0.495, next to
        // the sprite's half height of 0.5. The value is measured vertically, not at right angles
        // to the band.
        const float diag = std::min(std::abs(x * 0.66f - y), std::abs(x * 0.66f + y));
        if (std::abs(x) < 0.09f || std::abs(y) < 0.09f) return red;
        if (std::abs(x) < 0.16f || std::abs(y) < 0.16f) return White;
        if (diag < 0.05f) return red;
        if (diag < 0.1f) return White;
        return blue;
    });
    AddFlag(atlas, "flag_ru", [=](float, float v) { return Stripes3(v, White, blue, red); });
    AddFlag(atlas, "flag_es", [=](float, float v) { return v > 0.72f || v < 0.3f ? red : yellow; });
    AddFlag(atlas, "flag_de", [=](float, float v) { return Stripes3(v, Rgb(20, 20, 20), red, yellow); });
    AddFlag(atlas, "flag_fr", [=](float u, float) { return u < 0.36f ? blue : u < 0.66f ? White : red; });
    AddFlag(atlas, "flag_tr", [=](float u, float v) {
        // The crescent is a disc minus a smaller one moved right by 0.05 * 1.5 = 0.075. On the
        // left 0.22 - (0.18 - 0.075) = 0.115 of white remains; on the right the cut reaches 0.255,
        // past 0.22, and leaves the crescent open.
        if (Disc(u, v, 0.38f, 0.5f, 0.22f) && !Disc(u, v, 0.43f, 0.5f, 0.18f)) return White;
        if (Star(u, v, 0.6f, 0.5f, 0.1f)) return White;
        return red;
    });
    AddFlag(atlas, "flag_pt", [=](float u, float v) {
        if (Disc(u, v, 0.4f, 0.5f, 0.17f)) return Disc(u, v, 0.4f, 0.5f, 0.11f) ? White : yellow;
        return u < 0.4f ? green : red;
    });
    AddFlag(atlas, "flag_cn", [=](float u, float v) {
        if (Star(u, v, 0.2f, 0.7f, 0.17f)) return yellow;
        for (const auto& s : {std::pair{0.36f, 0.86f}, {0.42f, 0.74f}, {0.42f, 0.58f}, {0.36f, 0.46f}})
            if (Star(u, v, s.first, s.second, 0.06f)) return yellow;
        return Rgb(222, 41, 16);
    });
    AddFlag(atlas, "flag_jp", [=](float u, float v) { return Disc(u, v, 0.5f, 0.5f, 0.24f) ? Rgb(188, 0, 45) : White; });
    AddFlag(atlas, "flag_kr", [=](float u, float v) {
        const float x = (u - 0.5f) * 1.5f, y = v - 0.5f;
        // The bulges have radius 0.11, half of 0.22, so they meet at the centre. The point (-0.11,
        // 0.05) is above the middle yet gets the lower colour.
        if (std::hypot(x, y) <= 0.22f) {
            // The two halves of the circle, each with a bulge into the other.
            const bool upper = y > 0 ? std::hypot(x + 0.11f, y) > 0.11f || x > 0 : std::hypot(x - 0.11f, y) <= 0.11f;
            return upper ? Rgb(205, 46, 58) : Rgb(0, 71, 160);
        }
        // The four trigrams as three short bars in each corner, turned along the diagonals.
        const float ax = std::abs(x) - 0.46f, ay = std::abs(y) - 0.3f;
        const float along = (ax - ay * (x * y > 0 ? 1 : 1)) * 0.7071f, across = (ax + ay) * 0.7071f;
        // Over the 0.2 that across may span, the remainder gives bars at 0 to 0.05, 0.075 to 0.125
        // and 0.15 to 0.2. The bound on across comes first and keeps the argument of fmod
        // positive.
        if (std::abs(along) < 0.09f && std::abs(across) < 0.1f && std::fmod(across + 0.1f, 0.075f) < 0.05f)
            return Rgb(20, 20, 20);
        return White;
    });
    AddFlag(atlas, "flag_id", [=](float, float v) { return v > 0.5f ? red : White; });
    AddFlag(atlas, "flag_ar", [=](float u, float v) {
        if (v > 0.4f && v < 0.6f && u > 0.25f && u < 0.75f && std::fmod(u * 30, 1.6f) < 1.1f) return White;
        if (v > 0.28f && v < 0.33f && u > 0.3f && u < 0.7f) return White;
        return green;
    });

    auto arrow = [](float u, float v, bool up) {
        const float y = up ? v : 1 - v;
        const bool head = y > 0.45f && std::abs(u - 0.5f) < (0.95f - y) * 0.9f;
        // The stem ends at 0.47 while the head starts at 0.45, and this overlap prevents a gap
        // between them.
        const bool stem = y > 0.08f && y <= 0.47f && std::abs(u - 0.5f) < 0.13f;
        return head || stem;
    };
    atlas.Add("arrow_up", 64, 64, [arrow](float u, float v) { return arrow(u, v, true) ? White : Clear; });
    atlas.Add("arrow_down", 64, 64, [arrow](float u, float v) { return arrow(u, v, false) ? White : Clear; });
    atlas.Add("trophy", 96, 96, [](float u, float v) {
        const float x = u - 0.5f;
        // The cup's half width follows a square root: about 0.08 at v = 0.42, widening quickly to
        // 0.28 at v = 0.9.
        const bool cup = v > 0.42f && v < 0.9f && std::abs(x) < 0.28f * std::sqrt(std::max(0.0f, (v - 0.38f) / 0.52f));
        const bool handles = v > 0.55f && v < 0.82f && std::abs(std::hypot(std::abs(x) - 0.28f, v - 0.7f) - 0.1f) < 0.035f;
        const bool stem = v > 0.22f && v <= 0.44f && std::abs(x) < 0.06f;
        const bool base = v > 0.08f && v <= 0.22f && std::abs(x) < 0.22f;
        if (cup || handles || stem || base) return (cup && x < -0.12f && v > 0.55f) ? Color{1, 1, 1, 1} : Rgb(255, 196, 30);
        return Clear;
    });
}

}  // namespace Engine
