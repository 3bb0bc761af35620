/*
 * Builds the touch stick's view when the controller joins the engine, destroys it when the
 * controller leaves, and passes calls on to it in between. Each forwarding method tests the handle
 * first, so a call made without a view does nothing, and a callback given then is dropped.
 */
#include "screens/touch_stick/TouchStickController.h"

#include "framework/debug/HoxDebug.h"
#include "framework/inject/HoxInject.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/widgets/UIRoot.h"
#include "template/ObjectFactory.h"

namespace Scorvale::Screens {

void TouchStickController::AddedToEngine() {
    // Injection fills _uiRoot, so it has to run before the root is read below.
    if (Hoxmire::HoxInject::Injector()) Hoxmire::HoxInject::Inject(this);
    Engine::UIRoot* root = _uiRoot.Get();
    if (!root) {
        Hoxmire::HoxDebug::Error("There is no UI root: the touch stick is not built", "[TouchStickController]");
        return;
    }
    _view = Kestrune::ObjectFactory::Create<TouchStickView>(VIEW_PATH, &root->GetTransform());
    // Fades only the ring and knob sprites; the view stays enabled and can still take a press.
    SetVisible(false);
}

void TouchStickController::RemovedFromEngine() {
    if (_view) Engine::Destroy(&_view->GetSceneObject());
    // With the handle emptied, later calls fall through the null tests.
    _view.Reset();
}

void TouchStickController::Show() {
    if (_view) _view->Show();
}
void TouchStickController::Hide() {
    if (_view) _view->Hide();
}

TouchStickController& TouchStickController::SetEnable(bool enable) {
    if (_view) _view->SetEnable(enable);
    return *this;
}
TouchStickController& TouchStickController::SetVisible(bool visible) {
    if (_view) _view->SetVisible(visible);
    return *this;
}
TouchStickController& TouchStickController::Reset() {
    if (_view) _view->Reset();
    return *this;
}
TouchStickController& TouchStickController::OnTouch(std::function<void()> callback) {
    if (_view) _view->OnTouch(std::move(callback));
    return *this;
}
TouchStickController& TouchStickController::OnRelease(std::function<void()> callback) {
    if (_view) _view->OnRelease(std::move(callback));
    return *this;
}
void TouchStickController::SetStickOffset(float offset) {
    if (_view) _view->SetStickOffset(offset);
}

}  // namespace Scorvale::Screens
