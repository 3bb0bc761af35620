#pragma once
// The in-game HUD's controller. Its view "UI/InGameView/InGameView" is built under the UI root,
// 10 units beyond each edge, and switched off until the level flow shows it. The wallet sets the
// coin counter (SetCashValue) and the reward screen counts coins into it (Cash) and lands its
// flying coins on GetCashBarPosition(); the round hub shows the turn banner ("{0} Turn").
//
// Without a view every call does nothing and the getters answer 0.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "framework/core/ISystem.h"
#include "framework/inject/InjectTable.h"
#include "platform/core/Handle.h"
#include "platform/math/Vector3.h"
#include "screens/in_game/InGameView.h"
#include "template/Game.h"
#include "template/IController.h"

namespace Scorvale::Screens {

class InGameController : public Kestrune::IController, public Hoxmire::ISystem {
public:
    static constexpr std::string_view VIEW_PATH = "UI/InGameView/InGameView";

    // Opens the settings popup and runs `onClosed` once when it has closed. Filled by the
    // settings screen; unset, the HUD's settings button only writes a warning.
    static inline std::function<void(std::function<void()> onClosed)> openSettings;

    static void DescribeInjections(Hoxmire::InjectTable<InGameController>& t) {
        t.Field(&InGameController::_game);
    }

    // The whole view on or off at once.
    void Show() override;
    void Hide() override;

    // The counter shows the value at once, stopping a count in progress.
    InGameController& SetCashValue(std::int32_t value);
    // The number the counter counts toward; setting it starts the count.
    [[nodiscard]] float Cash() const;
    void SetCash(float value);

    InGameController& ShowCashBar(bool visible);
    InGameController& ShowProgressBar(bool visible);
    // Visible: the bar slides in and its button opens the settings; hidden: the reverse.
    InGameController& ShowSettingsButton(bool visible);

    [[nodiscard]] std::int32_t CurrentLevel() const;
    void SetCurrentLevel(std::int32_t level);
    [[nodiscard]] std::int32_t NextLevel() const;
    void SetNextLevel(std::int32_t level);
    [[nodiscard]] float LevelProgress() const;
    void SetLevelProgress(float value);
    InGameController& SetProgress(float value);
    InGameController& SetBallsCount(std::int32_t count);

    // The cash bar's point in the HUD's space: its local position plus (30, 0, 0) plus the local
    // positions of its ancestors up to and including the view.
    [[nodiscard]] Engine::Vector3 GetCashBarPosition() const;
    InGameController& ShowRoundText(const std::string& text, float duration);
    InGameController& HideRoundText();

    // The settings button: hides the button and the cash bar, opens the popup and shows both
    // again when it has closed.
    void SettingsHandler();

    void AddedToEngine() override;
    void RemovedFromEngine() override;

    [[nodiscard]] InGameView* View() const { return _view.Get(); }
    [[nodiscard]] bool IsShown() const { return _view && _view->Active(); }
    [[nodiscard]] bool IsCashBarShown() const;
    [[nodiscard]] bool IsSettingsButtonShown() const { return _settingsSubscribed; }

private:
    [[nodiscard]] CashBar* Bar() const { return _view ? _view->cashBar.Get() : nullptr; }
    [[nodiscard]] Screens::LevelProgress* Progress() const { return _view ? _view->levelProgress.Get() : nullptr; }

    Engine::Handle<InGameView> _view;
    Kestrune::Game* _game = nullptr;
    Engine::SubscriptionId _settings = 0;
    bool _settingsSubscribed = false;
    bool _cashBarShown = false;
};

}  // namespace Scorvale::Screens
