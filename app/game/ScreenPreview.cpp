/*
 * Opens the one screen named on the command line, filled with fixed sample values, after the first
 * frames have passed. BeforeFrame waits for the frame count and then makes a single attempt
 * through Open, which matches the name and asks the menu for that screen's controller. A name
 * without a match and a controller that cannot be had both end in the same logged error.
 */
#include "app/game/ScreenPreview.h"

#include <string>

#include "framework/core/HoxEngine.h"
#include "platform/text/Log.h"
#include "screens/battle_complete/BattleCompleteController.h"
#include "screens/debriefing/DebriefingController.h"
#include "screens/matchmaking/MatchMakingController.h"
#include "screens/game_over/GameOverController.h"
#include "screens/leveling/LevelingController.h"
#include "screens/lobby/LobbyController.h"
#include "screens/notify/PopupNotifyController.h"
#include "screens/rate_us/RateUsController.h"
#include "screens/settings/SettingsController.h"
#include "screens/touch_stick/TouchStickController.h"
#include "template/Menu.h"

namespace Scorvale::App {

namespace {
// Frames before the screen opens: the start scene and the first level have settled by then.
constexpr std::uint64_t OPEN_FRAME = 60;

// Null when no Menu is registered with the engine or when the menu has no such controller, so
// callers test the result before using it.
template <class T>
T* Controller() {
    auto* menu = Hoxmire::HoxEngine::Get<Kestrune::Menu>();
    return menu ? menu->GetController<T>() : nullptr;
}
}  // namespace

// Written by hand: a screen added to or removed from the chain in Open needs the same change here,
// or the error line lists the wrong names.
const char* ScreenPreview::Names() { return "lobby, leveling, matchmaking, reward, battle-complete, game-over, settings, rate-us, notice, touch-stick"; }

void ScreenPreview::BeforeFrame(Engine::Runtime& runtime) {
    if (_opened || runtime.GetTime().frameCount < OPEN_FRAME) return;
    // Set before the attempt, so a failure is logged once rather than again on every later frame.
    _opened = true;
    if (!Open()) Engine::Log::Error("--show: no screen `" + _screen + "` in this build (known: " + Names() + ")");
}

bool ScreenPreview::Open() {
    using namespace Scorvale::Screens;
    if (_screen == "lobby") {
        // The comma operator runs Show first and then returns true; the branches below use the
        // same form. A null controller falls through to the final return false.
        if (auto* c = Controller<LobbyController>()) return c->Show(), true;
    } else if (_screen == "settings") {
        if (auto* c = Controller<SettingsController>()) return c->Show(), true;
    } else if (_screen == "game-over") {
        if (auto* c = Controller<GameOverController>()) return c->Show(), true;
    } else if (_screen == "reward") {
        if (auto* c = Controller<DebriefingController>()) return c->Show(), true;
    } else if (_screen == "leveling") {
        if (auto* c = Controller<LevelingController>()) {
            c->SetHealthUpgradeData(40, 120).SetKickUpgradeData(60, 14).SetPunchUpgradeData(0, 22).SetLeague("league_silver", 3).Show();
            return true;
        }
    } else if (_screen == "matchmaking") {
        if (auto* c = Controller<MatchMakingController>()) return c->SetLeague("league_gold", "Gold").Show(), true;
    } else if (_screen == "battle-complete") {
        if (auto* c = Controller<BattleCompleteController>()) {
            const std::string skin = "skin_helmet";
            c->SetSkinData(&skin, 0.6f, 0.4f).SetRank("league_silver", 5, "league_bronze", 5).Show();
            return true;
        }
    } else if (_screen == "rate-us") {
        if (auto* c = Controller<RateUsController>()) return c->Show(), true;
    } else if (_screen == "notice") {
        if (auto* c = Controller<PopupNotifyController>()) return c->SetDescription(RateUsController::NOTICE_TEXT).Show(), true;
    } else if (_screen == "touch-stick") {
        if (auto* c = Controller<TouchStickController>()) return c->SetEnable(true).SetVisible(true).Show(), true;
    }
    return false;
}

}  // namespace Scorvale::App
