/*
 * Builds the cover under the game's UI root and relays the ends of its fades. Show and Hide give
 * the view a one-shot callback that leads back to ShowComplete or HideComplete, which raise the
 * controller's event and then run the caller's callback. _hiding is set by Hide, so that IsShown
 * can tell a cover fading out from one that is up.
 */
#include "screens/transition/TransitionController.h"

#include <utility>

#include "framework/debug/HoxDebug.h"
#include "framework/inject/HoxInject.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/widgets/UIWidget.h"
#include "template/ObjectFactory.h"

namespace Scorvale::Screens {

namespace {
constexpr const char* SENDER = "[TransitionController]";
constexpr float ANCHOR_LEFT = -10, ANCHOR_TOP = 10, ANCHOR_RIGHT = 10, ANCHOR_BOTTOM = -10;

// The slot is emptied before the call, so a callback may register its successor in the same slot
// without losing it. The explicit null is needed because a moved-from std::function has an
// unspecified content.
void RunOnce(std::function<void()>& slot) {
    std::function<void()> callback = std::move(slot);
    slot = nullptr;
    if (callback) callback();
}
}  // namespace

void TransitionController::AddedToEngine() {
    if (Hoxmire::HoxInject::Injector())
        Hoxmire::HoxInject::Inject(this);
    else
        Hoxmire::HoxDebug::Error("No injector is set: the transition cover has no game to show on", SENDER);
    Engine::Component* root = _game ? _game->UiRoot() : nullptr;
    if (!root) {
        Hoxmire::HoxDebug::Error("There is no UI root: the transition cover is not built", SENDER);
        return;
    }
    _view = Engine::Handle<TransitionView>(
        Kestrune::ObjectFactory::Create<TransitionView>(VIEW_PATH, &root->GetTransform()));
    if (!_view) return;  // the factory has named the path
    _view->SetAnchor(&root->GetSceneObject(), ANCHOR_LEFT, ANCHOR_TOP, ANCHOR_RIGHT, ANCHOR_BOTTOM);
    _view->SetActive(false);
}

void TransitionController::RemovedFromEngine() {
    if (_view) Engine::Destroy(&_view->GetSceneObject());
    _view.Reset();
    _game = nullptr;
}

bool TransitionController::IsShown() const { return _view && _view->Active() && !_hiding; }

TransitionController& TransitionController::Show(float delay) {
    if (!_view) return *this;
    // The view's Show kills a running hide fade, whose completion would have cleared the flag.
    _hiding = false;
    _view->OnShowComplete([this] { ShowComplete(); }).Show(delay);
    return *this;
}

void TransitionController::Hide() {
    if (!_view) return;
    _hiding = true;
    _view->OnHideComplete([this] { HideComplete(); }).Hide();
}

// Raises no event and runs no callback, since no fade is started here.
TransitionController& TransitionController::ShowImmediately() {
    if (!_view) return *this;
    _view->SetActive(true);
    if (Engine::UIWidget* widget = _view->Widget()) widget->SetAlpha(1);
    return *this;
}

void TransitionController::ShowComplete() {
    EventShowComplete.Invoke();
    RunOnce(_finishShowingCallback);
}

void TransitionController::HideComplete() {
    // Cleared ahead of the listeners: if one of them calls Hide again, its new flag must stay set.
    _hiding = false;
    EventHideComplete.Invoke();
    RunOnce(_finishHidingCallback);
}

TransitionController& TransitionController::OnShowComplete(std::function<void()> callback) {
    // Waits for the next completed show: if Hide cuts this one short, the callback stays stored
    // for a later one.
    _finishShowingCallback = std::move(callback);
    return *this;
}

TransitionController& TransitionController::OnHideComplete(std::function<void()> callback) {
    _finishHidingCallback = std::move(callback);
    return *this;
}

PreloaderView* TransitionController::Preloader() {
    PreloaderView* preloader = _view ? _view->preloader.Get() : nullptr;
    Hoxmire::HoxDebug::Assert(preloader == nullptr, "No preloader in the Transition screen.", SENDER);
    return preloader;
}

TransitionController& TransitionController::ShowPreloader(bool visible) {
    if (PreloaderView* preloader = Preloader()) {
        // The argument passed on is the preloader's animate switch; visible only chooses between
        // Show and Hide.
        if (visible)
            preloader->Show(true);
        else
            preloader->Hide(true);
    }
    return *this;
}

TransitionController& TransitionController::ShowPreloaderImmediately(bool visible) {
    if (PreloaderView* preloader = Preloader()) {
        if (visible)
            preloader->Show(false);
        else
            preloader->Hide(false);
    }
    return *this;
}

}  // namespace Scorvale::Screens
