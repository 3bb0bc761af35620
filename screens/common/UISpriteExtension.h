#pragma once
// The widget tweens (UIWidgetExtension) for toolkit sprites: alpha through the sprite's widget
// alpha, position and scale through its transform, with the same from-to rule.
#include "platform/motion/Tween.h"
#include "platform/math/Vector3.h"

namespace Engine {
class UISprite;
}

namespace Scorvale::Screens {

class UISpriteExtension {
public:
    UISpriteExtension() = delete;

    static Engine::Tween& DoAlpha(Engine::UISprite& sprite, float alpha, float duration);
    static Engine::Tween& DoAlpha(Engine::UISprite& sprite, float fromAlpha, float toAlpha, float duration);
    static Engine::Tween& DoPosition(Engine::UISprite& sprite, Engine::Vector3 position, float duration);
    static Engine::Tween& DoPosition(Engine::UISprite& sprite, Engine::Vector3 from, Engine::Vector3 to, float duration);
    static Engine::Tween& DoScale(Engine::UISprite& sprite, Engine::Vector3 scale, float duration);
    static Engine::Tween& DoScale(Engine::UISprite& sprite, Engine::Vector3 from, Engine::Vector3 to, float duration);
};

}  // namespace Scorvale::Screens
