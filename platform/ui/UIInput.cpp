/*
 * Keeps the lists of live UI components, lays them out and turns the pointer's state into messages
 * for both UI systems. Components join and leave the lists, which are sorted into hierarchy order
 * only when next needed. Input first brings waiting layout up to date, then picks the object under
 * the pointer and sends hover, press, drag and click messages, to the widgets before the canvases.
 * Pressed and hovered objects are remembered between frames through handles, separately for each
 * system, so a drag or release reaches the object that took the press.
 */
#include "platform/ui/UIInput.h"

#include <algorithm>
#include <climits>
#include <memory>
#include <utility>
#include <vector>

#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/widgets/IUIEventReceiver.h"
#include "platform/ui/canvas/IUIPointerHandler.h"
#include "platform/core/Input.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/canvas/RectTransform.h"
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
    // A null target is normal here: it means that nothing was under the pointer.
    if (!object || !object->IsAlive()) return;
    std::vector<std::pair<Handle<Component>, I*>> targets;
    for (const auto& c : object->Components())
        if (auto* i = dynamic_cast<I*>(c.get())) targets.emplace_back(Handle<Component>(c.get()), i);
    for (auto& [handle, receiver] : targets) {
        Component* c = handle.Get();
        if (c && c->IsActiveAndEnabled()) f(*receiver);
    }
}

// Applies the conditions Send uses, so an object picked through it has a component ready to take
// the message.
template <class I>
bool HasReceiver(const SceneObject& object) {
    for (const auto& c : object.Components())
        if (c->IsAlive() && c->IsActiveAndEnabled() && dynamic_cast<I*>(c.get())) return true;
    return false;
}

