#pragma once
// The game-flow module of a won level, beside the hub. A win moves the difficulty, hides the
// field's overlays and, a second later, opens the reward screen; the claimed reward leads to the
// skin and league screen, whose Close loads the next level behind the transition cover (both
// saved level indices advance first, so closing the program during the cover keeps the advance).
//
// One press per showing of the skin and league screen: a second Close (or Ok) before the next
// showing is ignored, so a double press cannot skip a level.
//
// Screens this build lacks are stepped over: without the reward screen the flow goes on to the
// skin and league step, without that screen to the next level.
#include <string>

#include "gameplay/flow/FlowModule.h"
#include "platform/core/Routine.h"

namespace Scorvale {

class GameManagerDebriefing : public FlowModule {
public:
    float viewShowDelay = 1;
    std::string winSoundName = "win_sound";

    void LevelComplete(bool showDebriefingWindow);
    void ShowDebriefingWindow();
    void ShowBattleCompleteView();
    void WearSkin();
    void LoadNextLevel();

    // The skin and league screen is up and its press has not been taken yet.
    [[nodiscard]] bool AwaitsBattleCompletePress() const { return _awaitingPress; }

    static void DescribeFields(Engine::FieldTable<GameManagerDebriefing>& t) {
        t.Field("viewShowDelay", &GameManagerDebriefing::viewShowDelay).Field("winSoundName", &GameManagerDebriefing::winSoundName);
    }

protected:
    void Subscribe(GameManager& hub) override;
    [[nodiscard]] const char* ModuleName() const override { return "GameManagerDebriefing"; }

private:
    Engine::Routine ShowGameOverViewAfterDelay();

    // The skin and league screen goes half a second after its press.
    static constexpr float SCREEN_HIDE_DELAY = 0.5f;

    bool _screenFollowed = false;
    bool _awaitingPress = false;
    bool _wornThisShowing = false;
};

}  // namespace Scorvale
