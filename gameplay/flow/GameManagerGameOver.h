#pragma once
// The game-flow module of a lost level, beside the hub. A loss moves the difficulty, plays the
// lose sound, hides the HUD and, a second later, opens the restart-or-skip screen. Its restart
// waits half a second of real time, shows the transition cover and reloads the same level scene;
// the saved level indices stay.
//
// Without the game-over screen in the build the restart follows at once.
#include <string>

#include "gameplay/flow/FlowModule.h"
#include "platform/core/Routine.h"

namespace Scorvale {

class GameManagerGameOver : public FlowModule {
public:
    static constexpr float RESTART_DELAY = 0.5f;  // seconds of real time

    float viewShowDelay = 1;
    std::string loseSoundName = "lose_sound";

    void LevelFailed();
    void RestartLevel();

    static void DescribeFields(Engine::FieldTable<GameManagerGameOver>& t) {
        t.Field("viewShowDelay", &GameManagerGameOver::viewShowDelay).Field("loseSoundName", &GameManagerGameOver::loseSoundName);
    }

protected:
    void Subscribe(GameManager& hub) override;
    [[nodiscard]] const char* ModuleName() const override { return "GameManagerGameOver"; }

private:
    Engine::Routine ShowGameOverViewAfterDelay();
    Engine::Routine RestartAfterDelay();
};

}  // namespace Scorvale
