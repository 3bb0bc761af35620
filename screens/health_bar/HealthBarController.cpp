/*
 * Sits between the game and the health-bar layer: callers hold a bar by its index, and each call
 * goes on to the view or to the bar behind that index. AddedToEngine has to run first, since it
 * gets the game and builds the view under its UI root. Without a view, requests return -1 and the
 * other bar calls change nothing. World positions pass through ConvertToUICoordinates on their way
 * to a bar, while the plain variants take layer positions as they are.
 */
#include "screens/health_bar/HealthBarController.h"

#include "framework/debug/HoxDebug.h"
#include "framework/inject/HoxInject.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/ui/widgets/UIRoot.h"
#include "template/ObjectFactory.h"

namespace Scorvale::Screens {

namespace {
constexpr const char* SENDER = "[HealthBarController]";
constexpr float ANCHOR_LEFT = -10, ANCHOR_TOP = 10, ANCHOR_RIGHT = 10, ANCHOR_BOTTOM = -10;
}  // namespace

void HealthBarController::AddedToEngine() {
    _worldCamera = Engine::Handle<Engine::Camera>(Engine::Camera::Main());
    if (Hoxmire::HoxInject::Injector())
        Hoxmire::HoxInject::Inject(this);
    else
        Hoxmire::HoxDebug::Error("No injector is set: the health bars have no game to show on", SENDER);
    // Injection fills _game, so the root can be looked up only after it. The cast gives null both
    // for a missing root and for one of another type, and either ends the setup.
    auto* root = _game ? dynamic_cast<Engine::UIRoot*>(_game->UiRoot()) : nullptr;
    if (!root) {
        Hoxmire::HoxDebug::Error("There is no UI root: the health bars are not built", SENDER);
        return;
    }
    _view = Engine::Handle<HealthBarView>(Kestrune::ObjectFactory::Create<HealthBarView>(VIEW_PATH, &root->GetTransform()));
    if (!_view) return;
    _view->SetAnchor(&root->GetSceneObject(), ANCHOR_LEFT, ANCHOR_TOP, ANCHOR_RIGHT, ANCHOR_BOTTOM);
    // The layer starts switched off; Show switches it on through ShowLayer.
    _view->SetActive(false);
}

void HealthBarController::RemovedFromEngine() {
    if (_view) Engine::Destroy(&_view->GetSceneObject());
    // With the handle empty, later calls take their no-view path.
    _view.Reset();
}

void HealthBarController::Show() {
    if (!_view) return;
    _view->hideThenFull = false;
    _view->ShowLayer();
}

void HealthBarController::Hide() {
    if (_view) _view->HideLayer();
}

int HealthBarController::RequestBar(HealthBarKind aKind) { return _view ? _view->RequestBar(aKind) : -1; }
void HealthBarController::ReleaseBar(int aIndex) {
    if (_view) _view->ReleaseBar(aIndex);
}
void HealthBarController::ReleaseAllBars() {
    if (_view) _view->ReleaseAllBars();
}

Engine::Vector3 HealthBarController::ConvertToUICoordinates(Engine::Vector3 worldPosition) {
    // A reloaded level may bring its own camera; the first one seen may be gone.
    if (!_worldCamera) _worldCamera = Engine::Handle<Engine::Camera>(Engine::Camera::Main());
    Engine::UIRoot* root = Root();
    // Without a camera or a root the result is the zero vector, not an error.
    if (!_worldCamera || !root) return {};
    return root->WorldToLayerPosition(*_worldCamera, worldPosition);
}

Engine::UIRoot* HealthBarController::Root() {
    // Asked for every bar every frame: the game's root is looked at as a UIRoot once while it stays.
    Engine::Component* given = _game ? _game->UiRoot() : nullptr;
    if (!given) return nullptr;
    // A component that is no UIRoot leaves the handle null, so callers get null and the cast is
    // tried again next time.
    if (_root.Get() != given) _root = Engine::Handle<Engine::UIRoot>(dynamic_cast<Engine::UIRoot*>(given));
    return _root.Get();
}

void HealthBarController::UpdateBarWorld(int aBarIndex, float aValue, Engine::Vector3 aWorldPosition) {
    // The bar is checked before converting, so a released index costs no projection.
    if (_view && _view->Bar(aBarIndex)) _view->UpdateBar(aBarIndex, aValue, ConvertToUICoordinates(aWorldPosition));
}

void HealthBarController::UpdateBar(int aBarIndex, float aValue, Engine::Vector3 aPosition) {
    if (_view) _view->UpdateBar(aBarIndex, aValue, aPosition);
}

void HealthBarController::SetPositionWorld(int aIndex, Engine::Vector3 aWorldPosition) {
    SetPosition(aIndex, ConvertToUICoordinates(aWorldPosition));
}

void HealthBarController::SetPosition(int aIndex, Engine::Vector3 aPosition) {
    if (HealthBarItem* bar = _view ? _view->Bar(aIndex) : nullptr) bar->SetPosition(aPosition);
}

void HealthBarController::SetVisible(int aIndex, bool value) {
    if (HealthBarItem* bar = _view ? _view->Bar(aIndex) : nullptr) bar->SetActive(value);
}

HealthBarController& HealthBarController::SetFlag(int aBarIndex, Flags flag) {
    if (HealthBarItem* bar = _view ? _view->Bar(aBarIndex) : nullptr) bar->SetFlag(flag);
    return *this;
}

HealthBarController& HealthBarController::SetPlayerName(int aBarIndex, const std::string& text) {
    if (HealthBarItem* bar = _view ? _view->Bar(aBarIndex) : nullptr) bar->SetPlayerName(text);
    return *this;
}

HealthBarController& HealthBarController::SetScale(int aBarIndex, float value) {
    // Releasing a bar puts its scale back to 1, so a custom scale has to be set again after each
    // request.
    if (HealthBarItem* bar = _view ? _view->Bar(aBarIndex) : nullptr) bar->GetTransform().SetLocalScale({value, value, value});
    return *this;
}

}  // namespace Scorvale::Screens
