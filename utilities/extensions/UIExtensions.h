#pragma once
// Scroll-view arithmetic over layout rectangles: a scroll view here is its viewport rectangle and
// the content rectangle moving inside it, with a vertical position from 0 (bottom) to 1 (top).
#include "platform/math/Bounds.h"

namespace Engine {
class RectTransform;
class Transform;
}  // namespace Engine

namespace Scorvale::Utilities {

class UIExtensions {
public:
    UIExtensions() = delete;

    // The axis-aligned box, in target's local space, around the rectangle's four world corners;
    // an empty box at the origin for no rectangle. Not re-entrant (one shared corner buffer).
    static Engine::Bounds TransformBoundsTo(const Engine::RectTransform* rect, const Engine::Transform& target);
    // distance / (content size - viewport size) along axis 0 (horizontal) or 1 (vertical), the
    // content measured in the viewport's space (0 when the two are the same size); throws std::out_of_range for another axis.
    static float NormalizeScrollDistance(const Engine::RectTransform& viewport, const Engine::RectTransform& content,
                                         int axis, float distance);
    // The vertical position that brings the target's centre to the viewport's centre: position
    // minus the normalised distance between the two centres, never below 0.
    static float ScrollToCenter(float verticalPosition, const Engine::RectTransform& viewport,
                                const Engine::RectTransform& content, const Engine::RectTransform& target);
};

}  // namespace Scorvale::Utilities
