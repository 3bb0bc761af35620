/*
 * Builds the upgrades view under the game's canvas, passes its presses on as the controller's own
 * events and hands prices, values and the league to it. The view exists from AddedToEngine to
 * RemovedFromEngine. Nothing is cached here, so data set while there is no view is dropped.
 */
#include "screens/leveling/LevelingController.h"

#include "framework/debug/HoxDebug.h"
#include "framework/inject/HoxInject.h"
#include "platform/core/SceneObject.h"
#include "template/ObjectFactory.h"

namespace Scorvale::Screens {

namespace {
void SetOffer(const Engine::Handle<UpgradeButton>& offer, std::int32_t price, std::int32_t value) {
    if (!offer) return;
    offer->SetPrice(price);
    offer->SetValue(value);
}
}  // namespace

void LevelingController::AddedToEngine() {
    // Injection fills `_game`, so it has to come before the canvas is looked up.
    if (Hoxmire::HoxInject::Injector()) Hoxmire::HoxInject::Inject(this);
    Engine::Component* canvas = _game ? _game->Canvas() : nullptr;
    if (!canvas) {
        Hoxmire::HoxDebug::Error("There is no canvas: the leveling screen is not built", "[LevelingController]");
        return;
    }
    _view = Kestrune::ObjectFactory::Create<LevelingView>(VIEW_PATH, &canvas->GetTransform());
    // A new view counts as active, so this hide passes the view's own guard and switches the
    // object off without a fade.
    if (_view) _view->Hide(true);
}

void LevelingController::RemovedFromEngine() {
    if (_view) Engine::Destroy(&_view->GetSceneObject());
    _view.Reset();
}

void LevelingController::Show() {
    LevelingView* view = _view.Get();
    if (!view) return;
    // The flag keeps a second Show without a Hide between them from subscribing again, which would
    // raise each event twice for one press.
    if (!_isHasHandlers) {
        _isHasHandlers = true;
        _subs[0] = view->EventFight.Subscribe([this] { EventFight(); });
        _subs[1] = view->EventUpgradePunch.Subscribe([this] { EventUpgradePunch(); });
        _subs[2] = view->EventUpgradeKick.Subscribe([this] { EventUpgradeKick(); });
        _subs[3] = view->EventUpgradeHealth.Subscribe([this] { EventUpgradeHealth(); });
    }
    view->Show();
}

void LevelingController::Hide(bool instant) {
    LevelingView* view = _view.Get();
    // Forwarding stops before the view starts to fade, so a press during the fade is not reported.
    // The ids must be used in the order in which Show stored them: fight, punch, kick, health.
    if (_isHasHandlers && view) {
        _isHasHandlers = false;
        view->EventFight.Unsubscribe(_subs[0]);
        view->EventUpgradePunch.Unsubscribe(_subs[1]);
        view->EventUpgradeKick.Unsubscribe(_subs[2]);
        view->EventUpgradeHealth.Unsubscribe(_subs[3]);
    }
    if (view) view->Hide(instant);
}

LevelingController& LevelingController::SetHealthUpgradeData(std::int32_t price, std::int32_t value) {
    if (_view) SetOffer(_view->btnUpgradeHealth, price, value);
    return *this;
}
LevelingController& LevelingController::SetKickUpgradeData(std::int32_t price, std::int32_t value) {
    if (_view) SetOffer(_view->btnUpgradeKick, price, value);
    return *this;
}
LevelingController& LevelingController::SetPunchUpgradeData(std::int32_t price, std::int32_t value) {
    if (_view) SetOffer(_view->btnUpgradePunch, price, value);
    return *this;
}
LevelingController& LevelingController::SetLeague(const std::string& icon, int rank) {
    if (_view) _view->SetLeague(icon, rank);
    return *this;
}
LevelingController& LevelingController::ShowTutorial() {
    if (_view) _view->ShowTutorial();
    return *this;
}

}  // namespace Scorvale::Screens
