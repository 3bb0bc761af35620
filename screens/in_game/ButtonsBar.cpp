/*
 * Passes the button's clicks on as the bar's own event, listening only between Show and Hide.
 */
#include "screens/in_game/ButtonsBar.h"

#include "screens/in_game/BarSlide.h"

namespace Scorvale::Screens {

void ButtonsBar::Show() {
    // The flag keeps a repeated Show from subscribing twice, which would raise EventSettings twice
    // per click.
    if (!_isHasHandlers && btnSetings) {
        _isHasHandlers = true;
        _click = btnSetings->EventClick.Subscribe([this] { EventSettings.Invoke(); });
    }
    BarSlide::In(*this, container.Get(), _tweenPosition, _tweenAlpha);
}

void ButtonsBar::Hide() {
    Unsubscribe();
    BarSlide::Out(*this, container.Get(), _tweenPosition, _tweenAlpha);
}

void ButtonsBar::Unsubscribe() {
    if (!_isHasHandlers) return;
    _isHasHandlers = false;
    if (btnSetings) btnSetings->EventClick.Unsubscribe(_click);
    _click = 0;
}

// The subscribed lambda captures this, so it must not outlive the bar.
void ButtonsBar::OnDestroy() { Unsubscribe(); }

}  // namespace Scorvale::Screens
