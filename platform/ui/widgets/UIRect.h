#pragma once
// Base of the widget toolkit's rectangles (widgets and panels): an alpha that multiplies down
// the hierarchy.
#include "platform/core/Component.h"

namespace Engine {

class UIRoot;
class SceneObject;

// Alpha rule: the alpha of a scene object is the product of the alphas of the enabled UIRects
// it carries; a rect's final alpha is the product of the alphas of its own object and of every
// ancestor object. Objects without rects count as 1. A rect whose final alpha is at most
// VisibleAlpha counts as invisible (not drawn, not touchable).
class UIRect : public Component {
public:
    static constexpr float VisibleAlpha = 0.001f;

    [[nodiscard]] virtual float Alpha() const = 0;
    virtual void SetAlpha(float alpha) = 0;

    [[nodiscard]] float FinalAlpha() const;
    // The nearest UIRoot on this object or above, or nullptr.
    [[nodiscard]] UIRoot* Root() const;

    [[nodiscard]] static float ObjectAlpha(const SceneObject& object);
    [[nodiscard]] static float InheritedAlpha(const SceneObject& object);  // this object and up
};

}  // namespace Engine
