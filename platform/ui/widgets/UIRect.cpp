#include "platform/ui/widgets/UIRect.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/widgets/UIRoot.h"

namespace Engine {

float UIRect::ObjectAlpha(const SceneObject& object) {
    float alpha = 1;
    for (UIRect* r : object.GetComponents<UIRect>())
        if (r->Enabled()) alpha *= r->Alpha();
    return alpha;
}

float UIRect::InheritedAlpha(const SceneObject& object) {
    float alpha = 1;
    for (const Transform* t = &object.GetTransform(); t; t = t->Parent()) alpha *= ObjectAlpha(t->GetSceneObject());
    return alpha;
}

float UIRect::FinalAlpha() const { return InheritedAlpha(GetSceneObject()); }

UIRoot* UIRect::Root() const { return GetComponentInParent<UIRoot>(); }

}  // namespace Engine
