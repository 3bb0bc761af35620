/*
 * Measures rectangles by carrying their corners through world space into one common local space,
 * where boxes can be compared. Scroll distances are then turned into fractions of the hidden part
 * of the content, and centring builds on both steps. All measuring goes through one file-level
 * corner buffer that each call overwrites.
 */
#include "utilities/extensions/UIExtensions.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "platform/core/Transform.h"
#include "platform/ui/canvas/RectTransform.h"

namespace Scorvale::Utilities {

namespace {
std::array<Engine::Vector3, 4> s_corners;
}

Engine::Bounds UIExtensions::TransformBoundsTo(const Engine::RectTransform* rect, const Engine::Transform& target) {
    if (!rect) return {};
    const Engine::Rect r = rect->GetRect();
    const Engine::Transform& own = rect->GetTransform();
    s_corners = {own.TransformPoint({r.XMin(), r.YMin(), 0}), own.TransformPoint({r.XMin(), r.YMax(), 0}),
                 own.TransformPoint({r.XMax(), r.YMax(), 0}), own.TransformPoint({r.XMax(), r.YMin(), 0})};
    // The box starts as a single point at the first corner, since starting from a zero box would
    // always pull the viewport's origin into the result.
    Engine::Bounds box{target.InverseTransformPoint(s_corners[0]), target.InverseTransformPoint(s_corners[0])};
    for (const Engine::Vector3& corner : s_corners) {
        const Engine::Vector3 p = target.InverseTransformPoint(corner);
        box.min = {std::min(box.min.x, p.x), std::min(box.min.y, p.y), std::min(box.min.z, p.z)};
        box.max = {std::max(box.max.x, p.x), std::max(box.max.y, p.y), std::max(box.max.z, p.z)};
    }
    return box;
}

float UIExtensions::NormalizeScrollDistance(const Engine::RectTransform& viewport, const Engine::RectTransform& content,
                                            int axis, float distance) {
    if (axis != 0 && axis != 1) throw std::out_of_range("axis must be 0 (horizontal) or 1 (vertical)");
    const Engine::Vector3 contentSize = TransformBoundsTo(&content, viewport.GetTransform()).Size();
    const Engine::Vector2 viewportSize = viewport.Size();
    const float range = axis == 0 ? contentSize.x - viewportSize.x : contentSize.y - viewportSize.y;
    // Content that fits its viewport has nothing to scroll; a fraction of zero would be NaN.
    return range == 0.0f ? 0.0f : distance / range;
}

// An item above the centre gives a negative shift, which raises the position. With content 1000
// high, a viewport 400 high and an item 150 above the centre, the shift is -150 / 600 = -0.25, so
// position 0.5 becomes 0.75.
float UIExtensions::ScrollToCenter(float verticalPosition, const Engine::RectTransform& viewport,
                                   const Engine::RectTransform& content, const Engine::RectTransform& target) {
    const Engine::Bounds view = TransformBoundsTo(&viewport, viewport.GetTransform());
    const Engine::Bounds item = TransformBoundsTo(&target, viewport.GetTransform());
    const float shift = NormalizeScrollDistance(viewport, content, 1, view.Center().y - item.Center().y);
    return std::max(0.0f, verticalPosition - shift);
}

}  // namespace Scorvale::Utilities
