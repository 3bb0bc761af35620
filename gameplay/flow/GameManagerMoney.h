#pragma once
// The wallet's module, beside the hub: every coin change goes through the hub's money events to
// here. A change is added and the balance kept at 0 or above; a set (the debug command) stores the
// value as it is. Either way the HUD's counter shows the new balance at once.
//
// On its first frame it shows the saved balance; a saved balance below 0 (a changed file) is put
// back to 0 first.
#include <cstdint>

#include "gameplay/flow/FlowModule.h"

namespace Scorvale {

class GameManagerMoney : public FlowModule {
public:
    void OnMoneyChange(std::int32_t value);
    void SetMoney(std::int32_t value);

protected:
    void Start() override;
    void Subscribe(GameManager& hub) override;
    [[nodiscard]] const char* ModuleName() const override { return "GameManagerMoney"; }

private:
    void ShowBalance();
};

}  // namespace Scorvale
