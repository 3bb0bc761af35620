/*
 * Keeps a list of the enabled markers and works out, for each, whether a press at its centre would
 * reach it now. Markers enter and leave the list through OnEnable and OnDisable; Candidates hands
 * out a sorted copy, and PressPoint repeats the hit test of whichever UI system the button belongs
 * to. It only answers with a screen point and presses nothing itself.
 */
#include "platform/ui/autoplay/AutoplayButton.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/UIGraphic.h"
#include "platform/ui/canvas/UISelectable.h"
#include "platform/ui/widgets/UIRoot.h"
#include "platform/ui/widgets/UITouchArea.h"

namespace Engine {

namespace {

// Enabled markers, in enable order. Raw pointers: a marker leaves the list when disabled, and a
// destroyed component is disabled first.
std::vector<AutoplayButton*>& EnabledMarkers() {
    static std::vector<AutoplayButton*> list;
    return list;
}
std::uint64_t g_nextMark = 0;

// Walks up the parents from the hit object, so a press that lands on a label inside the button
// counts as the button's own.
bool IsSelfOrBelow(const SceneObject& hit, const SceneObject& button) {
    for (const Transform* t = &hit.GetTransform(); t; t = t->Parent())
        if (&t->GetSceneObject() == &button) return true;
    return false;
}

Vector2 Centre(Rect r) { return {r.x + r.width * 0.5f, r.y + r.height * 0.5f}; }

}  // namespace

// Marking an object again changes only its priority; its place among equals is set in OnEnable.
AutoplayButton& AutoplayButton::Mark(SceneObject& button, int priority) {
    AutoplayButton* marker = button.GetComponent<AutoplayButton>();
    if (!marker) marker = button.AddComponent<AutoplayButton>();
    marker->priority = priority;
    return *marker;
}

std::optional<Vector2> AutoplayButton::PressPoint() const {
    if (!IsActiveAndEnabled()) return std::nullopt;
    const SceneObject& self = GetSceneObject();
    // A button that does not take presses now (an offer the wallet cannot pay) is not pressed.
    if (const auto* selectable = self.GetComponent<UISelectable>(); selectable && !selectable->IsInteractable())
        return std::nullopt;
    // An object that has both a graphic and a touch area is judged by the graphic alone, since
    // this branch returns in every case.
    if (const auto* graphic = self.GetComponent<UIGraphic>()) {
        const Canvas* canvas = graphic->GetCanvas();
        if (!canvas) return std::nullopt;
        const Vector2 local = Centre(graphic->LocalRect());
        const Vector3 inCanvas = canvas->LocalToCanvas(GetTransform()).MultiplyPoint(Vector3{local.x, local.y, 0});
        const Vector2 screen = canvas->CanvasToScreen({inCanvas.x, inCanvas.y});
        // Highest sorting order first, as the input system hits them.
        const std::vector<Canvas*> canvases = Canvas::All();
        // The first canvas that reports a hit settles it: if the hit is not on this button,
        // something covers it and no lower canvas is tried.
        for (auto it = canvases.rbegin(); it != canvases.rend(); ++it)
            if (const UIGraphic* hit = (*it)->Raycast(screen))
                return IsSelfOrBelow(hit->GetSceneObject(), self) ? std::optional(screen) : std::nullopt;
        return std::nullopt;
    }
    if (const auto* area = self.GetComponent<UITouchArea>()) {
        for (const UIRoot* root : UIRoot::All()) {
            // Finds the root this button hangs under, needed to convert its centre to screen
            // pixels. The pick below still asks all roots with a camera, because another one may
            // take the press.
            if (!IsSelfOrBelow(self, root->GetSceneObject())) continue;
            const Vector2 local = Centre(area->LocalArea());
            const Vector3 inUI = root->LocalToUI(GetTransform()).MultiplyPoint(Vector3{local.x, local.y, 0});
            const Vector2 screen = root->UIToScreen({inUI.x, inUI.y});
            // The first root that picks anything takes the press, as in the input system.
            for (const UIRoot* r : UIRoot::All())
                if (r->EventCamera())
                    if (const UITouchArea* hit = r->Pick(screen))
                        return IsSelfOrBelow(hit->GetSceneObject(), self) ? std::optional(screen) : std::nullopt;
            return std::nullopt;
        }
    }
    return std::nullopt;
}

// Sorts a copy, so the list itself stays in enable order. Priorities 0, 1, 0 enabled in that order
// come out as second, third, first.
std::vector<AutoplayButton*> AutoplayButton::Candidates() {
    std::vector<AutoplayButton*> list = EnabledMarkers();
    std::stable_sort(list.begin(), list.end(), [](const AutoplayButton* a, const AutoplayButton* b) {
        if (a->priority != b->priority) return a->priority > b->priority;
        return a->_markOrder > b->_markOrder;
    });
    return list;
}

void AutoplayButton::OnEnable() {
    // Every enabling takes a fresh number, so a button that was hidden and shown again moves ahead
    // of others with the same priority.
    _markOrder = ++g_nextMark;
    EnabledMarkers().push_back(this);
}

void AutoplayButton::OnDisable() {
    auto& list = EnabledMarkers();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

}  // namespace Engine
