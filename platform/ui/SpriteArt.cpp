/*
 * Paints the interface sprites from functions that turn a point (u, v) into a colour, and adds
 * them to one atlas. Shapes are tested by signed distance, by polygon or by plain ranges of u and
 * v; comparing a distance with a small offset gives rims, rings and fading shades. Inside a
 * painter the front layer is tested first and returns at once, so reordering the tests changes the
 * picture. AddScreenArt is the entry point: it hands the atlas to the flag art and then to each
 * group of painters here.
 */
#include "platform/ui/SpriteArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "platform/ui/FlagArt.h"
#include "platform/ui/SpriteAtlas.h"

namespace Engine {

namespace {

constexpr float PI = 3.14159265f;

// Signed distances over a sprite's u, v (0..1, v up): negative inside.
float RoundedBox(float u, float v, float x0, float y0, float x1, float y1, float r) {
    const float cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
    const float hx = (x1 - x0) / 2 - r, hy = (y1 - y0) / 2 - r;
    const float dx = std::max(std::abs(u - cx) - hx, 0.0f), dy = std::max(std::abs(v - cy) - hy, 0.0f);
    const float outside = std::sqrt(dx * dx + dy * dy);
    // The inside term makes the distance keep falling with depth, so rim thresholds can be deeper
    // than the corner radius. For the unit box with r = 0.3 the centre gives 0 - 0.2 - 0.3 = -0.5,
    // its true distance from the edge.
    const float inside = std::min(std::max(std::abs(u - cx) - hx, std::abs(v - cy) - hy), 0.0f);
    return outside + inside - r;
}
float Disc(float u, float v, float cx, float cy, float r) { return std::hypot(u - cx, v - cy) - r; }
float Segment(float u, float v, float ax, float ay, float bx, float by, float r) {
    const float px = u - ax, py = v - ay, dx = bx - ax, dy = by - ay;
    // t is the nearest place along the segment, and the clamp gives it round ends. The two end
    // points must differ, because their squared distance is the divisor.
    const float t = std::clamp((px * dx + py * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
    return std::hypot(px - dx * t, py - dy * t) - r;
}
// Counts how many edges a ray towards larger u crosses; an odd count means inside. The corners may
// run either way round, and the last one joins the first through the starting value of j. An empty
// list gives false, because the loop never runs.
bool InPolygon(float u, float v, const std::vector<std::array<float, 2>>& points) {
    bool inside = false;
    for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        const auto& a = points[i];
        const auto& b = points[j];
        // The first test must stay first: it skips horizontal edges, whose height of 0 would be
        // the divisor. Comparing both ends with the same > also counts a corner shared by a rising
        // pair of edges once, not twice.
        if ((a[1] > v) != (b[1] > v) && u < (b[0] - a[0]) * (v - a[1]) / (b[1] - a[1]) + a[0]) inside = !inside;
    }
    return inside;
}

Color Grey(float g, float a = 1) { return {g, g, g, a}; }
Color Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

const Color Clear = Color::Clear();
const Color White = Color::White();
const Color Ink{0.16f, 0.14f, 0.24f, 1};

// A white body with a soft dark shade under it: tinted, the body takes the tint and the shade
// stays a shadow. `radius` is in sprite units.
Color ShadedBody(float u, float v, float radius, float lip) {
    const float body = RoundedBox(u, v, 0.02f, 0.06f, 0.98f, 0.98f, radius);
    if (body <= 0) {
        // A lighter rim at the top and a darker band at the bottom give it volume.
        if (v < 0.06f + lip) return Grey(0.82f);
        if (RoundedBox(u, v, 0.06f, 0.1f + lip, 0.94f, 0.94f, radius * 0.8f) > 0 && v > 0.5f) return Grey(1);
        return Grey(0.97f);
    }
    const float shade = RoundedBox(u, v, 0.02f, 0.0f, 0.98f, 0.94f, radius);
    if (shade <= 0) return Color{0, 0, 0, 0.35f};
    // Fades the shadow out over 0.03 beyond its edge: at a distance of 0.015 the alpha is half of
    // 0.35, or 0.175.
    if (shade <= 0.03f) return Color{0, 0, 0, 0.35f * (1 - shade / 0.03f)};
    return Clear;
}

void AddPanels(SpriteAtlas& atlas) {
    atlas.Add("card", 96, 96, [](float u, float v) { return ShadedBody(u, v, 0.3f, 0.0f); }, 36, 36, 36, 36);
    atlas.Add("btn", 96, 96, [](float u, float v) { return ShadedBody(u, v, 0.34f, 0.08f); }, 36, 36, 36, 36);
    // An inner box: flat, with a darker inset edge.
    atlas.Add(
        "inset", 64, 64,
        [](float u, float v) {
            const float d = RoundedBox(u, v, 0, 0, 1, 1, 0.3f);
            if (d > 0) return Clear;
            return d > -0.06f ? Grey(0.8f) : Grey(1);
        },
        22, 22, 22, 22);
    // The top bar: square top (it slides in from above the screen), rounded bottom, shaded.
    atlas.Add(
        "top_bar", 96, 96,
        [](float u, float v) {
            // The box ends at 1.4, above the sprite. Its upper corners only begin to curve at 1.4
            // - 0.3 = 1.1, so what is visible at the top stays square.
            const float body = std::min(RoundedBox(u, v, 0.0f, 0.08f, 1.0f, 1.4f, 0.3f), 1.0f);
            if (body <= 0) return v < 0.16f ? Grey(0.8f) : Grey(1);
            const float shade = RoundedBox(u, v, 0.0f, 0.0f, 1.0f, 1.4f, 0.3f);
            return shade <= 0 ? Color{0, 0, 0, 0.3f} : Clear;
        },
        36, 36, 36, 8);
    atlas.Add(
        "pill", 96, 48,
        [](float u, float v) {
            // The sprite is twice as wide as high, so u is doubled to measure both axes in
            // heights. Without that the round ends would be stretched.
            const float d = RoundedBox(u * 2, v, 0.02f, 0.02f, 1.98f, 0.98f, 0.48f);
            if (d > 0) return Clear;
            return d > -0.07f ? Grey(0.78f) : Grey(1);
        },
        24, 22, 24, 22);
    atlas.Add("knob", 64, 64, [](float u, float v) {
        if (Disc(u, v, 0.5f, 0.46f, 0.44f) > 0) return Disc(u, v, 0.5f, 0.42f, 0.46f) <= 0 ? Color{0, 0, 0, 0.3f} : Clear;
        return Disc(u, v, 0.45f, 0.55f, 0.3f) <= 0 ? Grey(1) : Grey(0.88f);
    });
    atlas.Add("ring", 128, 128, [](float u, float v) {
        // Taking the absolute distance turns the disc into a line along its rim, from radius 0.42
        // to 0.48. The signed distance is needed again below to fill the inside faintly.
        const float d = std::abs(Disc(u, v, 0.5f, 0.5f, 0.45f));
        if (d <= 0.03f) return Grey(1);
        return Disc(u, v, 0.5f, 0.5f, 0.45f) < 0 ? Grey(1, 0.18f) : Clear;
    });
    // A soft glow and a ray burst behind rewards.
    atlas.Add("glow", 128, 128, [](float u, float v) {
        const float d = std::hypot(u - 0.5f, v - 0.5f) * 2;
        return d >= 1 ? Clear : Grey(1, (1 - d) * (1 - d));
    });
    atlas.Add("rays", 128, 128, [](float u, float v) {
        const float dx = u - 0.5f, dy = v - 0.5f, d = std::hypot(dx, dy) * 2;
        if (d >= 1) return Clear;
        const float a = std::atan2(dy, dx);
        // The cosine peaks 12 times in a full turn, giving 12 rays 30 degrees apart. The cut at
        // 0.3 makes each about 12 degrees wide with hard sides; only the radial fade is soft.
        const float ray = std::cos(a * 12) > 0.3f ? 1.0f : 0.0f;
        return Grey(1, ray * (1 - d) * 0.9f);
    });
    atlas.Add("vignette", 64, 64, [](float u, float v) {
        // The middle of an edge gets 0.8, squared to an alpha of 0.64. A corner reaches about
        // 1.13, which squares to 1.28 and needs the clamp.
        const float d = std::hypot(u - 0.5f, v - 0.5f) * 1.6f;
        return Color{0, 0, 0, std::clamp(d * d, 0.0f, 1.0f)};
    });
}

// Icons are white (tinted by their widget) with a dark outline-free silhouette.
void AddIcons(SpriteAtlas& atlas) {
    auto speaker = [](float u, float v) {
        const bool box = u > 0.12f && u < 0.3f && v > 0.36f && v < 0.64f;
        const bool cone = InPolygon(u, v, {{0.28f, 0.36f}, {0.5f, 0.16f}, {0.5f, 0.84f}, {0.28f, 0.64f}});
        return box || cone;
    };
    auto cross = [](float u, float v, float cx, float cy, float s) {
        return Segment(u, v, cx - s, cy - s, cx + s, cy + s, 0.05f) <= 0 || Segment(u, v, cx - s, cy + s, cx + s, cy - s, 0.05f) <= 0;
    };
    atlas.Add("icon_sound", 64, 64, [speaker](float u, float v) {
        if (speaker(u, v)) return White;
        for (float r : {0.17f, 0.3f}) {
            const float d = std::abs(Disc(u, v, 0.5f, 0.5f, r));
            // Keeps only the right part of each circle as a sound wave: the limit on u holds it
            // off the cone, and the height limit grows with the radius.
            if (d < 0.045f && u > 0.56f && std::abs(v - 0.5f) < r * 0.8f) return White;
        }
        return Clear;
    });
    atlas.Add("icon_sound_off", 64, 64, [speaker, cross](float u, float v) {
        return speaker(u, v) || cross(u, v, 0.73f, 0.5f, 0.13f) ? White : Clear;
    });
    auto note = [](float u, float v) {
        // Scaling v by 1.3 flattens the note heads into ovals. It moves them as well: the centre
        // 0.3 lands at v = 0.3 / 1.3, about 0.23, which matters when lining up the stems.
        const bool head1 = Disc(u * 1.0f, v * 1.3f, 0.3f, 0.3f, 0.13f) <= 0;
        const bool head2 = Disc(u, v * 1.3f, 0.72f, 0.42f, 0.13f) <= 0;
        const bool stem1 = u > 0.37f && u < 0.44f && v > 0.24f && v < 0.84f;
        const bool stem2 = u > 0.79f && u < 0.86f && v > 0.33f && v < 0.92f;
        const bool beam = InPolygon(u, v, {{0.37f, 0.74f}, {0.86f, 0.84f}, {0.86f, 0.94f}, {0.37f, 0.86f}});
        return head1 || head2 || stem1 || stem2 || beam;
    };
    atlas.Add("icon_music", 64, 64, [note](float u, float v) { return note(u, v) ? White : Clear; });
    atlas.Add("icon_music_off", 64, 64, [note](float u, float v) {
        if (Segment(u, v, 0.12f, 0.1f, 0.9f, 0.9f, 0.05f) <= 0) return White;
        // The stroke has radius 0.05, but the note is cut away out to 0.1. That leaves a clear gap
        // of 0.05 on both sides, without which white on white would merge.
        return note(u, v) && Segment(u, v, 0.12f, 0.1f, 0.9f, 0.9f, 0.1f) > 0 ? White : Clear;
    });
    auto phone = [](float u, float v) {
        const float outer = RoundedBox(u, v, 0.33f, 0.14f, 0.67f, 0.86f, 0.07f);
        const float screen = RoundedBox(u, v, 0.38f, 0.24f, 0.62f, 0.78f, 0.02f);
        return outer <= 0 && screen > 0;
    };
    atlas.Add("icon_vibro", 64, 64, [phone](float u, float v) {
        if (phone(u, v)) return White;
        for (float side : {-1.0f, 1.0f})
            for (float k : {0.0f, 1.0f}) {
                // Puts two bars on each side of the phone, at 0.25 and 0.15 on the left and 0.75
                // and 0.85 on the right. The outer bar is longer by 0.04 at both ends.
                const float x = 0.5f + side * (0.25f + 0.1f * k);
                if (Segment(u, v, x, 0.38f - 0.04f * k, x, 0.62f + 0.04f * k, 0.035f) <= 0) return White;
            }
        return Clear;
    });
    atlas.Add("icon_vibro_off", 64, 64, [phone, cross](float u, float v) {
        return phone(u, v) || cross(u, v, 0.78f, 0.22f, 0.1f) ? White : Clear;
    });
    atlas.Add("icon_settings", 64, 64, [](float u, float v) {
        const float dx = u - 0.5f, dy = v - 0.5f, r = std::hypot(dx, dy), a = std::atan2(dy, dx);
        // The cosine peaks eight times in a turn, so the outer radius jumps between 0.44 on a
        // tooth and 0.34 in a gap. The hole of radius 0.14 is cut separately.
        const float teeth = std::cos(a * 8) > 0.1f ? 0.44f : 0.34f;
        return r <= teeth && r >= 0.14f ? White : Clear;
    });
    atlas.Add("icon_close", 64, 64, [cross](float u, float v) { return cross(u, v, 0.5f, 0.5f, 0.26f) ? White : Clear; });
    atlas.Add("icon_play", 64, 64, [](float u, float v) {
        return InPolygon(u, v, {{0.3f, 0.18f}, {0.82f, 0.5f}, {0.3f, 0.82f}}) ? White : Clear;
    });
    atlas.Add("icon_restart", 64, 64, [](float u, float v) {
        const float dx = u - 0.5f, dy = v - 0.5f, a = std::atan2(dy, dx);
        // The arc is left open from 0.9 to 1.9 radians, about 52 to 109 degrees, to make room for
        // the arrow head at the top.
        const bool arc = std::abs(std::hypot(dx, dy) - 0.3f) < 0.07f && !(a > 0.9f && a < 1.9f);
        const bool head = InPolygon(u, v, {{0.48f, 0.94f}, {0.72f, 0.78f}, {0.48f, 0.62f}});
        return arc || head ? White : Clear;
    });
    atlas.Add("icon_skip", 64, 64, [](float u, float v) {
        const bool a = InPolygon(u, v, {{0.14f, 0.22f}, {0.5f, 0.5f}, {0.14f, 0.78f}});
        const bool b = InPolygon(u, v, {{0.46f, 0.22f}, {0.82f, 0.5f}, {0.46f, 0.78f}});
        const bool bar = u > 0.8f && u < 0.9f && v > 0.22f && v < 0.78f;
        return a || b || bar ? White : Clear;
    });
    atlas.Add("icon_rate", 64, 64, [](float u, float v) {
        std::vector<std::array<float, 2>> points;
        for (int i = 0; i < 10; ++i) {
            // Long and short radii alternate every 36 degrees, which gives five points and five
            // notches. Starting at 90 degrees puts the first point straight up, at v = 0.47 + 0.46
            // = 0.93.
            const float r = i % 2 == 0 ? 0.46f : 0.2f;
            const float a = PI / 2 + static_cast<float>(i) * PI / 5;
            points.push_back({0.5f + r * std::cos(a), 0.47f + r * std::sin(a)});
        }
        return InPolygon(u, v, points) ? White : Clear;
    });
    // The rate-us smiles, from a frown (1 star) to a grin (5 stars).
    for (int stars = 1; stars <= 5; ++stars) {
        const float curve = (static_cast<float>(stars) - 3.0f) / 2.0f;  // -1 .. 1
        atlas.Add("smile_" + std::to_string(stars), 64, 64, [curve](float u, float v) {
            if (Disc(u, v, 0.5f, 0.5f, 0.46f) > 0) return Clear;
            if (Disc(u, v, 0.34f, 0.62f, 0.065f) <= 0 || Disc(u, v, 0.66f, 0.62f, 0.065f) <= 0) return Ink;
            const float x = u - 0.5f;
            // Bends the mouth as a parabola. At curve 1 its middle is at 0.27 and x = 0.2 is at
            // about 0.4, a smile; at -1 these are 0.37 and 0.24, a frown; at 0 it is flat at 0.32.
            const float mouth = 0.32f + curve * (x * x * 3.2f - 0.05f);
            if (std::abs(x) < 0.22f && std::abs(v - mouth) < 0.035f) return Ink;
            return Color{1.0f, 0.83f, 0.2f, 1};
        });
    }
    atlas.Add("check", 64, 64, [](float u, float v) {
        return Segment(u, v, 0.2f, 0.52f, 0.42f, 0.3f, 0.07f) <= 0 || Segment(u, v, 0.42f, 0.3f, 0.82f, 0.74f, 0.07f) <= 0
                   ? White
                   : Clear;
    });
    // The reward gauge's needle: a pointer from the pivot at the bottom centre upwards.
    atlas.Add("needle", 32, 128, [](float u, float v) {
        if (Disc(u, v * 0.25f, 0.5f, 0.03f, 0.4f * 0.5f) <= 0) return Ink;
        return InPolygon(u, v, {{0.2f, 0.06f}, {0.5f, 1.0f}, {0.8f, 0.06f}}) ? Ink : Clear;
    });
}

// One league badge: the sprite's name in the atlas, the fill and rim colours, and the number of
// white stars on it.
struct League {
    const char* name;
    Color main, dark;
    int stars;
};

void AddLeagues(SpriteAtlas& atlas) {
    static const League leagues[] = {
        {"league_bronze", {0.85f, 0.52f, 0.27f, 1}, {0.5f, 0.27f, 0.12f, 1}, 1},
        {"league_silver", {0.78f, 0.82f, 0.88f, 1}, {0.42f, 0.46f, 0.54f, 1}, 1},
        {"league_gold", {1.0f, 0.8f, 0.18f, 1}, {0.66f, 0.44f, 0.04f, 1}, 2},
        {"league_platinum", {0.55f, 0.9f, 0.86f, 1}, {0.15f, 0.48f, 0.5f, 1}, 2},
        {"league_diamond", {0.45f, 0.7f, 1.0f, 1}, {0.12f, 0.28f, 0.66f, 1}, 3},
        {"league_champion", {0.86f, 0.3f, 0.95f, 1}, {0.42f, 0.08f, 0.5f, 1}, 3},
    };
    for (const League& l : leagues) {
        // Copies the table row into the painter, so the painter doesn't refer to the loop
        // variable.
        atlas.Add(l.name, 96, 96, [l](float u, float v) {
            const std::vector<std::array<float, 2>> shield{{0.14f, 0.9f}, {0.86f, 0.9f}, {0.86f, 0.5f},
                                                           {0.5f, 0.06f}, {0.14f, 0.5f}};
            const std::vector<std::array<float, 2>> inner{{0.22f, 0.82f}, {0.78f, 0.82f}, {0.78f, 0.52f},
                                                          {0.5f, 0.16f}, {0.22f, 0.52f}};
            if (!InPolygon(u, v, shield)) return Clear;
            if (!InPolygon(u, v, inner)) return l.dark;
            for (int i = 0; i < l.stars; ++i) {
                // Centres the row of stars on 0.5 with steps of 0.17: one star sits at 0.5, two at
                // 0.415 and 0.585, three at 0.33, 0.5 and 0.67.
                const float cx = 0.5f + (static_cast<float>(i) - static_cast<float>(l.stars - 1) / 2) * 0.17f;
                std::vector<std::array<float, 2>> star;
                for (int k = 0; k < 10; ++k) {
                    const float r = k % 2 == 0 ? 0.11f : 0.045f;
                    const float a = PI / 2 + static_cast<float>(k) * PI / 5;
                    star.push_back({cx + r * std::cos(a), 0.56f + r * std::sin(a)});
                }
                if (InPolygon(u, v, star)) return White;
            }
            // A highlight on the upper left half.
            return u < 0.5f && v > 0.5f ? Mix(l.main, White, 0.25f) : l.main;
        });
    }
}

void AddSkins(SpriteAtlas& atlas) {
    const Color steel{0.7f, 0.75f, 0.82f, 1}, steelDark{0.38f, 0.42f, 0.5f, 1};
    const Color red{0.88f, 0.2f, 0.22f, 1}, blue{0.2f, 0.42f, 0.86f, 1}, green{0.2f, 0.66f, 0.36f, 1};
    atlas.Add("skin_helmet", 96, 96, [=](float u, float v) {
        const float dome = Disc(u, v, 0.5f, 0.45f, 0.38f);
        if (dome > 0 || v < 0.2f) return Clear;
        if (v < 0.5f && v > 0.36f && u > 0.3f && u < 0.7f) return steelDark;  // visor slit
        return u < 0.45f ? Mix(steel, White, 0.3f) : steel;
    });
    atlas.Add("skin_cap", 96, 96, [=](float u, float v) {
        const bool crown = Disc(u, v, 0.5f, 0.38f, 0.3f) <= 0 && v > 0.38f;
        const bool brim = RoundedBox(u, v, 0.2f, 0.3f, 0.95f, 0.42f, 0.05f) <= 0;
        // The white button spans 0.65 to 0.75 and overlaps the crown, whose top is at 0.68. It
        // must be tested before the red parts or its lower end would be hidden.
        if (Disc(u, v, 0.5f, 0.7f, 0.05f) <= 0) return White;
        return crown || brim ? red : Clear;
    });
    atlas.Add("skin_armor", 96, 96, [=](float u, float v) {
        const std::vector<std::array<float, 2>> chest{{0.2f, 0.8f}, {0.38f, 0.88f}, {0.62f, 0.88f}, {0.8f, 0.8f},
                                                      {0.76f, 0.2f}, {0.24f, 0.2f}};
        if (!InPolygon(u, v, chest)) return Clear;
        if (std::abs(u - 0.5f) < 0.03f) return steelDark;
        if (v < 0.45f && v > 0.4f) return steelDark;
        return u < 0.5f ? Mix(steel, White, 0.25f) : steel;
    });
    atlas.Add("skin_hoodie", 96, 96, [=](float u, float v) {
        const bool body = RoundedBox(u, v, 0.22f, 0.12f, 0.78f, 0.72f, 0.12f) <= 0;
        const bool hood = Disc(u, v, 0.5f, 0.72f, 0.2f) <= 0;
        const bool arms = RoundedBox(u, v, 0.1f, 0.2f, 0.9f, 0.62f, 0.1f) <= 0;
        // The dark opening shares the hood's centre, so testing it first leaves a blue ring 0.09
        // wide around it.
        if (Disc(u, v, 0.5f, 0.72f, 0.11f) <= 0) return Color{0.1f, 0.12f, 0.22f, 1};
        if (body && v < 0.4f && v > 0.26f && std::abs(u - 0.5f) < 0.14f) return Mix(blue, Ink, 0.3f);
        return body || hood || arms ? blue : Clear;
    });
    atlas.Add("skin_shorts", 96, 96, [=](float u, float v) {
        const bool waist = RoundedBox(u, v, 0.22f, 0.62f, 0.78f, 0.76f, 0.03f) <= 0;
        // The corner at (0.5, 0.44) is a notch pointing up that parts the two legs. The even-odd
        // test handles such an outline that bends inwards.
        const bool legs = InPolygon(u, v, {{0.22f, 0.64f}, {0.78f, 0.64f}, {0.84f, 0.22f}, {0.54f, 0.22f},
                                           {0.5f, 0.44f}, {0.46f, 0.22f}, {0.16f, 0.22f}});
        if (waist) return White;
        return legs ? green : Clear;
    });
    atlas.Add("skin_greaves", 96, 96, [=](float u, float v) {
        for (float x : {0.32f, 0.68f}) {
            if (RoundedBox(u, v, x - 0.13f, 0.14f, x + 0.13f, 0.86f, 0.1f) <= 0) {
                if (std::abs(v - 0.5f) < 0.03f) return steelDark;
                // The light side is taken from each leg's own centre x, not from the middle of the
                // sprite, so both legs are lit from the left.
                return u < x ? Mix(steel, White, 0.3f) : steel;
            }
        }
        return Clear;
    });
}

// The reward gauge: an arc of coloured segments over the needle's travel, -40 to 40 degrees
// from straight up; the colours follow the shipped multipliers (2, 3, 5, 3, 2).
void AddGauge(SpriteAtlas& atlas) {
    atlas.Add("gauge", 256, 144, [](float u, float v) {
        // Working in pixels keeps the arc circular on a sprite that is wider than high. The pivot
        // is 8 pixels above the bottom edge, at the middle.
        const float x = (u - 0.5f) * 256, y = v * 144 - 8;  // pixels from the pivot
        const float r = std::hypot(x, y);
        if (y < 0 || r > 126 || r < 70) return Clear;
        // 0 straight up, positive to the left, as the needle turns (counter-clockwise about z).
        const float angle = -std::atan2(x, y) * 180 / PI;
        if (std::abs(angle) > 40) return Clear;
        // Dark rims of 5 pixels line the band of radius 70 to 126 on both its outer and inner
        // side.
        if (r > 121 || r < 75) return Ink;
        const float a = angle + 40;
        static const Color colours[] = {{0.3f, 0.7f, 1, 1}, {0.36f, 0.85f, 0.36f, 1}, {1, 0.78f, 0.16f, 1},
                                        {0.36f, 0.85f, 0.36f, 1}, {0.3f, 0.7f, 1, 1}};
        // The 80 degrees are split into five bands of 16. At the far end a is 80 and 80 / 16 gives
        // 5, one past the last colour, so the clamp is needed.
        const int band = std::clamp(static_cast<int>(a / 16), 0, 4);
        // Draws a dark divider over the first 0.9 degrees of a band, for example from 16 to 16.9.
        // The test a > 1 leaves it out where the gauge begins.
        if (std::fmod(a, 16.0f) < 0.9f && a > 1) return Ink;
        return colours[band];
    });
}

}  // namespace

void AddScreenArt(SpriteAtlas& atlas) {
    AddFlagArt(atlas);
    AddPanels(atlas);
    AddIcons(atlas);
    AddLeagues(atlas);
    AddSkins(atlas);
    AddGauge(atlas);
}

}  // namespace Engine
