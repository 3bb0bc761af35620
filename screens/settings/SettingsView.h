#pragma once
// The settings popup's view: sound and vibration switches, rate-us and close buttons, the
// version line. Its animations keep their pace while the game's time scale is raised.
#include <string>

#include "platform/content/FieldTable.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/motion/TweenHandle.h"
#include "platform/ui/widgets/UILabel.h"
#include "screens/common/PopupView.h"
#include "screens/settings/SettingsToggle.h"

namespace Scorvale::Screens {

class SettingsView : public PopupView {
public:
    Engine::Event<> EventClose;
    Engine::Event<> EventRateUs;
    Engine::Event<SettingsToggle&> EventToggleSounds;
    Engine::Event<SettingsToggle&> EventToggleVibro;

    // Content fields.
    Engine::Handle<Engine::UILabel> lblVersion;
    Engine::Handle<UIButtonTrigger> btnClose;
    Engine::Handle<UIButtonTrigger> btnRateUs;
    Engine::Handle<SettingsToggle> toggleSounds;
    Engine::Handle<SettingsToggle> toggleVibro;

    SettingsView& Show();
    SettingsView& Hide();
    void SetVersion(const std::string& text);

    static void DescribeFields(Engine::FieldTable<SettingsView>& t) {
        t.Base<PopupView>()
            .Field("lblVersion", &SettingsView::lblVersion)
            .Field("btnClose", &SettingsView::btnClose)
            .Field("btnRateUs", &SettingsView::btnRateUs)
            .Field("toggleSounds", &SettingsView::toggleSounds)
            .Field("toggleVibro", &SettingsView::toggleVibro);
    }

protected:
    [[nodiscard]] PopupTimings Timings() const override { return {0.75f, 0.25f, 0.1f, true}; }

private:
    Engine::TweenHandle _tweenClose;
};

}  // namespace Scorvale::Screens
