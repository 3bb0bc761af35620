#pragma once
// The widget tweens (UIWidgetExtension) for UIButtonTrigger: alpha through the button's Alpha
// (which first fills the button's cache), position and scale through its transform, with the
// same from-to rule. The button is the tweens' target.
#include "platform/motion/Tween.h"
#include "platform/math/Vector3.h"

namespace Scorvale::Screens {

class UIButtonTrigger;

class UIButtonTriggerExtension {
public:
    UIButtonTriggerExtension() = delete;

    static Engine::Tween& DoAlpha(UIButtonTrigger& button, float alpha, float duration);
    static Engine::Tween& DoAlpha(UIButtonTrigger& button, float fromAlpha, float toAlpha, float duration);
    static Engine::Tween& DoPosition(UIButtonTrigger& button, Engine::Vector3 position, float duration);
    static Engine::Tween& DoPosition(UIButtonTrigger& button, Engine::Vector3 from, Engine::Vector3 to, float duration);
    static Engine::Tween& DoScale(UIButtonTrigger& button, Engine::Vector3 scale, float duration);
    static Engine::Tween& DoScale(UIButtonTrigger& button, Engine::Vector3 from, Engine::Vector3 to, float duration);
};

}  // namespace Scorvale::Screens
