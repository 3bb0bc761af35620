/*
 * Paints a list of UI items in order, later ones on top, through SDL's renderer. Items use screen
 * pixels with y up, while SDL counts y down, so each drawing path flips y against the frame
 * height. Paint sets the clip and sends each item to Sprite, Text or Glyphs; sprites go to the
 * atlas first and fall back to plain colour. LastCover finds the item from which painting can
 * begin.
 */
#include "app/window/UIPainter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "platform/math/Mathf.h"

namespace Scorvale::Window {

using Engine::Color;
using Engine::Rect;
using Engine::UIDrawItem;
using Engine::Vector2;

namespace {
// Steps in a full turn, so one step of a radial edge is 7.5 degrees.
constexpr int ArcSteps = 48;

SDL_Color ToSdl(Color c) {
    const Engine::Color32 b = c;
    return {b.r, b.g, b.b, b.a};
}

// Where the ray from `from` along `dir` leaves the rectangle (from must be inside or on it).
Vector2 ExitPoint(const Rect& r, Vector2 from, Vector2 dir) {
    float t = 1e9f;
    // Near-zero components are ignored because rounding can give a ray at 90 degrees an x of about
    // -4e-8. With the pivot on the left edge, dividing by that would give t = 0 and collapse the
    // point onto the pivot.
    if (dir.x > 1e-6f) t = std::min(t, (r.XMax() - from.x) / dir.x);
    if (dir.x < -1e-6f) t = std::min(t, (r.XMin() - from.x) / dir.x);
    if (dir.y > 1e-6f) t = std::min(t, (r.YMax() - from.y) / dir.y);
    if (dir.y < -1e-6f) t = std::min(t, (r.YMin() - from.y) / dir.y);
    return from + dir * std::max(t, 0.0f);
}

// The filled part of a sprite (screen pixels, y up) as a fan around its first point: a box, or
// for radial fills the pivot followed by the swept edge.
std::vector<Vector2> FillShape(const UIDrawItem& item) {
    const Rect& r = item.rect;
    // Only Filled sprites look at fillAmount; the other types always get their whole box.
    const float amount =
        item.spriteType == Engine::UISpriteType::Filled ? std::clamp(item.fillAmount, 0.0f, 1.0f) : 1.0f;
    auto box = [](Rect b) {
        return std::vector<Vector2>{
            {b.XMin(), b.YMin()}, {b.XMax(), b.YMin()}, {b.XMax(), b.YMax()}, {b.XMin(), b.YMax()}};
    };
    if (amount >= 1.0f) return box(r);
    if (amount <= 0.0f) return {};
    Rect part = r;
    switch (item.fillDirection) {
        case Engine::UIFillDirection::Horizontal:
            part.width = r.width * amount;
            // Inverted fills keep the far edge: with x from 0 to 100 and amount 0.25, the part
            // runs from 75 to 100 instead of 0 to 25.
            if (item.fillInvert) part.x = r.XMax() - part.width;
            return box(part);
        case Engine::UIFillDirection::Vertical:
            part.height = r.height * amount;
            if (item.fillInvert) part.y = r.YMax() - part.height;
            return box(part);
        default:
            break;
    }
    // Radial: a pivot, the angle the sweep starts at (degrees, counter-clockwise from +x) and
    // the whole sweep. Clockwise unless inverted.
    Vector2 pivot = r.Center();
    // These defaults serve the full radial fill: from straight up, once round the centre.
    float start = 90, sweep = 360;
    if (item.fillDirection == Engine::UIFillDirection::Radial90) {
        pivot = {r.XMin(), r.YMin()};
        sweep = 90;
    } else if (item.fillDirection == Engine::UIFillDirection::Radial180) {
        pivot = {r.Center().x, r.YMin()};
        start = 180;
        sweep = 180;
    }
    float direction = -1;  // clockwise
    // Radial90 runs clockwise from 90 to 0 degrees; inverted it starts at 90 - 90 = 0 and runs
    // back up to 90, so both cover the same quarter when full.
    if (item.fillInvert) {
        // Counter-clockwise from where the clockwise sweep would end.
        start -= sweep;
        direction = 1;
    }
    std::vector<Vector2> points{pivot};
    // The number of points, one more than the number of steps. A full radial at amount 0.25 takes
    // 12 steps and 13 points; the minimum of two keeps steps - 1 above zero in the division below.
    const int steps = std::max(2, static_cast<int>(std::ceil(ArcSteps * amount * sweep / 360.0f)) + 1);
    for (int i = 0; i < steps; ++i) {
        const float a = (start + direction * sweep * amount * static_cast<float>(i) / static_cast<float>(steps - 1)) *
                        Engine::Mathf::Deg2Rad;
        points.push_back(ExitPoint(r, pivot, {std::cos(a), std::sin(a)}));
    }
    return points;
}
}  // namespace

UIPainter::UIPainter(SDL_Renderer* renderer) : _renderer(renderer), _text(renderer), _atlas(renderer) {}

std::optional<std::size_t> UIPainter::LastCover(const std::vector<UIDrawItem>& items, int width, int height) {
    const auto covers = [&](const Rect& r) {
        return r.XMin() <= 0 && r.YMin() <= 0 && r.XMax() >= static_cast<float>(width) &&
               r.YMax() >= static_cast<float>(height);
    };
    // Searches from the topmost item down, because the last full cover hides all items before it.
    // The decrement inside the condition lets the unsigned index reach 0 without wrapping.
    for (std::size_t i = items.size(); i-- > 0;) {
        const UIDrawItem& item = items[i];
        if (item.kind != UIDrawItem::Kind::Sprite || item.rotation != 0 || !covers(item.rect)) continue;
        // A cover cut by its clip hides only what the clip leaves, so the clip must span the frame
        // as well.
        if (item.clipped && !covers(item.clip)) continue;
        if (item.spriteType == Engine::UISpriteType::Filled && item.fillAmount < 1) continue;
        if (_atlas.Opaque(item)) return i;
    }
    return std::nullopt;
}

void UIPainter::Paint(const std::vector<UIDrawItem>& items, std::size_t first, int width, int height) {
    const float h = static_cast<float>(height);
    // Kept for Sprite, which receives only the height but cuts its shape to both sides of the
    // frame.
    _frameWidth = static_cast<float>(width);
    for (std::size_t i = first; i < items.size(); ++i) {
        const UIDrawItem& item = items[i];
        // Only sprites are skipped by the item's alpha: glyphs carry their own colours and may be
        // visible even when the item's is not.
        if (item.color.a <= 0 && item.kind == UIDrawItem::Kind::Sprite) continue;
        if (item.clipped) {
            const int x0 = static_cast<int>(std::floor(item.clip.XMin())),
                      x1 = static_cast<int>(std::ceil(item.clip.XMax()));
            // The flip swaps the edges: the clip's top, YMax, becomes the smaller SDL y. Rounding
            // goes outward so that partly covered pixels stay; at height 100, a clip from 20.5 to
            // 60.5 gives rows 39 up to 80.
            const int y0 = static_cast<int>(std::floor(h - item.clip.YMax())),
                      y1 = static_cast<int>(std::ceil(h - item.clip.YMin()));
            // This skip and the next come before the clip is set, so no clip is left behind for
            // the following item.
            if (x1 <= x0 || y1 <= y0) continue;
            // An unrotated item wholly outside its clip draws nothing; SDL's software renderer has
            // been seen to crash on clipped geometry far outside the clip rectangle.
            if (item.rotation == 0 && (item.rect.XMax() < item.clip.XMin() || item.rect.XMin() > item.clip.XMax() ||
                                       item.rect.YMax() < item.clip.YMin() || item.rect.YMin() > item.clip.YMax()))
                continue;
            const SDL_Rect clip{x0, y0, x1 - x0, y1 - y0};
            SDL_RenderSetClipRect(_renderer, &clip);
        }
        if (item.kind == UIDrawItem::Kind::Sprite)
            Sprite(item, h);
        else if (item.glyphEffects)
            Glyphs(item, h);
        else
            Text(item, h);
        if (item.clipped) SDL_RenderSetClipRect(_renderer, nullptr);
    }
    // Frees text not drawn in this pass. Painting two lists separately in one frame would make
    // each pass drop the text that only the other one draws.
    _text.EndFrame();
}

namespace {
// The polygon cut to an axis-aligned box (Sutherland-Hodgman, one box side at a time).
std::vector<Vector2> ClipToBox(std::vector<Vector2> points, float x0, float y0, float x1, float y1) {
    // Each cut replaces `points` with its result, so the next side works on what is left. An empty
    // polygon passes through unchanged.
    auto cut = [&points](auto inside, auto cross) {
        std::vector<Vector2> kept;
        for (std::size_t i = 0; i < points.size(); ++i) {
            const Vector2 a = points[i], b = points[(i + 1) % points.size()];
            if (inside(a)) kept.push_back(a);
            // The crossing is computed only when a and b lie on different sides, so their
            // coordinates on that axis differ and the division in `cross` is never by zero.
            if (inside(a) != inside(b)) kept.push_back(cross(a, b));
        }
        points = std::move(kept);
    };
    auto atX = [](float x) {
        // For the edge from (-26, 0) to (4, 30) and x = -16, y is 0 + 30 * 10 / 30 = 10.
        return [x](Vector2 a, Vector2 b) { return Vector2{x, a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x)}; };
    };
    auto atY = [](float y) {
        return [y](Vector2 a, Vector2 b) { return Vector2{a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y), y}; };
    };
    cut([x0](Vector2 p) { return p.x >= x0; }, atX(x0));
    cut([x1](Vector2 p) { return p.x <= x1; }, atX(x1));
    cut([y0](Vector2 p) { return p.y >= y0; }, atY(y0));
    cut([y1](Vector2 p) { return p.y <= y1; }, atY(y1));
    return points;
}
}  // namespace

