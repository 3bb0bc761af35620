#pragma once
// Rectangle geometry the two UI systems share. Both lay out in a "layer space" whose origin is
// the screen centre, y up, in layer units; `pixelsPerUnit` converts to screen pixels.
#include "platform/math/Matrix4x4.h"
#include "platform/math/Rect.h"
#include "platform/ui/UIDrawItem.h"
#include "platform/math/Vector2.h"

namespace Engine::UIGeometry {

// Axis-aligned bounds of a local rectangle's four corners after `m`.
Rect Bounds(const Matrix4x4& m, Rect local);
// Places a draw item: the local rectangle through `toLayer` (scale and z rotation honoured),
// then to screen pixels. Returns the pixels one local unit spans vertically.
float Place(UIDrawItem& item, const Matrix4x4& toLayer, Rect local, float pixelsPerUnit);
// Whether a layer-space point lies on the local rectangle (edges included).
bool Contains(const Matrix4x4& toLayer, Rect local, Vector2 layerPoint);
// Layer units to screen pixels and back, for the current Engine::Screen.
Vector2 LayerToScreen(Vector2 layer, float pixelsPerUnit);
Vector2 ScreenToLayer(Vector2 screen, float pixelsPerUnit);
Rect LayerToScreen(Rect layer, float pixelsPerUnit);
// The overlap of two rectangles (zero size when they do not overlap).
Rect Intersect(Rect a, Rect b);

}  // namespace Engine::UIGeometry
