/*
 * Runs the lobby's cycle between the save data, the view, the touch stick and the settings popup.
 * AddedToEngine must build the view first, since Show gives up without one. Show loads the save
 * into _saveBox and StartHandler later reads the same level from it, so the level on screen is the
 * level reported. Both exits, a touch and the settings button, pass through Hide.
 */
#include "screens/lobby/LobbyController.h"

#include <string>

#include "framework/core/HoxEngine.h"
#include "framework/debug/HoxDebug.h"
#include "framework/inject/HoxInject.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/widgets/UIRoot.h"
#include "screens/common/ScreensHooks.h"
#include "screens/settings/SettingsController.h"
#include "screens/touch_stick/TouchStickController.h"
#include "template/Menu.h"
#include "template/ObjectFactory.h"
#include "template/SaveBoxLoader.h"

namespace Scorvale::Screens {

namespace {
constexpr const char* SENDER = "[LobbyController]";

// Looks the controller up anew at each call. The result is null without a menu, so callers test
// it.
template <class T>
T* Controller() {
    auto* menu = Hoxmire::HoxEngine::Get<Kestrune::Menu>();
    return menu ? menu->GetController<T>() : nullptr;
}
}  // namespace

void LobbyController::AddedToEngine() {
    if (Hoxmire::HoxInject::Injector()) Hoxmire::HoxInject::Inject(this);
    auto* root = _game ? dynamic_cast<Engine::UIRoot*>(_game->UiRoot()) : nullptr;
    if (!root) {
        Hoxmire::HoxDebug::Error("There is no UI root: the lobby is not built", SENDER);
        return;
    }
    _view = Kestrune::ObjectFactory::Create<LobbyView>(VIEW_PATH, &root->GetTransform());
    if (!_view) return;
    _view->SetAnchor(&root->GetSceneObject(), -10, 10, 10, -10);
    _view->SetActive(false);
    _saveBox = Kestrune::SaveBox{};
}

// Hide goes first so that the settings subscription is dropped while the view still exists.
void LobbyController::RemovedFromEngine() {
    Hide();
    if (_view) Engine::Destroy(&_view->GetSceneObject());
    _view.Reset();
}

void LobbyController::Show() {
    LobbyView* view = _view.Get();
    if (!view) return;
    // Show may run many times; the flag keeps one press from reaching SettingsHandler twice.
    if (!_isHasHandlers) {
        _isHasHandlers = true;
        _onSettings = view->EventSettings.Subscribe([this] { SettingsHandler(); });
    }
    Kestrune::SaveBoxLoader::Load(_saveBox);
    view->SetCurrentLevel(_saveBox.displayLevelIndex);
    if (auto* stick = Controller<TouchStickController>())
        stick->SetEnable(true).SetVisible(false).OnTouch([this] { StartHandler(); });
    else
        Hoxmire::HoxDebug::Warning("There is no touch stick: the lobby waits for nothing", SENDER);
    view->Show();
}

void LobbyController::Hide() {
    if (_isHasHandlers) {
        _isHasHandlers = false;
        if (_view) _view->EventSettings.Unsubscribe(_onSettings);
    }
    if (_view && _view->GetSceneObject().ActiveSelf()) _view->Hide();
}

void LobbyController::StartHandler() {
    const HudLink& hud = ScreensHooks::hud;
    const int level = _saveBox.displayLevelIndex;
    // The HUD gets the current level and the next one: 4 gives (4, 5). Unset hooks are skipped.
    if (hud.setLevels) hud.setLevels(level, level + 1);
    ScreensHooks::Track("LevelStart", {{"level", std::to_string(level)}});
    if (hud.show) hud.show();
    if (hud.showCashBar) hud.showCashBar(true);
    if (hud.showSettingsButton) hud.showSettingsButton(true);
    Hide();
}

void LobbyController::SettingsHandler() {
    auto* settings = Controller<SettingsController>();
    // Leaving before Hide keeps the lobby open and its touch callback armed.
    if (!settings) {
        Hoxmire::HoxDebug::Warning("The settings popup is not available in this build", SENDER);
        return;
    }
    Hide();
    // The touch that would start the level must not land while the settings are open.
    if (auto* stick = Controller<TouchStickController>()) stick->OnTouch(nullptr);
    // Captures nothing and looks the lobby up again on closing, so no pointer to this controller
    // is kept meanwhile.
    settings->OnNext([] {
        if (auto* lobby = Controller<LobbyController>()) lobby->Show();
    });
    settings->Show();
}

}  // namespace Scorvale::Screens
