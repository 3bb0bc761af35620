#pragma once
// The settings popup: sound and vibration switches, a rate-us hand-over and the version line.
// A switch flip reloads the saved player record, changes that one field, writes the record and
// raises EventSettingsChanged (the sound manager re-reads its switches; the haptics read the
// record on every pulse). Closing runs the opener's one-shot OnNext callback 0.25 s later.
#include <functional>
#include <string>
#include <string_view>

#include "framework/core/ISystem.h"
#include "framework/inject/InjectTable.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "screens/settings/SettingsView.h"
#include "template/Game.h"
#include "screens/common/AliveToken.h"
#include "template/IController.h"

namespace Scorvale::Screens {

class SettingsController : public Kestrune::IController, public Hoxmire::ISystem {
public:
    static constexpr std::string_view VIEW_PATH = "UI/SettingsView/SettingsView";
    static constexpr const char* BUILD_VERSION_PATH = "Kestrune/BuildVersion";

    Engine::Event<> EventSettingsChanged;

    static void DescribeInjections(Hoxmire::InjectTable<SettingsController>& t) {
        t.Field(&SettingsController::_game);
    }

    void Show() override;
    void Hide() override;
    SettingsController& OnNext(std::function<void()> callback);
    void AddedToEngine() override;
    void RemovedFromEngine() override;

    // "Ver <application version> (build <number>)", "(build ?)" without the build asset.
    [[nodiscard]] static std::string VersionText();
    [[nodiscard]] SettingsView* View() const { return _view.Get(); }

private:
    void Subscribe();
    void Unsubscribe();
    void ToggleSounds(SettingsToggle& toggle);
    void ToggleVibro(SettingsToggle& toggle);
    void RateUs();
    void Close();

    Engine::Handle<SettingsView> _view;
    bool _isHasHandlers = false;
    Engine::SubscriptionId _onClose = 0, _onRateUs = 0, _onSounds = 0, _onVibro = 0;
    Engine::OneShot<> _nextCallback;
    Kestrune::Game* _game = nullptr;
    AliveToken _alive;
};

}  // namespace Scorvale::Screens
