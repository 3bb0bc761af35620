#pragma once
// The battle-complete screen's controller (engine UI). Ok raises EventClose then EventOk (the
// level flow loads the next level and wears a complete skin), Cancel raises EventClose then
// EventCancel. One press per showing: the flow hides the screen half a second after the first
// press, and the presses made meanwhile are not passed on (each would load the next level again).
#include <string>
#include <string_view>

#include "framework/core/ISystem.h"
#include "framework/inject/InjectTable.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "screens/battle_complete/BattleCompleteView.h"
#include "template/Game.h"
#include "template/IController.h"

namespace Scorvale::Screens {

class BattleCompleteController : public Kestrune::IController, public Hoxmire::ISystem {
public:
    static constexpr std::string_view VIEW_PATH = "UI/BattleCompleteView/BattleCompleteView";

    Engine::Event<> EventClose;
    Engine::Event<> EventOk;
    Engine::Event<> EventCancel;

    static void DescribeInjections(Hoxmire::InjectTable<BattleCompleteController>& t) {
        t.Field(&BattleCompleteController::_game);
    }

    void Show() override;
    void Hide() override;
    // The next skin's sprite (null when every skin is unlocked) and its progress, 0..1.
    BattleCompleteController& SetSkinData(const std::string* skinSprite, float currentValue, float prevValue);
    // The league the player is in now (its sprite and rank count), the one before, the rank now.
    BattleCompleteController& SetRank(const std::string& leagueSprite, int leagueRanks, const std::string& oldLeagueSprite,
                                      int rank);
    void AddedToEngine() override;
    void RemovedFromEngine() override;

    [[nodiscard]] BattleCompleteView* View() const { return _view.Get(); }

private:
    void Press(bool ok);

    Engine::Handle<BattleCompleteView> _view;
    bool _isHasHandlers = false;
    bool _pressed = false;
    Engine::SubscriptionId _onOk = 0, _onCancel = 0;
    Kestrune::Game* _game = nullptr;
};

}  // namespace Scorvale::Screens
