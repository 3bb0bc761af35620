#pragma once
// The widget tweens (UIWidgetExtension) for toolkit labels: alpha through the label's widget
// alpha, position and scale through its transform, with the same from-to rule.
#include "platform/motion/Tween.h"
#include "platform/math/Vector3.h"

namespace Engine {
class UILabel;
}

namespace Scorvale::Screens {

class UILabelExtension {
public:
    UILabelExtension() = delete;

    static Engine::Tween& DoAlpha(Engine::UILabel& label, float alpha, float duration);
    static Engine::Tween& DoAlpha(Engine::UILabel& label, float fromAlpha, float toAlpha, float duration);
    static Engine::Tween& DoPosition(Engine::UILabel& label, Engine::Vector3 position, float duration);
    static Engine::Tween& DoPosition(Engine::UILabel& label, Engine::Vector3 from, Engine::Vector3 to, float duration);
    static Engine::Tween& DoScale(Engine::UILabel& label, Engine::Vector3 scale, float duration);
    static Engine::Tween& DoScale(Engine::UILabel& label, Engine::Vector3 from, Engine::Vector3 to, float duration);
};

}  // namespace Scorvale::Screens
