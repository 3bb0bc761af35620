/*
 * Declares the link between the upgrades view and the code that reacts to its presses. Listeners
 * subscribe to the controller's events, which stay the same objects even when the view is built or
 * destroyed. The setters return the controller so that calls can be chained.
 */
#pragma once
// The upgrades screen's controller (engine UI, under the bootstrapper's canvas). It only
// reports the presses; the purchases and the flow are the leveling module's.
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/core/ISystem.h"
#include "framework/inject/InjectTable.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "screens/leveling/LevelingView.h"
#include "template/Game.h"
#include "template/IController.h"

namespace Scorvale::Screens {

class LevelingController : public Kestrune::IController, public Hoxmire::ISystem {
public:
    static constexpr std::string_view VIEW_PATH = "UI/LevelingView/LevelingView";

    // Raised from the view's events of the same names, and only while the handlers connected by
    // Show are in place.
    Engine::Event<> EventFight;
    Engine::Event<> EventUpgradePunch;
    Engine::Event<> EventUpgradeKick;
    Engine::Event<> EventUpgradeHealth;

    static void DescribeInjections(Hoxmire::InjectTable<LevelingController>& t) {
        t.Field(&LevelingController::_game);
    }

    void Show() override;
    void Hide() override { Hide(false); }
    void Hide(bool instant);
    LevelingController& SetHealthUpgradeData(std::int32_t price, std::int32_t value);
    LevelingController& SetKickUpgradeData(std::int32_t price, std::int32_t value);
    LevelingController& SetPunchUpgradeData(std::int32_t price, std::int32_t value);
    LevelingController& SetLeague(const std::string& icon, int rank);
    LevelingController& ShowTutorial();
    void AddedToEngine() override;
    void RemovedFromEngine() override;

    // Null until the view is built, when building it failed, and after removal.
    [[nodiscard]] LevelingView* View() const { return _view.Get(); }

private:
    Engine::Handle<LevelingView> _view;
    bool _isHasHandlers = false;
    // Subscriptions to the view's events, meaningful only while `_isHasHandlers` is true.
    Engine::SubscriptionId _subs[4] = {};
    // Filled by injection and not owned; the canvas that will hold the view comes from it.
    Kestrune::Game* _game = nullptr;
};

}  // namespace Scorvale::Screens
