#include "platform/ui/UIInput.h"

#include <memory>
#include <utility>
#include <vector>

#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/widgets/IUIEventReceiver.h"
#include "platform/ui/canvas/IUIPointerHandler.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/widgets/UICamera.h"
#include "platform/ui/canvas/UIGraphic.h"
#include "platform/ui/widgets/UIRoot.h"
#include "platform/ui/widgets/UITouchArea.h"
#include "platform/ui/widgets/UIWidget.h"

namespace Engine {

namespace {

// Calls f on every active, enabled component of `object` that implements I. The list is taken
// first and each component re-checked before its call, so receivers may destroy or disable
// things while the message goes round.
template <class I, class F>
void Send(SceneObject* object, F&& f) {
    if (!object || !object->IsAlive()) return;
    std::vector<std::pair<Handle<Component>, I*>> targets;
    for (const auto& c : object->Components())
        if (auto* i = dynamic_cast<I*>(c.get())) targets.emplace_back(Handle<Component>(c.get()), i);
    for (auto& [handle, receiver] : targets) {
        Component* c = handle.Get();
        if (c && c->IsActiveAndEnabled()) f(*receiver);
    }
}

template <class I>
bool HasReceiver(const SceneObject& object) {
    for (const auto& c : object.Components())
        if (c->IsAlive() && c->IsActiveAndEnabled() && dynamic_cast<I*>(c.get())) return true;
    return false;
}

SceneObject* PickWidget(Vector2 position) {
    for (UIRoot* root : UIRoot::All()) {
        if (!root->EventCamera()) continue;
        if (UITouchArea* area = root->Pick(position)) return &area->GetSceneObject();
    }
    return nullptr;
}

// The handler object under the pointer; `hit` tells whether any graphic caught it (a graphic
// without a handler above it still hides what lies below).
SceneObject* PickCanvas(Vector2 position, bool* hit = nullptr) {
    const std::vector<Canvas*> canvases = Canvas::All();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        UIGraphic* g = (*it)->Raycast(position);
        if (!g) continue;
        if (hit) *hit = true;
        for (Transform* t = &g->GetTransform(); t; t = t->Parent()) {
            SceneObject& o = t->GetSceneObject();
            if (HasReceiver<IUIPointerHandler>(o)) return &o;
            if (&o == &(*it)->GetSceneObject()) break;
        }
        return nullptr;
    }
    if (hit) *hit = false;
    return nullptr;
}

}  // namespace

UIInput& UIInput::Of(Runtime& runtime) {
    if (auto* input = runtime.FindSystem<UIInput>()) return *input;
    return runtime.AdoptSystem(std::make_unique<UIInput>());
}

bool UIInput::IsPointerOverEngineUI() {
    if (!Runtime::HasCurrent()) return false;
    bool hit = false;
    PickCanvas(Runtime::Current().GetInput().pointer, &hit);
    return hit;
}

void UIInput::UpdateLayouts() {
    if (!Runtime::HasCurrent()) return;
    for (UIRoot* root : UIRoot::All())
        root->GetSceneObject().VisitPreOrder(false, [](const SceneObject& o) {
            for (UIWidget* w : o.GetComponents<UIWidget>())
                if (w->IsActiveAndEnabled() && w->IsAnchored() && w->UpdateAnchorsEachFrame()) w->UpdateAnchors();
            return true;
        });
    for (Canvas* c : Canvas::All()) c->Layout();
}

void UIInput::OnLateUpdate() { UpdateLayouts(); }

void UIInput::OnInput() {
    UpdateLayouts();
    const InputState& in = Runtime::Current().GetInput();
    const Vector2 position = in.pointer;
    const bool moved = !_hasPointer || position.x != _pointer.x || position.y != _pointer.y;
    const Vector2 delta = _hasPointer ? position - _pointer : Vector2{};
    _pointer = position;
    _hasPointer = true;
    DispatchWidgets(position, delta, moved, in.down, in.held, in.up);
    DispatchCanvases(position, delta, moved, in.down, in.held, in.up);
}

void UIInput::DispatchWidgets(Vector2 position, Vector2 delta, bool moved, bool down, bool held, bool up) {
    if (!down && !up && !moved) return;
    _lastTouchPosition = position;
    _currentTouchId = UICamera::PrimaryTouchId;
    auto hoverTo = [this](SceneObject* target) {
        SceneObject* old = _widgetHovered.Get();
        if (old == target) return;
        _widgetHovered = target;
        Send<IUIEventReceiver>(old, [](IUIEventReceiver& r) { r.OnHover(false); });
        Send<IUIEventReceiver>(target, [](IUIEventReceiver& r) { r.OnHover(true); });
    };
    if (down) {
        SceneObject* target = PickWidget(position);
        hoverTo(target);
        _widgetPressed = target;
        Send<IUIEventReceiver>(target, [](IUIEventReceiver& r) { r.OnPress(true); });
    }
    if (held && !down && moved)
        Send<IUIEventReceiver>(_widgetPressed.Get(), [delta](IUIEventReceiver& r) { r.OnDrag(delta); });
    if (up) {
        SceneObject* pressed = _widgetPressed.Get();
        _widgetPressed.Reset();
        if (pressed) {
            Send<IUIEventReceiver>(pressed, [](IUIEventReceiver& r) { r.OnPress(false); });
            if (PickWidget(position) == pressed) Send<IUIEventReceiver>(pressed, [](IUIEventReceiver& r) { r.OnClick(); });
        }
        hoverTo(PickWidget(position));
    }
    if (!down && !up && !held) hoverTo(PickWidget(position));
    _currentTouchId = UICamera::NoTouch;
}

void UIInput::DispatchCanvases(Vector2 position, Vector2 delta, bool moved, bool down, bool held, bool up) {
    if (!down && !up && !moved) return;
    UIPointerEvent e;
    e.position = position;
    e.delta = delta;
    e.pressPosition = _pressPosition;
    auto hoverTo = [this, &e](SceneObject* target) {
        SceneObject* old = _canvasHovered.Get();
        if (old == target) return;
        _canvasHovered = target;
        Send<IUIPointerHandler>(old, [&e](IUIPointerHandler& h) { h.OnPointerExit(e); });
        Send<IUIPointerHandler>(target, [&e](IUIPointerHandler& h) { h.OnPointerEnter(e); });
    };
    if (down) {
        SceneObject* target = PickCanvas(position);
        hoverTo(target);
        _pressPosition = e.pressPosition = position;
        _canvasPressed = target;
        Send<IUIPointerHandler>(target, [&e](IUIPointerHandler& h) { h.OnPointerDown(e); });
    }
    if (held && !down && moved) Send<IUIPointerHandler>(_canvasPressed.Get(), [&e](IUIPointerHandler& h) { h.OnDrag(e); });
    if (up) {
        SceneObject* pressed = _canvasPressed.Get();
        _canvasPressed.Reset();
        if (pressed) {
            Send<IUIPointerHandler>(pressed, [&e](IUIPointerHandler& h) { h.OnPointerUp(e); });
            if (PickCanvas(position) == pressed) Send<IUIPointerHandler>(pressed, [&e](IUIPointerHandler& h) { h.OnPointerClick(e); });
        }
        hoverTo(PickCanvas(position));
    }
    if (!down && !up && !held) hoverTo(PickCanvas(position));
}

}  // namespace Engine
