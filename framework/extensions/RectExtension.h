#pragma once
// Rectangle arithmetic on (x, y, width, height); xMax = x + width, yMax = y + height. Values in,
// changed copies out.
#include <algorithm>

#include "platform/math/Rect.h"

namespace Hoxmire {

class RectExtension {
public:
    RectExtension() = delete;
    using Rect = Engine::Rect;

    // The smallest rectangle holding both.
    static Rect Add(Rect a, Rect b) {
        return Rect::MinMaxRect(std::min(a.XMin(), b.XMin()), std::min(a.YMin(), b.YMin()), std::max(a.XMax(), b.XMax()),
                                std::max(a.YMax(), b.YMax()));
    }
    static Rect Shift(Rect r, float x, float y, float width, float height) {
        return {r.x + x, r.y + y, r.width + width, r.height + height};
    }
    static Rect Expand(Rect r, float amount) { return Shift(r, -amount, -amount, 2 * amount, 2 * amount); }
    static Rect Expand(Rect r, float amountX, float amountY) { return Shift(r, -amountX, -amountY, 2 * amountX, 2 * amountY); }
    static Rect Contract(Rect r, float amount) { return Expand(r, -amount); }
    static Rect Contract(Rect r, float amountX, float amountY) { return Expand(r, -amountX, -amountY); }
    // Scales the size by min(width / r.width, height / r.height); a rectangle that fits stays
    // when shrinkOnly. Position kept.
    static Rect Fit(Rect r, float width, float height, bool shrinkOnly = true) {
        if (shrinkOnly && r.width <= width && r.height <= height) return r;
        const float scale = std::min(width / r.width, height / r.height);
        return {r.x, r.y, r.width * scale, r.height * scale};
    }
    // full: b inside a, where the right-hand test is strict (sharing the right edge does not
    // count) and the other three edges may touch. Not full: the two overlap with positive area.
    static bool Includes(Rect a, Rect b, bool full = true) {
        if (full) return a.XMin() <= b.XMin() && a.XMax() > b.XMax() && a.YMin() <= b.YMin() && a.YMax() >= b.YMax();
        return b.XMax() > a.XMin() && b.XMin() < a.XMax() && b.YMax() > a.YMin() && b.YMin() < a.YMax();
    }
    // True with the overlap in `intersection` when it is at least 0.001 wide and high; otherwise
    // false with the zero rectangle.
    static bool Intersects(Rect a, Rect b, Rect& intersection) {
        intersection = Rect{};
        if (!a.Overlaps(b)) return false;
        const float x = std::max(a.x, b.x);
        const float y = std::max(a.y, b.y);
        const Rect found{x, y, std::min(a.XMax(), b.XMax()) - x, std::min(a.YMax(), b.YMax()) - y};
        if (found.width >= 0.001f && found.height >= 0.001f) {
            intersection = found;
            return true;
        }
        return false;
    }
    static Rect ResetXY(Rect r) { return {0.0f, 0.0f, r.width, r.height}; }
    static Rect ShiftX(Rect r, float x) { return {r.x + x, r.y, r.width, r.height}; }
    static Rect ShiftY(Rect r, float y) { return {r.x, r.y + y, r.width, r.height}; }
    // The left (or bottom) edge moves, the opposite one stays.
    static Rect ShiftXAndResize(Rect r, float x) { return {r.x + x, r.y, r.width - x, r.height}; }
    static Rect ShiftYAndResize(Rect r, float y) { return {r.x, r.y + y, r.width, r.height - y}; }
    static Rect SetX(Rect r, float value) { return {value, r.y, r.width, r.height}; }
    static Rect SetY(Rect r, float value) { return {r.x, value, r.width, r.height}; }
    static Rect SetWidth(Rect r, float value) { return {r.x, r.y, value, r.height}; }
    static Rect SetHeight(Rect r, float value) { return {r.x, r.y, r.width, value}; }
    static Rect SetCenter(Rect r, float x, float y) { return {x - r.width / 2, y - r.height / 2, r.width, r.height}; }
    static Rect SetCenterX(Rect r, float value) { return {value - r.width / 2, r.y, r.width, r.height}; }
    static Rect SetCenterY(Rect r, float value) { return {r.x, value - r.height / 2, r.width, r.height}; }
};

}  // namespace Hoxmire
