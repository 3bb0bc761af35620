#pragma once
// The tap-to-start overlay that the leveling flow opens over the first level of a run. It arms
// the touch stick (enabled, invisible, with a one-shot touch callback), so the first touch
// anywhere brings up the HUD, reports the level start and closes the overlay. Its settings
// button hands over to the settings popup, whose close reopens the lobby.
//
// isVisible() stays true until the closing fade has ended: the aim's first-level tutorial swing
// runs while it is.
#include <string_view>

#include "framework/core/ISystem.h"
#include "framework/inject/InjectTable.h"
#include "platform/core/Handle.h"
#include "screens/lobby/LobbyView.h"
#include "template/Game.h"
#include "template/IController.h"
#include "template/SaveBox.h"

namespace Scorvale::Screens {

class LobbyController : public Kestrune::IController, public Hoxmire::ISystem {
public:
    static constexpr std::string_view VIEW_PATH = "UI/LobbyView/LobbyView";

    static void DescribeInjections(Hoxmire::InjectTable<LobbyController>& t) { t.Field(&LobbyController::_game); }

    void Show() override;
    void Hide() override;
    [[nodiscard]] bool isVisible() const { return _view && _view->GetSceneObject().ActiveSelf(); }
    void AddedToEngine() override;
    void RemovedFromEngine() override;

    [[nodiscard]] LobbyView* View() const { return _view.Get(); }

private:
    void StartHandler();
    void SettingsHandler();

    Engine::Handle<LobbyView> _view;
    Kestrune::SaveBox _saveBox;
    bool _isHasHandlers = false;
    Engine::SubscriptionId _onSettings = 0;
    Kestrune::Game* _game = nullptr;
};

}  // namespace Scorvale::Screens
