/*
 * Connects the settings popup to the saved player record. AddedToEngine builds the hidden view,
 * Show fills it from the record and subscribes, and a switch event changes the record and is then
 * announced through EventSettingsChanged. The popup leaves in two ways: Close runs the opener's
 * callback, while RateUs hides it and brings it back when the rate-us popup is done.
 */
#include "screens/settings/SettingsController.h"

#include "framework/core/HoxEngine.h"
#include "framework/debug/HoxDebug.h"
#include "framework/delayed/HoxDelayed.h"
#include "framework/inject/HoxInject.h"
#include "platform/content/Resources.h"
#include "platform/core/Application.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/widgets/UIRoot.h"
#include "screens/common/ScreensHooks.h"
#include "template/BuildVersion.h"
#include "template/Menu.h"
#include "template/ObjectFactory.h"
#include "template/SaveBoxLoader.h"

namespace Scorvale::Screens {

namespace {
constexpr const char* SENDER = "[SettingsController]";
constexpr float NEXT_DELAY = 0.25f;
}  // namespace

void SettingsController::AddedToEngine() {
    if (Hoxmire::HoxInject::Injector()) Hoxmire::HoxInject::Inject(this);
    auto* root = _game ? dynamic_cast<Engine::UIRoot*>(_game->UiRoot()) : nullptr;
    if (!root) {
        Hoxmire::HoxDebug::Error("There is no UI root: the settings popup is not built", SENDER);
        return;
    }
    _view = Kestrune::ObjectFactory::Create<SettingsView>(VIEW_PATH, &root->GetTransform());
    if (!_view) return;
    _view->SetAnchor(&root->GetSceneObject(), -10, 10, 10, -10);
    _view->SetActive(false);
}

void SettingsController::RemovedFromEngine() {
    Unsubscribe();
    if (_view) Engine::Destroy(&_view->GetSceneObject());
    _view.Reset();
}

std::string SettingsController::VersionText() {
    // The question mark stays if the asset is missing or does not load. With version 1.4 and build
    // 52 the result is "Ver 1.4 (build 52)".
    std::string build = "?";
    if (Engine::Resources::Exists(BUILD_VERSION_PATH))
        if (auto asset = Engine::Resources::Load<Kestrune::BuildVersion>(BUILD_VERSION_PATH)) build = asset->value;
    return "Ver " + Engine::Application::Version() + " (build " + build + ")";
}

void SettingsController::Subscribe() {
    SettingsView* view = _view.Get();
    // A second Show without a Hide must not subscribe again, or one tap would flip a switch twice
    // and leave it as it was.
    if (_isHasHandlers || !view) return;
    _isHasHandlers = true;
    _onClose = view->EventClose.Subscribe([this] { Close(); });
    _onSounds = view->EventToggleSounds.Subscribe([this](SettingsToggle& t) { ToggleSounds(t); });
    _onVibro = view->EventToggleVibro.Subscribe([this](SettingsToggle& t) { ToggleVibro(t); });
    _onRateUs = view->EventRateUs.Subscribe([this] { RateUs(); });
}

void SettingsController::Unsubscribe() {
    if (!_isHasHandlers) return;
    _isHasHandlers = false;
    if (SettingsView* view = _view.Get()) {
        view->EventClose.Unsubscribe(_onClose);
        view->EventToggleSounds.Unsubscribe(_onSounds);
        view->EventToggleVibro.Unsubscribe(_onVibro);
        view->EventRateUs.Unsubscribe(_onRateUs);
    }
}

void SettingsController::Show() {
    SettingsView* view = _view.Get();
    if (!view) return;
    Subscribe();
    const Kestrune::SaveBox saved = Kestrune::SaveBoxLoader::Load();
    // The switches take the saved values without animation and before the view appears, so the
    // player does not see them move.
    if (view->toggleSounds) view->toggleSounds->SetValueInstant(saved.enableSounds);
    if (view->toggleVibro) view->toggleVibro->SetValueInstant(saved.enableVibro);
    view->SetVersion(VersionText());
    view->Show();
}

void SettingsController::Hide() {
    Unsubscribe();
    if (_view) _view->Hide();
}

SettingsController& SettingsController::OnNext(std::function<void()> callback) {
    _nextCallback.Set(std::move(callback));
    return *this;
}

// Each flip reads the record as it is saved now: the level flow may have moved the level on
// while the popup was open, and writing back a record loaded at the opening would undo that.
void SettingsController::ToggleSounds(SettingsToggle& toggle) {
    Kestrune::SaveBox saved = Kestrune::SaveBoxLoader::Load();
    // The new value comes from the record and not from the switch, so the two agree afterwards
    // even if they differed.
    saved.enableSounds = !saved.enableSounds;
    toggle.SetValue(saved.enableSounds);
    Kestrune::SaveBoxLoader::Write(saved);
    // Raised after the write, because listeners that re-read the record must find the new value.
    EventSettingsChanged();
}

// Keeps the order of ToggleSounds: load, flip, show, write, announce.
void SettingsController::ToggleVibro(SettingsToggle& toggle) {
    Kestrune::SaveBox saved = Kestrune::SaveBoxLoader::Load();
    saved.enableVibro = !saved.enableVibro;
    toggle.SetValue(saved.enableVibro);
    Kestrune::SaveBoxLoader::Write(saved);
    EventSettingsChanged();
}

void SettingsController::RateUs() {
    if (!ScreensHooks::openRateUs) {
        Hoxmire::HoxDebug::Warning("The rate-us popup is not available in this build", SENDER);
        return;
    }
    // Hide and not Close: the opener's callback must wait until the player leaves the settings
    // themselves.
    Hide();
    const bool opened = ScreensHooks::openRateUs([] {
        // Looks the controller up when the rate-us popup closes, so no captured pointer has to
        // stay valid until then.
        auto* menu = Hoxmire::HoxEngine::Get<Kestrune::Menu>();
        if (auto* settings = menu ? menu->GetController<SettingsController>() : nullptr) settings->Show();
    });
    // Nothing took over, so the settings come back; otherwise they would stay hidden with no
    // callback to return them.
    if (!opened) Show();
}

void SettingsController::Close() {
    Unsubscribe();
    Hide();
    // The call captures this and runs 0.25 s later, so it goes through the alive token in case the
    // controller is gone by then.
    Hoxmire::HoxDelayed::Call(NEXT_DELAY, _alive.Guard([this] { _nextCallback.Invoke(); }));
}

}  // namespace Scorvale::Screens