void UIPainter::Sprite(const UIDrawItem& item, float height) {
    if (item.sprite.empty() && !item.drawWhenMissing) return;
    std::vector<Vector2> shape = FillShape(item);
    // Geometry far beyond the frame (a full-screen dimmer on a tall screen) makes SDL's software
    // renderer draw garbage or crash; an unrotated plain sprite is cut to the frame first (its
    // texture coordinates follow the points, so the picture is the same).
    constexpr float MARGIN = 16;
    // Rotated sprites are excluded because the shape is still unrotated here and would be cut in
    // the wrong place.
    if (item.rotation == 0 && item.spriteType != Engine::UISpriteType::Sliced && !shape.empty())
        shape = ClipToBox(std::move(shape), -MARGIN, -MARGIN, _frameWidth + MARGIN, height + MARGIN);
    // When the atlas returns false, the same shape is drawn below in the item's plain colour.
    if (_atlas.Draw(item, shape, height)) return;
    // An empty fill, or a sprite cut away entirely, leaves no area to draw.
    if (shape.size() < 3) return;
    const Vector2 centre = item.rect.Center();
    // The rotation is counter-clockwise about the centre of the whole rectangle, even for a
    // partial fill, and is applied while y still points up: at 90 degrees a point 10 to the right
    // moves to 10 above. The flip to SDL's y comes after it.
    const float a = item.rotation * Engine::Mathf::Deg2Rad, c = std::cos(a), s = std::sin(a);
    const SDL_Color colour = ToSdl(item.color);
    std::vector<SDL_Vertex> v;
    v.reserve(shape.size());
    for (Vector2 p : shape) {
        const Vector2 d = p - centre;
        const Vector2 q{centre.x + d.x * c - d.y * s, centre.y + d.x * s + d.y * c};
        v.push_back({SDL_FPoint{q.x, height - q.y}, colour, SDL_FPoint{0, 0}});
    }
    std::vector<int> indices;
    // A fan around point 0: four points give the triangles 0, 1, 2 and 0, 2, 3.
    for (std::size_t i = 1; i + 1 < v.size(); ++i)
        indices.insert(indices.end(), {0, static_cast<int>(i), static_cast<int>(i + 1)});
    SDL_RenderGeometry(_renderer, nullptr, v.data(), static_cast<int>(v.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

namespace {
// A newline at the very end adds no line, so "a\n" is one line, while "a\n\nb" is three with an
// empty one between.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    std::istringstream in(text);
    while (std::getline(in, line)) lines.push_back(line);
    if (lines.empty()) lines.emplace_back();
    return lines;
}

float AlignedLeft(const Rect& r, Engine::UITextAlignment a, float width) {
    switch (a) {
        case Engine::UITextAlignment::Left:
            return r.XMin();
        case Engine::UITextAlignment::Right:
            return r.XMax() - width;
        default:
            return r.Center().x - width / 2;
    }
}

// The limits also bound the number of fonts the text painter opens, since it keeps one for each
// size.
int PixelSize(float fontSize) { return std::clamp(static_cast<int>(std::lround(fontSize)), 4, 512); }
}  // namespace

void UIPainter::Text(const UIDrawItem& item, float height) {
    if (item.text.empty() || item.fontSize <= 0 || item.color.a <= 0) return;
    const int size = PixelSize(item.fontSize);
    const std::vector<std::string> lines = Lines(item.text);
    std::vector<int> widths(lines.size()), heights(lines.size());
    int total = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // All lines are measured before the first is drawn, because the block's total height
        // decides where it starts.
        if (!_text.Measure(lines[i], size, widths[i], heights[i])) return;
        total += heights[i];
    }
    // Centres the block vertically, in SDL's y: at height 100, centre 60 and total 30, the top is
    // 100 - 60 - 15 = 25.
    float top = height - item.rect.Center().y - static_cast<float>(total) / 2;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        _text.Draw(lines[i], size, item.color, AlignedLeft(item.rect, item.alignment, static_cast<float>(widths[i])),
                   top);
        top += static_cast<float>(heights[i]);
    }
}

