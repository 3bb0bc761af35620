/*
 * A control's own flag, its active state and its canvas groups must all agree.
 */
#include "platform/UISelectable.h"

#include "platform/CanvasGroup.h"
#include "platform/SceneObject.h"

namespace Engine {

bool UISelectable::IsInteractable() const {
    return _interactable && IsActiveAndEnabled() && CanvasGroup::GroupsInteractable(GetSceneObject());
}

}  // namespace Engine
