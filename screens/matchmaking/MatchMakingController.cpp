/*
 * Owns the matchmaking view and passes its result on to outside listeners. AddedToEngine builds
 * the view hidden, Show opens it and starts the search, and the view's EventClick comes back
 * through ClickHandler. The handler is subscribed on the first Show and dropped by Hide, with
 * _isHasHandlers keeping the two paired.
 */
#include "screens/matchmaking/MatchMakingController.h"

#include "framework/debug/HoxDebug.h"
#include "framework/inject/HoxInject.h"
#include "platform/core/SceneObject.h"
#include "template/ObjectFactory.h"

namespace Scorvale::Screens {

void MatchMakingController::AddedToEngine() {
    if (Hoxmire::HoxInject::Injector()) Hoxmire::HoxInject::Inject(this);
    Engine::Component* canvas = _game ? _game->Canvas() : nullptr;
    if (!canvas) {
        Hoxmire::HoxDebug::Error("There is no canvas: the matchmaking screen is not built", "[MatchMakingController]");
        return;
    }
    _view = Kestrune::ObjectFactory::Create<MatchMakingView>(VIEW_PATH, &canvas->GetTransform());
    // The view counts itself as active from the start, so this Hide passes its guard and switches
    // the object off without a fade.
    if (_view) _view->Hide(true);
}

void MatchMakingController::RemovedFromEngine() {
    if (_view) Engine::Destroy(&_view->GetSceneObject());
    _view.Reset();
}

void MatchMakingController::Show(bool instant) {
    MatchMakingView* view = _view.Get();
    if (!view) return;
    if (!_isHasHandlers) {
        _isHasHandlers = true;
        _onClick = view->EventClick.Subscribe([this](bool success) { ClickHandler(success); });
    }
    // A second Show while a search runs on the shown screen would start a second search.
    if (view->Active() && view->IsSearching()) return;
    // Does nothing on a screen already shown, so after a failed search only a new search begins.
    view->Show(instant);
    view->StartMatchmaking();
}

void MatchMakingController::Hide() {
    if (_isHasHandlers) {
        _isHasHandlers = false;
        if (_view) _view->EventClick.Unsubscribe(_onClick);
    }
    if (_view) _view->Hide(false);
}

MatchMakingController& MatchMakingController::SetLeague(const std::string& icon, const std::string& leagueName) {
    if (_view) _view->SetLeague(icon, leagueName);
    return *this;
}

void MatchMakingController::ClickHandler(bool success) {
    // Hiding first means listeners of EventClick already find the view inactive. Any other result
    // leaves the screen open.
    if (success) Hide();
    EventClick(success);
}

}  // namespace Scorvale::Screens
