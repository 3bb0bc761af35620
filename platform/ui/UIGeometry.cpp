/*
 * Converts rectangles and points between a component's local space, the layer space centred on the
 * screen, and screen pixels. Drawing goes from local through the layer to the screen, while hit
 * tests go back from a layer point to local space. The conversions read the current screen size on
 * each call, so results should not be kept across a resize.
 */
#include "platform/ui/UIGeometry.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Input.h"

namespace Engine::UIGeometry {

Rect Bounds(const Matrix4x4& m, Rect local) {
    const Vector3 corners[4] = {
        m.MultiplyPoint3x4({local.XMin(), local.YMin(), 0}), m.MultiplyPoint3x4({local.XMax(), local.YMin(), 0}),
        m.MultiplyPoint3x4({local.XMax(), local.YMax(), 0}), m.MultiplyPoint3x4({local.XMin(), local.YMax(), 0})};
    float xMin = corners[0].x, xMax = xMin, yMin = corners[0].y, yMax = yMin;
    for (const Vector3& c : corners) {
        xMin = std::min(xMin, c.x);
        xMax = std::max(xMax, c.x);
        yMin = std::min(yMin, c.y);
        yMax = std::max(yMax, c.y);
    }
    return Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

// The lengths of the transformed unit axes give the scale, and the x axis alone gives the angle.
// With a scale of 2 and 1.5 pixels a unit, a 100 x 40 rectangle becomes 300 x 120 and the result
// is 3. The rectangle is built around its centre because the item is rotated about it.
float Place(UIDrawItem& item, const Matrix4x4& toLayer, Rect local, float pixelsPerUnit) {
    const Vector3 centre = toLayer.MultiplyPoint3x4({local.Center().x, local.Center().y, 0});
    const Vector3 xAxis = toLayer.MultiplyVector({1, 0, 0});
    const Vector3 yAxis = toLayer.MultiplyVector({0, 1, 0});
    const float sx = std::sqrt(xAxis.x * xAxis.x + xAxis.y * xAxis.y);
    const float sy = std::sqrt(yAxis.x * yAxis.x + yAxis.y * yAxis.y);
    item.rotation = sx > 0 ? std::atan2(xAxis.y, xAxis.x) * 57.29578f : 0.0f;
    const Vector2 c = LayerToScreen(Vector2{centre.x, centre.y}, pixelsPerUnit);
    const float w = local.width * sx * pixelsPerUnit, h = local.height * sy * pixelsPerUnit;
    item.rect = {c.x - w / 2, c.y - h / 2, w, h};
    return sy * pixelsPerUnit;
}

// Taking the point back to local space allows a plain range check even when the rectangle is
// rotated.
bool Contains(const Matrix4x4& toLayer, Rect local, Vector2 layerPoint) {
    const Matrix4x4 inverse = toLayer.Inverse();
    const Vector3 p = inverse.MultiplyPoint3x4({layerPoint.x, layerPoint.y, 0});
    return p.x >= local.XMin() && p.x <= local.XMax() && p.y >= local.YMin() && p.y <= local.YMax();
}

Vector2 LayerToScreen(Vector2 layer, float pixelsPerUnit) {
    return {layer.x * pixelsPerUnit + static_cast<float>(Screen::Width()) / 2,
            layer.y * pixelsPerUnit + static_cast<float>(Screen::Height()) / 2};
}

Vector2 ScreenToLayer(Vector2 screen, float pixelsPerUnit) {
    return {(screen.x - static_cast<float>(Screen::Width()) / 2) / pixelsPerUnit,
            (screen.y - static_cast<float>(Screen::Height()) / 2) / pixelsPerUnit};
}

// Only the position gets the half-screen offset; the size is just scaled.
Rect LayerToScreen(Rect layer, float pixelsPerUnit) {
    const Vector2 min = LayerToScreen(layer.Min(), pixelsPerUnit);
    return {min.x, min.y, layer.width * pixelsPerUnit, layer.height * pixelsPerUnit};
}

// The far edge never falls below the near one: spans 0..10 and 20..30 give 20..20, a width of zero
// rather than a negative one.
Rect Intersect(Rect a, Rect b) {
    const float xMin = std::max(a.XMin(), b.XMin()), yMin = std::max(a.YMin(), b.YMin());
    const float xMax = std::max(xMin, std::min(a.XMax(), b.XMax()));
    const float yMax = std::max(yMin, std::min(a.YMax(), b.YMax()));
    return Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

}  // namespace Engine::UIGeometry