// Takes SDL coordinates with y already flipped, and leaves the renderer's draw colour changed.
void UIPainter::FillSquare(float left, float top, float size, Color color) {
    const SDL_Color c = ToSdl(color);
    SDL_SetRenderDrawColor(_renderer, c.r, c.g, c.b, c.a);
    const SDL_FRect r{left, top, size, size};
    SDL_RenderFillRectF(_renderer, &r);
}

void UIPainter::Glyphs(const UIDrawItem& item, float height) {
    if (item.fontSize <= 0) return;
    const int size = PixelSize(item.fontSize);
    int lineHeight = 0, unused = 0;
    // Measuring an empty string yields the font's height, which is used for every line here, also
    // for lines made only of icons.
    if (!_text.Measure("", size, unused, lineHeight)) return;
    // Lay the glyphs out line by line first, to align each line in the rectangle.
    struct Placed {
        // Points into item.glyphs, which stays unchanged for the whole call.
        const Engine::UIGlyph* glyph;
        float x;
        int width;
        std::size_t line;
    };
    std::vector<Placed> placed;
    std::vector<float> lineWidths{0};
    for (const Engine::UIGlyph& g : item.glyphs) {
        if (g.sprite.empty() && g.text == "\n") {
            lineWidths.push_back(0);
            continue;
        }
        // An icon takes a square cell as wide as the font size. Glyph scale is left out of the
        // layout, so a glyph that grows or shrinks does not move its neighbours.
        int w = size, h = 0;
        if (g.sprite.empty()) _text.Measure(g.text, size, w, h);
        placed.push_back({&g, lineWidths.back(), w, lineWidths.size() - 1});
        lineWidths.back() += static_cast<float>(w);
    }
    const float top0 =
        height - item.rect.Center().y - static_cast<float>(lineHeight) * static_cast<float>(lineWidths.size()) / 2;
    for (const Placed& p : placed) {
        const Engine::UIGlyph& g = *p.glyph;
        // Invisible glyphs are dropped only now, after layout, so they still hold their place in
        // the line.
        if (g.color.a <= 0) continue;
        const float left = AlignedLeft(item.rect, item.alignment, lineWidths[p.line]) + p.x + g.offset.x;
        // The offset's y points up, so it is subtracted from SDL's y.
        const float top = top0 + static_cast<float>(lineHeight) * static_cast<float>(p.line) - g.offset.y;
        if (!g.sprite.empty()) {
            const float s = static_cast<float>(size) * g.scale;
            UIDrawItem icon;
            icon.sprite = g.sprite;
            icon.color = g.color;
            // The icon is centred in its cell, and its lower edge is flipped back to y up, as
            // items expect. With height 100, top 20, lineHeight 24 and s = 16, the lower edge is
            // at 40 from the top, so the rectangle's y is 60.
            icon.rect = Rect{left + (static_cast<float>(size) - s) / 2,
                             height - (top + (static_cast<float>(lineHeight) + s) / 2), s, s};
            if (_atlas.Draw(icon, FillShape(icon), height)) continue;
            FillSquare(left + (static_cast<float>(size) - s) / 2, top + (static_cast<float>(lineHeight) - s) / 2, s,
                       g.color);
        } else {
            _text.Draw(g.text, size, g.color, left, top, g.scale);
        }
    }
}

}  // namespace Scorvale::Window
