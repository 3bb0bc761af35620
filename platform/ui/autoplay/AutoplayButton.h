#pragma once
// Test facility for self-playing runs (scorvale --autoplay): marks the button a player presses to
// move on from a screen (its default button). The autoplay driver presses a marked button the way
// a finger does, with a pointer press and release at its centre queued through Engine::Input, so
// the same hit tests as in the window decide what the press reaches: a button that is hidden,
// faded out, switched off or covered by something else is not pressed.
//
// Mark a button in content ({"type": "AutoplayButton", "fields": {"priority": 1}} among the
// button object's components) or in code (AutoplayButton::Mark(buttonObject)). The marked object
// is the one that carries the hit area: a UIGraphic (engine UI) or a UITouchArea (widget toolkit).
#include <optional>
#include <vector>

#include "platform/content/FieldTable.h"
#include "platform/core/Component.h"
#include "platform/math/Vector2.h"

namespace Engine {

class SceneObject;

class AutoplayButton : public Component {
public:
    // When several marked buttons can be pressed at once, the highest priority goes first (a
    // popup's button over the screen below it); ties go to the one marked last.
    int priority = 0;
    // Unscaled seconds the button must stay pressable before it is pressed, so that a screen's
    // show animation ends first.
    float delay = 0.5f;

    // Adds the marker to the object (or returns the one it has) and sets its priority.
    static AutoplayButton& Mark(SceneObject& button, int priority = 0);

    // The centre of the button in screen pixels (origin bottom-left, y up) when a press there
    // reaches this object or one below it now; nullopt otherwise.
    [[nodiscard]] std::optional<Vector2> PressPoint() const;

    // The marked buttons that are active and enabled, in the order the driver tries them.
    static std::vector<AutoplayButton*> Candidates();

    static void DescribeFields(FieldTable<AutoplayButton>& t) {
        t.Field("priority", &AutoplayButton::priority).Field("delay", &AutoplayButton::delay);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::uint64_t _markOrder = 0;
};

}  // namespace Engine
