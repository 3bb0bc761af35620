/*
 * Combines the settings of nested groups by walking from an object up to the root. Nothing is
 * cached, so a changed group or a moved branch counts from the next query.
 */
#include "platform/ui/canvas/CanvasGroup.h"

#include "platform/math/Mathf.h"
#include "platform/core/SceneObject.h"

namespace Engine {

namespace {
// Several groups on one object each count, and disabled ones are skipped. With no group found, the
// callers keep their starting values: alpha 1 and true.
template <class F>
void ForGroups(const SceneObject& object, F&& f) {
    for (const Transform* t = &object.GetTransform(); t; t = t->Parent())
        for (const CanvasGroup* g : t->GetSceneObject().GetComponents<CanvasGroup>())
            if (g->Enabled()) f(*g);
}
}  // namespace

void CanvasGroup::SetAlpha(float alpha) { _alpha = Mathf::Clamp01(alpha); }

float CanvasGroup::GroupAlpha(const SceneObject& object) {
    float a = 1;
    // Groups of 0.5 and 0.4 on the way up give 0.2.
    ForGroups(object, [&](const CanvasGroup& g) { a *= g._alpha; });
    return a;
}

bool CanvasGroup::GroupsInteractable(const SceneObject& object) {
    bool on = true;
    ForGroups(object, [&](const CanvasGroup& g) { on = on && g._interactable; });
    return on;
}

bool CanvasGroup::GroupsBlockRaycasts(const SceneObject& object) {
    bool on = true;
    ForGroups(object, [&](const CanvasGroup& g) { on = on && g._blocksRaycasts; });
    return on;
}

void CanvasGroup::DescribeFields(FieldTable<CanvasGroup>& t) {
    t.Property("alpha", &CanvasGroup::Alpha, &CanvasGroup::SetAlpha)
        .Field("interactable", &CanvasGroup::_interactable)
        .Field("blocksRaycasts", &CanvasGroup::_blocksRaycasts);
}

}  // namespace Engine
