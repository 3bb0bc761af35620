/*
 * Decides whether a control may react, checking its own state before walking the groups above it.
 */
#include "platform/ui/canvas/UISelectable.h"

#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/core/SceneObject.h"

namespace Engine {

bool UISelectable::IsInteractable() const {
    return _interactable && IsActiveAndEnabled() && CanvasGroup::GroupsInteractable(GetSceneObject());
}

}  // namespace Engine
