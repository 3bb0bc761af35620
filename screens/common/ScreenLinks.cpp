/*
 * Fills the hooks of ScreensHooks::hud, ScreensHooks::coverThen and InGameController::openSettings
 * with lambdas that capture nothing and forward to a controller found at call time. Running
 * LinkScreens again merely assigns the same lambdas. After ScreensHooks::Clear the HUD and cover
 * hooks are empty until it runs again.
 */
#include "screens/common/ScreenLinks.h"

#include <utility>

#include "framework/core/HoxEngine.h"
#include "screens/common/ScreensHooks.h"
#include "screens/in_game/InGameController.h"
#include "screens/settings/SettingsController.h"
#include "screens/transition/TransitionController.h"
#include "template/Menu.h"

namespace Scorvale::Screens {

namespace {
template <class T>
T* Controller() {
    auto* menu = Hoxmire::HoxEngine::Get<Kestrune::Menu>();
    return menu ? menu->GetController<T>() : nullptr;
}
}  // namespace

void LinkScreens() {
    HudLink& hud = ScreensHooks::hud;
    hud.showCashBar = [](bool visible) {
        if (auto* c = Controller<InGameController>()) c->ShowCashBar(visible);
    };
    hud.showSettingsButton = [](bool visible) {
        if (auto* c = Controller<InGameController>()) c->ShowSettingsButton(visible);
    };
    hud.show = [] {
        if (auto* c = Controller<InGameController>()) c->Show();
    };
    hud.setLevels = [](int current, int next) {
        if (auto* c = Controller<InGameController>()) {
            c->SetCurrentLevel(current);
            c->SetNextLevel(next);
        }
    };
    // The getters must return something even without a HUD: 0 here and a default vector for the
    // position, so a caller can't tell a missing HUD from an empty counter.
    hud.cash = []() -> float {
        auto* c = Controller<InGameController>();
        return c ? c->Cash() : 0.0f;
    };
    hud.setCash = [](float value) {
        if (auto* c = Controller<InGameController>()) c->SetCash(value);
    };
    hud.cashBarPosition = []() -> Engine::Vector3 {
        auto* c = Controller<InGameController>();
        return c ? c->GetCashBarPosition() : Engine::Vector3{};
    };
    // The caller's next step hangs on `shown`, so it runs even without a cover. The callback is
    // attached before Show(0), in place however soon the show completes. An empty one is skipped,
    // since calling an empty std::function throws.
    ScreensHooks::coverThen = [](std::function<void()> shown) {
        if (auto* cover = Controller<TransitionController>())
            cover->OnShowComplete(std::move(shown)).Show(0);
        else if (shown)
            shown();
    };
    InGameController::openSettings = [](std::function<void()> onClosed) {
        if (auto* settings = Controller<SettingsController>()) {
            settings->OnNext(std::move(onClosed)).Show();
        } else if (onClosed) {
            onClosed();
        }
    };
}

}  // namespace Scorvale::Screens
