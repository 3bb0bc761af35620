/*
 * Hands each sprite, as its widget base, to the matching UIWidgetExtension overload and returns
 * that same tween by reference, so a delay or ease chained by the caller acts on the tween made
 * there.
 */
#include "screens/common/UISpriteExtension.h"

#include "platform/ui/widgets/UISprite.h"
#include "screens/common/UIWidgetExtension.h"

namespace Scorvale::Screens {

Engine::Tween& UISpriteExtension::DoAlpha(Engine::UISprite& sprite, float alpha, float duration) {
    return UIWidgetExtension::DoAlpha(sprite, alpha, duration);
}
Engine::Tween& UISpriteExtension::DoAlpha(Engine::UISprite& sprite, float fromAlpha, float toAlpha, float duration) {
    return UIWidgetExtension::DoAlpha(sprite, fromAlpha, toAlpha, duration);
}
Engine::Tween& UISpriteExtension::DoPosition(Engine::UISprite& sprite, Engine::Vector3 position, float duration) {
    return UIWidgetExtension::DoPosition(sprite, position, duration);
}
// Both vectors are local positions, and the sprite already stands at `from` when this returns,
// because the widget form writes it before building the tween.
Engine::Tween& UISpriteExtension::DoPosition(Engine::UISprite& sprite, Engine::Vector3 from, Engine::Vector3 to,
                                         float duration) {
    return UIWidgetExtension::DoPosition(sprite, from, to, duration);
}
Engine::Tween& UISpriteExtension::DoScale(Engine::UISprite& sprite, Engine::Vector3 scale, float duration) {
    return UIWidgetExtension::DoScale(sprite, scale, duration);
}
Engine::Tween& UISpriteExtension::DoScale(Engine::UISprite& sprite, Engine::Vector3 from, Engine::Vector3 to,
                                      float duration) {
    return UIWidgetExtension::DoScale(sprite, from, to, duration);
}

}  // namespace Scorvale::Screens
