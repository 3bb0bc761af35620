#pragma once

// Axis-aligned rectangle from a corner (x, y) with a width and height, y pointing up. Edges:
// XMin = x, XMax = x + width, YMin = y, YMax = y + height. Trivially copyable aggregate.

#include "platform/math/Vector2.h"

namespace Engine {

struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    static constexpr Rect MinMaxRect(float xMin, float yMin, float xMax, float yMax)
    {
        return {xMin, yMin, xMax - xMin, yMax - yMin};
    }

    constexpr float XMin() const { return x; }
    constexpr float XMax() const { return x + width; }
    constexpr float YMin() const { return y; }
    constexpr float YMax() const { return y + height; }
    constexpr Vector2 Position() const { return {x, y}; }
    constexpr Vector2 Center() const { return {x + width / 2.0f, y + height / 2.0f}; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr Vector2 Min() const { return {XMin(), YMin()}; }
    constexpr Vector2 Max() const { return {XMax(), YMax()}; }

    // Moving one edge keeps the opposite edge where it is.
    constexpr void SetXMin(float value) { const float xMax = XMax(); x = value; width = xMax - x; }
    constexpr void SetXMax(float value) { width = value - x; }
    constexpr void SetYMin(float value) { const float yMax = YMax(); y = value; height = yMax - y; }
    constexpr void SetYMax(float value) { height = value - y; }
    constexpr void SetPosition(Vector2 value) { x = value.x; y = value.y; }
    // Moves the rectangle, keeping its size.
    constexpr void SetCenter(Vector2 value) { x = value.x - width / 2.0f; y = value.y - height / 2.0f; }
    constexpr void SetSize(Vector2 value) { width = value.x; height = value.y; }

    // Half-open: the min edges are inside, the max edges are not.
    constexpr bool Contains(Vector2 point) const
    {
        return point.x >= XMin() && point.x < XMax() && point.y >= YMin() && point.y < YMax();
    }
    // True when the interiors intersect (touching edges do not count).
    constexpr bool Overlaps(Rect other) const
    {
        return other.XMax() > XMin() && other.XMin() < XMax() && other.YMax() > YMin() && other.YMin() < YMax();
    }
};

constexpr bool operator==(Rect a, Rect b)
{
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}
constexpr bool operator!=(Rect a, Rect b) { return !(a == b); }

} // namespace Engine
