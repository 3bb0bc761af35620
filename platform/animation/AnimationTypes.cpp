/*
 * Makes one static TypeRegistry call for a component type and one for an asset type, and keeps no
 * state here.
 */
#include "platform/animation/AnimationTypes.h"

#include "platform/animation/AnimationClip.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/content/FieldTable.h"
#include "platform/content/TypeRegistry.h"

namespace Engine {

void RegisterAnimationTypes() {
    TypeRegistry::RegisterComponent<ClipPlayer>("ClipPlayer");
    TypeRegistry::RegisterAsset<AnimationClip>("AnimationClip");
}

}  // namespace Engine