// The first root in the list whose event camera exists and which finds a touch area wins; roots
// without an event camera take no input.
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
    // Walked from the back, so the last canvas in the list gets the first chance to catch the
    // pointer.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        UIGraphic* g = (*it)->Raycast(position);
        if (!g) continue;
        if (hit) *hit = true;
        // The nearest object upwards with a handler receives the events, so a press on a label
        // inside a button goes to the button.
        for (Transform* t = &g->GetTransform(); t; t = t->Parent()) {
            SceneObject& o = t->GetSceneObject();
            if (HasReceiver<IUIPointerHandler>(o)) return &o;
            // Checked after the handler test, so the canvas object itself may still handle the
            // event, but nothing above it can.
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

// Holds from the frame of the press until its release, and for widgets only. A pressed object
// without a touch area counts as taking the press; one whose area passes touches does not.
bool UIInput::PressTakenByUI() {
    const UIInput* input = Existing();
    const SceneObject* pressed = input ? input->_widgetPressed.Get() : nullptr;
    if (!pressed) return false;
    const auto* area = pressed->GetComponent<UITouchArea>();
    return !area || !area->PassesTouches();
}

// Picks afresh at the current pointer instead of using the stored hover, so a graphic without any
// handler counts too.
bool UIInput::IsPointerOverEngineUI() {
    if (!Runtime::HasCurrent()) return false;
    bool hit = false;
    PickCanvas(Runtime::Current().GetInput().pointer, &hit);
    return hit;
}

// Unlike Of, this never creates the system, so leaving or asking a question does not bring one
// into being.
UIInput* UIInput::Existing() { return Runtime::HasCurrent() ? Runtime::Current().FindSystem<UIInput>() : nullptr; }

// Forces the full pass: anchors and canvases are worked out again even where no change was
// noticed.
void UIInput::UpdateLayouts() {
    if (UIInput* in = Existing()) in->Layout(true);
}

namespace {

// Scene (in load order), then the sibling places from the root down: sorts objects in scene then
// hierarchy order. Written into `key`, whose room is kept from one ordering to the next.
void HierarchyKey(const SceneObject& object, const std::vector<Scene*>& scenes, std::vector<int>& key) {
    key.clear();
    const Transform* root = &object.GetTransform();
    for (const Transform* t = root; t; t = t->Parent()) root = t;
    const Scene* scene = root->GetSceneObject().GetScene();
    const auto place = std::find(scenes.begin(), scenes.end(), scene);
    // An object outside the loaded scenes gets the largest key and sorts after all the others.
    if (!scene || place == scenes.end()) {
        key.push_back(INT_MAX);
        return;
    }
    // Places are gathered from the object upwards and then reversed. Child 3 of root object 1 in
    // scene 0 pushes 3, 1, 0 and ends as {0, 1, 3}. Its parent has {0, 1}, a prefix, which
    // compares as smaller, so parents come before their children.
    for (const Transform* t = &object.GetTransform(); t; t = t->Parent()) key.push_back(t->SiblingIndex());
    key.push_back(static_cast<int>(place - scenes.begin()));
    std::reverse(key.begin(), key.end());
}

// A stable sort by the keys. The lists are mostly in order already (a joined item at the end,
// a moved one out of place), so an insertion sort does little more than read the keys.
template <class T>
void SortByHierarchy(std::vector<T*>& items, const std::vector<Scene*>& scenes, std::vector<std::vector<int>>& keys) {
    if (items.size() < 2) return;
    // The scratch only grows, so the inner vectors keep their memory for the next ordering.
    if (keys.size() < items.size()) keys.resize(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) HierarchyKey(items[i]->GetSceneObject(), scenes, keys[i]);
    // Keys and items are swapped together to stay matched. The strict comparison leaves equal keys
    // in the order they had.
    for (std::size_t i = 1; i < items.size(); ++i)
        for (std::size_t j = i; j > 0 && keys[j] < keys[j - 1]; --j) {
            std::swap(keys[j], keys[j - 1]);
            std::swap(items[j], items[j - 1]);
        }
}

// Starts at the parent, so the canvas does not count itself.
bool HasCanvasAbove(const Canvas& c) {
    for (const Transform* t = c.GetTransform().Parent(); t; t = t->Parent())
        if (t->GetSceneObject().GetComponent<Canvas>()) return true;
    return false;
}

template <class T>
void Drop(std::vector<T*>& items, const T* item) {
    items.erase(std::remove(items.begin(), items.end(), item), items.end());
}

}  // namespace

// Does nothing unless a component joined or left, or the hierarchy's order changed since the last
// sort. Code that reads the sorted lists calls this first.
void UIInput::Order() {
    const std::uint64_t hierarchy = Transform::OrderGeneration();
    if (!_orderStale && hierarchy == _orderedHierarchy) return;
    _orderStale = false;
    _orderedHierarchy = hierarchy;
    const std::vector<Scene*> scenes = LoadedScenes();
    SortByHierarchy(_roots, scenes, _keyScratch);
    SortByHierarchy(_widgets, scenes, _keyScratch);
    _topCanvases.clear();
    for (Canvas* c : _canvases)
        if (!HasCanvasAbove(*c)) _topCanvases.push_back(c);
    SortByHierarchy(_topCanvases, scenes, _keyScratch);
}

// Returns the live list, so a caller whose loop may enable or disable roots should walk a copy.
// Without a runtime or this system the shared empty list is returned.
const std::vector<UIRoot*>& UIInput::Roots() {
    static const std::vector<UIRoot*> none;
    UIInput* in = Existing();
    if (!in) return none;
    in->Order();
    return in->_roots;
}

const std::vector<Canvas*>& UIInput::TopCanvases() {
    static const std::vector<Canvas*> none;
    UIInput* in = Existing();
    if (!in) return none;
    in->Order();
    return in->_topCanvases;
}

// Appends without sorting; the flag leaves that to the next Order, so many joins in a row cost one
// sort.
void UIInput::Join(UIRoot& root) {
    if (!Runtime::HasCurrent()) return;
    UIInput& in = Of(Runtime::Current());
    in._roots.push_back(&root);
    in._orderStale = true;
}
void UIInput::Leave(UIRoot& root) {
    if (UIInput* in = Existing()) {
        Drop(in->_roots, &root);
        in->_orderStale = true;
    }
}
void UIInput::Join(Canvas& canvas) {
    if (!Runtime::HasCurrent()) return;
    UIInput& in = Of(Runtime::Current());
    in._canvases.push_back(&canvas);
    in._orderStale = true;
}
// _topCanvases may still hold the canvas until the next Order rebuilds it, which the flag brings
// about.
void UIInput::Leave(Canvas& canvas) {
    if (UIInput* in = Existing()) {
        Drop(in->_canvases, &canvas);
        in->_orderStale = true;
    }
}
void UIInput::Join(UIWidget& widget) {
    if (!Runtime::HasCurrent()) return;
    UIInput& in = Of(Runtime::Current());
    in._widgets.push_back(&widget);
    // Tells a Layout in progress that its copy of the list may be out of date.
    ++in._widgetsVersion;
    in._orderStale = true;
}
void UIInput::Leave(UIWidget& widget) {
    if (UIInput* in = Existing()) {
        Drop(in->_widgets, &widget);
        ++in->_widgetsVersion;
        in->_orderStale = true;
    }
}
// New rectangles wait here for a single Apply in the next Layout. Their list is not sorted, so the
// order stays valid.
void UIInput::Join(RectTransform& rect) {
    if (Runtime::HasCurrent()) Of(Runtime::Current())._newRects.push_back(&rect);
}
void UIInput::Leave(RectTransform& rect) {
    if (UIInput* in = Existing()) Drop(in->_newRects, &rect);
}

// A cheap check for joined, moved or resized UI. It does not look at widgets' anchors or at
// NeedsLayout, which are left to the pass in OnLateUpdate.
bool UIInput::LayoutWaiting() {
    return !_newRects.empty() || _orderStale || Transform::HierarchyGeneration() != _laidOutHierarchy ||
           Screen::Width() != _laidOutWidth || Screen::Height() != _laidOutHeight;
}

void UIInput::Layout(bool everything) {
    Order();
    // Callbacks below may enable or disable UI: walk copies, each entry checked before use.
    _widgetScratch = _widgets;
    // While the version stays the same no widget has joined or left, so the search through the
    // list for each entry can be skipped.
    const std::uint64_t joined = _widgetsVersion;
    const UIWidget::AnchorPass pass;
    for (UIWidget* w : _widgetScratch)
        if ((joined == _widgetsVersion || std::find(_widgets.begin(), _widgets.end(), w) != _widgets.end()) &&
            w->IsAnchored() && w->UpdateAnchorsEachFrame()) {
            if (everything)
                w->UpdateAnchors();
            else
                w->UpdateAnchorsIfChanged();
        }
    // Compared after the anchors have run, so changes they caused count in this pass. The new
    // values are stored before the canvases are laid out, so a hierarchy change made during that
    // step still shows as waiting next time.
    const bool reparented = Transform::HierarchyGeneration() != _laidOutHierarchy;
    const bool resized = Screen::Width() != _laidOutWidth || Screen::Height() != _laidOutHeight;
    _laidOutHierarchy = Transform::HierarchyGeneration();
    _laidOutWidth = Screen::Width();
    _laidOutHeight = Screen::Height();
    // Each entry is looked up in _canvases by address before it is used, since a callback may have
    // removed it.
    _canvasScratch = _topCanvases;
    for (Canvas* c : _canvasScratch)
        if (std::find(_canvases.begin(), _canvases.end(), c) != _canvases.end() &&
            (everything || reparented || resized || c->NeedsLayout()))
            c->Layout();
    // Swapping empties the waiting list first, so a rectangle that joins during Apply is kept for
    // the next pass.
    _rectScratch.swap(_newRects);
    _newRects.clear();
    for (RectTransform* rect : _rectScratch) rect->Apply();
    _rectScratch.clear();
}

void UIInput::OnLateUpdate() { Layout(false); }

void UIInput::OnInput() {
    // Layout comes before picking, so the pointer is tested against where things are now.
    if (LayoutWaiting()) Layout(false);
    const InputState& in = Runtime::Current().GetInput();
    const Vector2 position = in.pointer;
    // The first call counts as a move with zero delta, so hover is found at once without a jump
    // from a made-up position.
    const bool moved = !_hasPointer || position.x != _pointer.x || position.y != _pointer.y;
    const Vector2 delta = _hasPointer ? position - _pointer : Vector2{};
    _pointer = position;
    _hasPointer = true;
    DispatchWidgets(position, delta, moved, in.down, in.held, in.up);
    DispatchCanvases(position, delta, moved, in.down, in.held, in.up);
}

void UIInput::DispatchWidgets(Vector2 position, Vector2 delta, bool moved, bool down, bool held, bool up) {
    // A still pointer with no button change costs no picking.
    if (!down && !up && !moved) return;
    _lastTouchPosition = position;
    _currentTouchId = UICamera::PrimaryTouchId;
    // The old object hears that it lost the hover before the new one hears that it gained it; no
    // message goes out when the target is unchanged.
    auto hoverTo = [this](SceneObject* target) {
        SceneObject* old = _widgetHovered.Get();
        if (old == target) return;
        _widgetHovered = target;
        Send<IUIEventReceiver>(old, [](IUIEventReceiver& r) { r.OnHover(false); });
        Send<IUIEventReceiver>(target, [](IUIEventReceiver& r) { r.OnHover(true); });
    };
    // Press and release are separate tests, so a tap that goes down and up within one frame still
    // gives press, release and click.
    if (down) {
        SceneObject* target = PickWidget(position);
        hoverTo(target);
        _widgetPressed = target;
        Send<IUIEventReceiver>(target, [](IUIEventReceiver& r) { r.OnPress(true); });
    }
    // Drags go to the object that took the press, even after the pointer has left it.
    if (held && !down && moved)
        Send<IUIEventReceiver>(_widgetPressed.Get(), [delta](IUIEventReceiver& r) { r.OnDrag(delta); });
    if (up) {
        SceneObject* pressed = _widgetPressed.Get();
        // Cleared before the messages, so PressTakenByUI already answers false while receivers
        // handle the release.
        _widgetPressed.Reset();
        if (pressed) {
            Send<IUIEventReceiver>(pressed, [](IUIEventReceiver& r) { r.OnPress(false); });
            // A click needs the release over the pressed object. The pick is made after the
            // release message, so it sees any change that message caused.
            if (PickWidget(position) == pressed) Send<IUIEventReceiver>(pressed, [](IUIEventReceiver& r) { r.OnClick(); });
        }
        hoverTo(PickWidget(position));
    }
    // While a button is held the hover stays where it was; the release picks it again.
    if (!down && !up && !held) hoverTo(PickWidget(position));
    // The touch id is valid only while messages are being sent.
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
        // Stored for later frames as well: after a press at (100, 50), a drag at (130, 50) still
        // reports (100, 50) as its press position.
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
            // The picks compare handler objects, not graphics, so pressing a button's label and
            // releasing on its icon is still a click.
            if (PickCanvas(position) == pressed) Send<IUIPointerHandler>(pressed, [&e](IUIPointerHandler& h) { h.OnPointerClick(e); });
        }
        hoverTo(PickCanvas(position));
    }
    if (!down && !up && !held) hoverTo(PickCanvas(position));
}

}  // namespace Engine
