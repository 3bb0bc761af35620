/*
 * Builds the battle-complete view under the game's canvas when added to the engine, keeps it
 * hidden until Show, and turns its two button events into one close followed by one outcome. Skin
 * and rank data pass on to the view, except that the previous rank is worked out here. Without a
 * canvas there is no view, and the later calls then leave the screen alone.
 */
#include "screens/battle_complete/BattleCompleteController.h"

#include "framework/debug/HoxDebug.h"
#include "framework/inject/HoxInject.h"
#include "platform/core/SceneObject.h"
#include "template/ObjectFactory.h"

namespace Scorvale::Screens {

void BattleCompleteController::AddedToEngine() {
    if (Hoxmire::HoxInject::Injector()) Hoxmire::HoxInject::Inject(this);
    Engine::Component* canvas = _game ? _game->Canvas() : nullptr;
    if (!canvas) {
        Hoxmire::HoxDebug::Error("There is no canvas: the battle-complete screen is not built", "[BattleCompleteController]");
        return;
    }
    _view = Kestrune::ObjectFactory::Create<BattleCompleteView>(VIEW_PATH, &canvas->GetTransform());
    // Hidden at once and without a fade, so nothing appears before the first Show.
    if (_view) _view->Hide(true);
}

void BattleCompleteController::RemovedFromEngine() {
    if (_view) Engine::Destroy(&_view->GetSceneObject());
    _view.Reset();
}

void BattleCompleteController::Show() {
    BattleCompleteView* view = _view.Get();
    if (!view) return;
    // A second Show without a Hide would overwrite the stored ids, and Hide could then no longer
    // remove the first pair.
    if (!_isHasHandlers) {
        _isHasHandlers = true;
        _onOk = view->EventOk.Subscribe([this] { Press(true); });
        _onCancel = view->EventCancel.Subscribe([this] { Press(false); });
    }
    _pressed = false;
    view->Show();
}

void BattleCompleteController::Hide() {
    if (_isHasHandlers) {
        _isHasHandlers = false;
        if (_view) {
            _view->EventOk.Unsubscribe(_onOk);
            _view->EventCancel.Unsubscribe(_onCancel);
        }
    }
    if (_view) _view->Hide(false);
}

void BattleCompleteController::Press(bool ok) {
    if (_pressed) return;
    // Set before any event goes out, so a press arriving from inside a handler is dropped too.
    _pressed = true;
    EventClose();
    if (ok)
        EventOk();
    else
        EventCancel();
}

BattleCompleteController& BattleCompleteController::SetSkinData(const std::string* skinSprite, float currentValue,
                                                                float prevValue) {
    if (_view) _view->SetSkin(skinSprite, currentValue, prevValue);
    return *this;
}

// With leagueRanks 10, rank 4 gives old rank 5, while rank 10 gives old rank 1.
BattleCompleteController& BattleCompleteController::SetRank(const std::string& leagueSprite, int leagueRanks,
                                                            const std::string& oldLeagueSprite, int rank) {
    // Just promoted into this league (at its lowest rank): the old rank was the last league's top.
    const int oldRank = rank == leagueRanks ? 1 : rank + 1;
    if (_view) _view->SetRank(leagueSprite, oldLeagueSprite, rank, oldRank);
    return *this;
}

}  // namespace Scorvale::Screens
