#pragma once
// Tweens of a toolkit widget's alpha, local position and local scale, each in a "to" form and a
// "from-to" form. The from-to forms write the start value at the call, before any delay the
// caller adds, so a delayed fade-in is invisible while it waits. The tween reads its start value
// when it starts and sets no ease, delay, loop or update mode: the caller does. Position and
// scale are the widget's own transform in local space, the three axes as one value.
//
// Every tween has the widget (its object) as target: it is killed without a word when the
// object is destroyed.
#include "platform/motion/Tween.h"
#include "platform/math/Vector3.h"

namespace Engine {
class UIWidget;
}

namespace Scorvale::Screens {

class UIWidgetExtension {
public:
    UIWidgetExtension() = delete;

    static Engine::Tween& DoAlpha(Engine::UIWidget& widget, float alpha, float duration);
    static Engine::Tween& DoAlpha(Engine::UIWidget& widget, float fromAlpha, float toAlpha, float duration);
    static Engine::Tween& DoPosition(Engine::UIWidget& widget, Engine::Vector3 position, float duration);
    static Engine::Tween& DoPosition(Engine::UIWidget& widget, Engine::Vector3 from, Engine::Vector3 to, float duration);
    static Engine::Tween& DoScale(Engine::UIWidget& widget, Engine::Vector3 scale, float duration);
    static Engine::Tween& DoScale(Engine::UIWidget& widget, Engine::Vector3 from, Engine::Vector3 to, float duration);
};

}  // namespace Scorvale::Screens
