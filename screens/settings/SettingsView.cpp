/*
 * Passes the popup's taps on as events while it is shown: Show connects the buttons and switches,
 * and Hide disconnects them before it starts the hide animation.
 */
#include "screens/settings/SettingsView.h"

namespace Scorvale::Screens {

SettingsView& SettingsView::Show() {
    if (_handlers.Begin()) {
        _handlers.Add(btnClose.Get(), [this] { RaiseIfHeard(EventClose); });
        _handlers.Add(btnRateUs.Get(), [this] { RaiseIfHeard(EventRateUs); });
        // Both switches share one body, each paired with the event it feeds; a missing switch is
        // skipped.
        for (auto [toggle, event] : {std::pair{toggleSounds.Get(), &EventToggleSounds}, std::pair{toggleVibro.Get(), &EventToggleVibro}}) {
            if (!toggle) continue;
            // The capture is written event = event because C++17 does not let a lambda capture a
            // structured binding by name.
            const Engine::SubscriptionId id = toggle->EventChange.Subscribe([event = event](SettingsToggle& pressed) {
                if (!event->Empty()) (*event)(pressed);
            });
            Engine::Handle<SettingsToggle> handle(toggle);
            _handlers.AddRemover([handle, id] {
                if (handle) handle->EventChange.Unsubscribe(id);
            });
        }
    }
    ResetButton(btnClose.Get(), _tweenClose);
    PlayShow();
    return *this;
}

SettingsView& SettingsView::Hide() {
    _handlers.RemoveAll();
    PlayHide();
    return *this;
}

void SettingsView::SetVersion(const std::string& text) {
    if (lblVersion) lblVersion->SetText(text);
}

}  // namespace Scorvale::Screens
