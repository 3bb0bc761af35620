#pragma once
// "Cheats/Money": sets the coin balance (0 and up). Registered with the console only in debug
// builds, with the other cheats.
#include <cstdint>

#include "framework/inject/InjectTable.h"
#include "platform/core/DebugConsole.h"

namespace Scorvale {

class GameManager;

class MoneyCheat : public Engine::ConsoleCommand {
public:
    void DescribeVariables(Engine::ConsoleVariables& v) override { v.Int("value", &value); }
    // The current balance.
    void SetDefaultValues() override;
    void Execute() override;
    static void DescribeInjections(Hoxmire::InjectTable<MoneyCheat>& t);

    std::int32_t value = 0;

private:
    GameManager* _gameManager = nullptr;
};

// Registers the gameplay's console commands (the money cheat).
void RegisterGameplayConsoleCheats();

}  // namespace Scorvale
