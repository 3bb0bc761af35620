/*
 * Hooks the popup's two buttons up to its events when it is shown and lets go of them as soon as
 * hiding starts.
 */
#include "screens/game_over/GameOverView.h"

#include "platform/text/TextFormat.h"

namespace Scorvale::Screens {

GameOverView& GameOverView::Show() {
    if (_handlers.Begin()) {
        _handlers.Add(btnRestart.Get(), [this] { RaiseIfHeard(EventRestart); });
        _handlers.Add(btnSkip.Get(), [this] { RaiseIfHeard(EventSkip); });
    }
    // Only Restart is reset here; fading Skip is left to ShowSkipButton.
    ResetButton(btnRestart.Get(), _tweenRestartAlpha);
    PlayShow();
    return *this;
}

GameOverView& GameOverView::Hide() {
    _handlers.RemoveAll();
    PlayHide();
    return *this;
}

void GameOverView::SetLevelValue(std::int32_t level) {
    _levelValue = level;
    if (lblLevel) lblLevel->SetText(Engine::Format("level {0}", level));
}

}  // namespace Scorvale::Screens
