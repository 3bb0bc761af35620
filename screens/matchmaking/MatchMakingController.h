#pragma once
// The matchmaking screen's controller (engine UI, under the bootstrapper's canvas). Show starts
// a search, unless one is already under way on the shown screen; a found opponent hides the
// screen and raises EventClick(true).
#include <string>
#include <string_view>

#include "framework/core/ISystem.h"
#include "framework/inject/InjectTable.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "screens/matchmaking/MatchMakingView.h"
#include "template/Game.h"
#include "template/IController.h"

namespace Scorvale::Screens {

class MatchMakingController : public Kestrune::IController, public Hoxmire::ISystem {
public:
    static constexpr std::string_view VIEW_PATH = "UI/MatchMakingView/MatchMakingView";

    Engine::Event<bool> EventClick;

    static void DescribeInjections(Hoxmire::InjectTable<MatchMakingController>& t) {
        t.Field(&MatchMakingController::_game);
    }

    void Show() override { Show(false); }
    void Show(bool instant);
    void Hide() override;
    MatchMakingController& SetLeague(const std::string& icon, const std::string& leagueName);
    void AddedToEngine() override;
    void RemovedFromEngine() override;

    [[nodiscard]] MatchMakingView* View() const { return _view.Get(); }

private:
    void ClickHandler(bool success);

    Engine::Handle<MatchMakingView> _view;
    bool _isHasHandlers = false;
    Engine::SubscriptionId _onClick = 0;
    Kestrune::Game* _game = nullptr;
};

}  // namespace Scorvale::Screens
