/*
 * Console command that offers the current coin balance as its default and sends the entered one to
 * the GameManager as an event. The manager is injected in SetDefaultValues, so that has to run
 * before Execute, which throws without it.
 */
#include "gameplay/console/MoneyCheat.h"

#include <algorithm>
#include <stdexcept>

#include "framework/inject/HoxInject.h"
#include "gameplay/flow/GameManager.h"
#include "utilities/variables/IntVariable.h"

namespace Scorvale {

void MoneyCheat::DescribeInjections(Hoxmire::InjectTable<MoneyCheat>& t) { t.Field<GameManager>(&MoneyCheat::_gameManager); }

void MoneyCheat::SetDefaultValues() {
    Hoxmire::HoxInject::Inject(this);
    if (_gameManager && _gameManager->money) value = _gameManager->money->Value();
}

void MoneyCheat::Execute() {
    // An entered -5 is sent as 0.
    if (!_gameManager) throw std::runtime_error("no game manager is running");
    // A balance below zero is no balance the wallet can show or spend.
    _gameManager->CallEventSetMoney(std::max<std::int32_t>(value, 0));
}

void RegisterGameplayConsoleCheats() { Engine::DebugConsole::Register<MoneyCheat>("Cheats/Money", "sets the coin balance (0 and up)"); }

}  // namespace Scorvale
