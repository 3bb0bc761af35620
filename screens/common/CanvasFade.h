#pragma once
// The fade of an engine-UI view's canvas group, shared by the three engine-UI screens.
#include <functional>

#include "platform/core/Handle.h"
#include "platform/motion/Ease.h"
#include "platform/motion/TweenHandle.h"
#include "platform/ui/canvas/CanvasGroup.h"

namespace Scorvale::Screens {

// Fades the group to `alpha` over `duration` (scaled time), replacing the fade in `tween`;
// `done` runs when it completes.
Engine::TweenHandle FadeGroup(Engine::CanvasGroup& group, float alpha, float duration, Engine::Ease ease,
                              std::function<void()> done = nullptr);

}  // namespace Scorvale::Screens
