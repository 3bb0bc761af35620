/*
 * Moves and fades a HUD bar through two tween handles that the caller owns. A bar has to pass the
 * same pair to In and Out, because killing those handles is what stops the opposite slide.
 */
#include "screens/in_game/BarSlide.h"

#include "platform/core/Handle.h"
#include "platform/motion/Tween.h"
#include "platform/ui/widgets/UIWidget.h"
#include "screens/common/UIElement.h"
#include "screens/common/UIWidgetExtension.h"

namespace Scorvale::Screens {

void BarSlide::In(UIElement& bar, Engine::UIWidget* container, Engine::TweenHandle& position,
                  Engine::TweenHandle& alpha) {
    bar.SetActive(true);
    Engine::UIWidget* moved = container ? container : bar.Widget();
    if (!moved) return;
    position.Kill();
    // The start is given here, so each entrance begins at the offset; Out gives none and leaves
    // from wherever the bar is.
    position = UIWidgetExtension::DoPosition(*moved, {0, OFFSET, 0}, {0, 0, 0}, DURATION).SetEase(Engine::Ease::OutSine);
    alpha.Kill();
    alpha = UIWidgetExtension::DoAlpha(*moved, 0, 1, DURATION).SetEase(Engine::Ease::OutSine);
}

void BarSlide::Out(UIElement& bar, Engine::UIWidget* container, Engine::TweenHandle& position,
                   Engine::TweenHandle& alpha) {
    Engine::UIWidget* moved = container ? container : bar.Widget();
    // With nothing to move there is no fade to wait for, so the bar goes off at once.
    if (!moved) {
        bar.SetActive(false);
        return;
    }
    position.Kill();
    position = UIWidgetExtension::DoPosition(*moved, {0, OFFSET, 0}, DURATION).SetEase(Engine::Ease::InSine);
    alpha.Kill();
    Engine::Handle<UIElement> handle(&bar);
    alpha = UIWidgetExtension::DoAlpha(*moved, 0, DURATION).SetEase(Engine::Ease::InSine).OnComplete([handle] {
        if (handle) handle->SetActive(false);
    });
}

}  // namespace Scorvale::Screens
