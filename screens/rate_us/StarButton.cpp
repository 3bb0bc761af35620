/*
 * Turns a tap on the button of the same object into EventClick with the star's index; the star
 * does not select itself, its look changes when SetActivity is called.
 */
#include "screens/rate_us/StarButton.h"

#include "platform/core/SceneObject.h"
#include "platform/motion/Ease.h"
#include "screens/common/UISpriteExtension.h"

namespace Scorvale::Screens {

namespace {
constexpr float STAR_DURATION = 0.25f;
}

void StarButton::Awake() {
    UIElement::Awake();
    _trigger = Engine::Handle<UIButtonTrigger>(GetComponent<UIButtonTrigger>());
    // _index is read at the tap, so an index given by SetIndex after Awake is the one sent.
    if (UIButtonTrigger* trigger = _trigger.Get())
        _click = trigger->EventClick.Subscribe([this] { EventClick.Invoke(_index); });
    if (Engine::UISprite* star = sprStar.Get()) star->GetSceneObject().SetActive(false);
}

void StarButton::OnDestroy() {
    if (UIButtonTrigger* trigger = _trigger.Get()) trigger->EventClick.Unsubscribe(_click);
    _click = 0;
}

void StarButton::SetActivity(bool active) {
    Engine::UISprite* star = sprStar.Get();
    if (star) {
        // Only a change of state animates: with stars 0 to 2 filled, a tap on index 4 pops in 3
        // and 4 and leaves the rest still.
        if (active && !_isSelected) {
            star->GetSceneObject().SetActive(true);
            _tweenAlpha.Kill();
            _tweenScale.Kill();
            _tweenAlpha = UISpriteExtension::DoAlpha(*star, 0, 1, STAR_DURATION).SetEase(Engine::Ease::OutBack);
            _tweenScale = UISpriteExtension::DoScale(*star, {0, 0, 0}, {1, 1, 1}, STAR_DURATION).SetEase(Engine::Ease::OutBack);
        } else if (!active && _isSelected) {
            _tweenAlpha.Kill();
            _tweenScale.Kill();
            const Engine::Handle<Engine::UISprite> handle(star);
            _tweenAlpha = UISpriteExtension::DoAlpha(*star, 1, 0, STAR_DURATION).SetEase(Engine::Ease::OutBack);
            _tweenScale = UISpriteExtension::DoScale(*star, {1, 1, 1}, {0, 0, 0}, STAR_DURATION)
                              .SetEase(Engine::Ease::OutBack)
                              .OnComplete([handle] {
                                  // Switched off only after the shrink has ended, or the animation
                                  // would not be seen.
                                  if (handle) handle->GetSceneObject().SetActive(false);
                              });
        }
    }
    // Set even without a sprite, so the count of selected stars does not depend on it.
    _isSelected = active;
}

}  // namespace Scorvale::Screens
