/*
 * Builds the in-game HUD when the controller joins the engine and passes later calls on to the
 * view's widgets behind null checks. Injection comes first, because the injected game supplies the
 * UI root that the view hangs on. The settings button, its subscription and the cash bar work
 * together: a press hides both and opens the popup, and the popup's close callback shows both and
 * subscribes again. Removal drops the subscription before it destroys the view.
 */
#include "screens/in_game/InGameController.h"

#include "framework/debug/HoxDebug.h"
#include "framework/inject/HoxInject.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "template/ObjectFactory.h"

namespace Scorvale::Screens {

namespace {
constexpr const char* SENDER = "[InGameController]";
constexpr float ANCHOR_LEFT = -10, ANCHOR_TOP = 10, ANCHOR_RIGHT = 10, ANCHOR_BOTTOM = -10;
const Engine::Vector3 CASH_POINT_OFFSET{30, 0, 0};
}  // namespace

void InGameController::AddedToEngine() {
    // Without an injector _game stays null, so the missing root is reported below as well and
    // _view stays empty.
    if (Hoxmire::HoxInject::Injector())
        Hoxmire::HoxInject::Inject(this);
    else
        Hoxmire::HoxDebug::Error("No injector is set: the HUD has no game to show on", SENDER);
    Engine::Component* root = _game ? _game->UiRoot() : nullptr;
    if (!root) {
        Hoxmire::HoxDebug::Error("There is no UI root: the HUD is not built", SENDER);
        return;
    }
    _view = Engine::Handle<InGameView>(Kestrune::ObjectFactory::Create<InGameView>(VIEW_PATH, &root->GetTransform()));
    if (!_view) return;  // the factory has named the path
    _view->SetAnchor(&root->GetSceneObject(), ANCHOR_LEFT, ANCHOR_TOP, ANCHOR_RIGHT, ANCHOR_BOTTOM);
    _view->SetActive(false);
}

void InGameController::RemovedFromEngine() {
    // The subscribed callback holds a plain this, so it is removed while the buttons bar still
    // exists; the flag keeps a stale id from being used.
    if (_settingsSubscribed && _view && _view->buttonsBar) _view->buttonsBar->EventSettings.Unsubscribe(_settings);
    _settingsSubscribed = false;
    if (_view) Engine::Destroy(&_view->GetSceneObject());
    _view.Reset();
    _game = nullptr;
}

void InGameController::Show() {
    if (_view) _view->Show();
}

void InGameController::Hide() {
    if (_view) _view->Hide();
}

InGameController& InGameController::SetCashValue(std::int32_t value) {
    if (CashBar* bar = Bar()) bar->SetValue(static_cast<float>(value));
    return *this;
}

float InGameController::Cash() const { return Bar() ? Bar()->Value() : 0.0f; }

void InGameController::SetCash(float value) {
    if (CashBar* bar = Bar()) bar->SetAnimatedValue(value);
}

InGameController& InGameController::ShowCashBar(bool visible) {
    // The request is remembered even without a view; IsCashBarShown still answers false then,
    // because it also needs the view to be active.
    _cashBarShown = visible;
    if (CashBar* bar = Bar()) bar->Show(visible);
    return *this;
}

bool InGameController::IsCashBarShown() const { return _cashBarShown && IsShown(); }

InGameController& InGameController::ShowProgressBar(bool visible) {
    // The type is qualified because this class has a method named LevelProgress, which hides the
    // plain type name inside its members.
    if (Screens::LevelProgress* progress = Progress()) progress->Show(visible);
    return *this;
}

InGameController& InGameController::ShowSettingsButton(bool visible) {
    ButtonsBar* bar = _view ? _view->buttonsBar.Get() : nullptr;
    if (!bar) return *this;
    if (visible) {
        bar->Show();
        // Repeated calls with true keep the one subscription; a second would overwrite the id in
        // _settings, and the first could no longer be removed.
        if (!_settingsSubscribed) _settings = bar->EventSettings.Subscribe([this] { SettingsHandler(); });
        _settingsSubscribed = true;
    } else {
        bar->Hide();
        if (_settingsSubscribed) bar->EventSettings.Unsubscribe(_settings);
        _settingsSubscribed = false;
        _settings = 0;
    }
    return *this;
}

std::int32_t InGameController::CurrentLevel() const { return Progress() ? Progress()->CurrentLevel() : 0; }

void InGameController::SetCurrentLevel(std::int32_t level) {
    if (Screens::LevelProgress* progress = Progress()) progress->SetCurrentLevel(level);
}

std::int32_t InGameController::NextLevel() const { return Progress() ? Progress()->NextLevel() : 0; }

void InGameController::SetNextLevel(std::int32_t level) {
    if (Screens::LevelProgress* progress = Progress()) progress->SetNextLevel(level);
}

// Answers the target value, not the one the bar shows while it animates toward it.
float InGameController::LevelProgress() const { return Progress() ? Progress()->Progress() : 0.0f; }

void InGameController::SetLevelProgress(float value) {
    if (Screens::LevelProgress* progress = Progress()) progress->SetProgressNow(value);
}

InGameController& InGameController::SetProgress(float value) {
    if (Screens::LevelProgress* progress = Progress()) progress->SetProgress(value);
    return *this;
}

InGameController& InGameController::SetBallsCount(std::int32_t count) {
    if (_view && _view->ballsLabel) _view->ballsLabel->SetText(std::to_string(count));
    return *this;
}

Engine::Vector3 InGameController::GetCashBarPosition() const {
    CashBar* bar = Bar();
    if (!bar) return {};
    const Engine::Transform* view = &_view->GetTransform();
    const Engine::Transform* t = &bar->GetTransform();
    // With the cash bar at (200, -40, 0) in a top bar at (0, 350, 0) and the view at the origin,
    // the sum is (230, 310, 0). Only positions are added; rotation and scale of the ancestors do
    // not enter.
    Engine::Vector3 point = t->LocalPosition() + CASH_POINT_OFFSET;
    for (t = t->Parent(); t; t = t->Parent()) {
        point = point + t->LocalPosition();
        if (t == view) break;
    }
    return point;
}

InGameController& InGameController::ShowRoundText(const std::string& text, float duration) {
    if (_view) _view->ShowRoundText(text, duration);
    return *this;
}

InGameController& InGameController::HideRoundText() {
    if (_view) _view->HideRoundText();
    return *this;
}

void InGameController::SettingsHandler() {
    if (!openSettings) {
        Hoxmire::HoxDebug::Warning("The settings popup is not available in this build", SENDER);
        return;
    }
    // Hiding the button also unsubscribes, so a further press cannot open a second popup before
    // this one has closed.
    ShowSettingsButton(false);
    ShowCashBar(false);
    openSettings([this] {
        ShowSettingsButton(true);
        ShowCashBar(true);
    });
}

}  // namespace Scorvale::Screens
