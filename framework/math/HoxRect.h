/*
 * Stores a rectangle as a corner and a size, and derives its four edges from them. The constructor
 * and each setter end in UpdateBounds, and the edge getters and IsInside read only the derived
 * values. A new way to change the corner or size must therefore call UpdateBounds too.
 */
#pragma once
// An axis-aligned rectangle whose edges are kept in step with every change (y points up):
// Left = x, Bottom = y, Right = x + width, Top = y + height.
#include "platform/math/Vector2.h"

namespace Hoxmire {

class HoxRect {
public:
    // Explicit, so a lone float does not silently become a rectangle. With no arguments it is a
    // single point at the origin, and IsInside(0, 0) is still true.
    explicit HoxRect(float x = 0.0f, float y = 0.0f, float width = 0.0f, float height = 0.0f)
        : _x(x), _y(y), _width(width), _height(height) {
        UpdateBounds();
    }

    [[nodiscard]] float X() const { return _x; }
    [[nodiscard]] float Y() const { return _y; }
    [[nodiscard]] float Width() const { return _width; }
    [[nodiscard]] float Height() const { return _height; }
    void SetX(float value) { _x = value; UpdateBounds(); }
    void SetY(float value) { _y = value; UpdateBounds(); }
    // The left edge stays and the right one moves, whereas SetX moves both and keeps the width.
    void SetWidth(float value) { _width = value; UpdateBounds(); }
    void SetHeight(float value) { _height = value; UpdateBounds(); }

    [[nodiscard]] float Left() const { return _left; }
    [[nodiscard]] float Top() const { return _top; }
    [[nodiscard]] float Right() const { return _right; }
    [[nodiscard]] float Bottom() const { return _bottom; }

    // For x 2, y 3, width 4 and height 5 the edges are left 2, bottom 3, right 6 and top 8. A
    // negative size is not reordered: right falls below left, and IsInside is then false for every
    // point.
    void UpdateBounds() {
        _left = _x;
        _bottom = _y;
        _right = _x + _width;
        _top = _y + _height;
    }

    // Edges included.
    [[nodiscard]] bool IsInside(float x, float y) const { return _left <= x && x <= _right && _bottom <= y && y <= _top; }
    [[nodiscard]] bool IsInside(Engine::Vector2 point) const { return IsInside(point.x, point.y); }

private:
    float _x;
    float _y;
    float _width;
    float _height;
    float _left = 0.0f;
    float _top = 0.0f;
    float _right = 0.0f;
    float _bottom = 0.0f;
};

}  // namespace Hoxmire
