/*
 * Applies the hub's money events to the balance held in hub->money and copies the result to the
 * HUD. Every change ends in ShowBalance, which reads the stored value back, so the display follows
 * the balance and not the requested amount. Without a hub or its money object the handlers do
 * nothing.
 */
#include "gameplay/flow/GameManagerMoney.h"

#include "gameplay/flow/FlowScreens.h"
#include "platform/text/Log.h"
#include "platform/text/TextFormat.h"
#include "screens/in_game/InGameController.h"

namespace Scorvale {

void GameManagerMoney::Subscribe(GameManager& hub) {
    Follow(hub.EventMoneyChange, [this](std::int32_t value) { OnMoneyChange(value); });
    Follow(hub.EventSetMoney, [this](std::int32_t value) { SetMoney(value); });
}

void GameManagerMoney::Start() {
    GameManager* hub = Hub();
    if (!hub || !hub->money) return;
    // A negative saved balance is repaired before its first display, and the warning keeps the old
    // number for diagnosis.
    if (const std::int32_t saved = hub->money->Value(); saved < 0) {
        Engine::Log::Warning(Engine::Format("GameManagerMoney: the saved balance {0} is below 0; it is set to 0", saved));
        hub->money->SetValue(0);
    }
    ShowBalance();
}

void GameManagerMoney::ShowBalance() {
    GameManager* hub = Hub();
    if (!hub || !hub->money) return;
    if (auto* hud = FlowScreen<Screens::InGameController>("InGameController")) hud->SetCashValue(hub->money->Value());
}

void GameManagerMoney::OnMoneyChange(std::int32_t value) {
    GameManager* hub = Hub();
    if (!hub || !hub->money) return;
    hub->money->Add(value);
    // A cost above the balance empties it: 30 with a change of -50 gives -20, which is stored as
    // 0.
    if (hub->money->Value() < 0) hub->money->SetValue(0);
    ShowBalance();
}

// Replaces the balance outright, where OnMoneyChange adds to it.
void GameManagerMoney::SetMoney(std::int32_t value) {
    GameManager* hub = Hub();
    if (!hub || !hub->money) return;
    hub->money->SetValue(value);
    ShowBalance();
}

}  // namespace Scorvale
