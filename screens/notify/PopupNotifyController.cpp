/*
 * Builds the toast view under the UI root, keeps it switched off and turns it on for each notice.
 * The view raises EventComplete when it is done, and the subscription made in AddedToEngine
 * switches it off again.
 */
#include "screens/notify/PopupNotifyController.h"

#include "framework/debug/HoxDebug.h"
#include "framework/inject/HoxInject.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/widgets/UIRoot.h"
#include "template/ObjectFactory.h"

namespace Scorvale::Screens {

void PopupNotifyController::AddedToEngine() {
    if (Hoxmire::HoxInject::Injector()) Hoxmire::HoxInject::Inject(this);
    auto* root = _game ? dynamic_cast<Engine::UIRoot*>(_game->UiRoot()) : nullptr;
    if (!root) {
        Hoxmire::HoxDebug::Error("There is no UI root: the notice toast is not built", "[PopupNotifyController]");
        return;
    }
    _view = Kestrune::ObjectFactory::Create<PopupNotifyView>(VIEW_PATH, &root->GetTransform());
    if (!_view) return;
    _view->SetAnchor(&root->GetSceneObject(), -10, 10, 10, -10);
    _view->SetActive(false);
    // Captures a copy of the handle rather than this, and tests it before use.
    _onComplete = _view->EventComplete.Subscribe([view = _view] {
        if (view) view->SetActive(false);
    });
}

void PopupNotifyController::RemovedFromEngine() {
    if (PopupNotifyView* view = _view.Get()) {
        view->EventComplete.Unsubscribe(_onComplete);
        Engine::Destroy(&view->GetSceneObject());
    }
    _view.Reset();
}

// Returns the controller even without a view, so a chained Show still works and simply does
// nothing.
PopupNotifyController& PopupNotifyController::SetDescription(const std::string& text) {
    if (_view) _view->SetDescription(text);
    return *this;
}

void PopupNotifyController::Show() {
    PopupNotifyView* view = _view.Get();
    if (!view) return;
    view->SetActive(true);
    view->Show();
}

}  // namespace Scorvale::Screens
