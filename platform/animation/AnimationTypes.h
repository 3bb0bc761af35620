#pragma once
// Content registration of the clip player and its clips.
namespace Engine {

// Registers ClipPlayer (component) and AnimationClip (asset) under those names.
void RegisterAnimationTypes();

}  // namespace Engine
