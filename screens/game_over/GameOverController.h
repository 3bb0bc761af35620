#pragma once
// The level-failed popup. Restart runs the one-shot restart action the game flow stored
// (OnRestart); Skip moves the saved progress one level on and loads the next level behind the
// transition cover, raising the level-prepare step once it has loaded. The first press of
// either button drops the subscriptions, so a second press does nothing.
#include <functional>
#include <string_view>

#include "framework/core/ISystem.h"
#include "framework/inject/InjectTable.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "screens/game_over/GameOverView.h"
#include "template/Game.h"
#include "screens/common/AliveToken.h"
#include "template/IController.h"
#include "template/LevelManager.h"
#include "template/SaveBox.h"

namespace Scorvale::Screens {

class GameOverController : public Kestrune::IController, public Hoxmire::ISystem {
public:
    static constexpr std::string_view VIEW_PATH = "UI/GameOverView/GameOverView";

    static void DescribeInjections(Hoxmire::InjectTable<GameOverController>& t) {
        t.Field(&GameOverController::_game);
    }

    GameOverController& OnRestart(std::function<void()> restartLevel);
    void Show() override;
    void Hide() override;
    void AddedToEngine() override;
    void RemovedFromEngine() override;

    [[nodiscard]] GameOverView* View() const { return _view.Get(); }

private:
    void RemoveHandlers();
    void RestartHandler();
    void SkipHandler();
    void LoadNext();

    Engine::Handle<GameOverView> _view;
    bool _hasHandlers = false;
    Engine::SubscriptionId _onRestart = 0, _onSkip = 0;
    Kestrune::SaveBox _saveBox;
    bool _wasRewarded = false;
    Engine::OneShot<> _onRestartLevel;
    Kestrune::Game* _game = nullptr;
    AliveToken _alive;
};

}  // namespace Scorvale::Screens
