#pragma once
// The UI input system: each frame, right after the input phase, it reads the primary pointer
// (Engine::Input's state) and lets both UI systems pick their own targets from it:
//   - the widget toolkit: the topmost UITouchArea of the UIRoots that have a UICamera
//     (UIRoot::Pick; the first root in UIRoot::All order that hits wins), messages through
//     IUIEventReceiver;
//   - the engine UI: the topmost raycast graphic of the canvases, highest sorting order first
//     (Canvas::Raycast), messages through IUIPointerHandler.
// Neither consumes the pointer: gameplay still reads Engine::Input as it stands, and a touch can
// press a toolkit button and an engine-UI button at once when both lie under it.
//
// It also keeps the layouts current, once per frame after LateUpdate (and at the start of a frame
// only when something is waiting for its first layout or the screen changed size), visiting only
// what registered with it: the UI components join while they are active and enabled (UIRoot,
// Canvas, UIWidget) or wait for their first layout (RectTransform), so nothing scans the scene.
//   - anchored widgets that update each frame: UIWidget::UpdateAnchorsIfChanged, in hierarchy
//     order (UpdateLayouts: UIWidget::UpdateAnchors);
//   - canvases: a whole Canvas::Layout when the canvas is new, its size changed or any object
//     got a new parent since its last layout; otherwise only the rectangles enabled since.
// A rectangle changed through its setters applies itself (and its branch) at once.
//
// One instance per runtime, adopted on first use (UIRoot and Canvas ask for it when enabled).
#include <cstdint>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/Runtime.h"
#include "platform/math/Vector2.h"

namespace Engine {

class Canvas;
class RectTransform;
class SceneObject;
class UIRoot;
class UIWidget;

class UIInput : public FrameSystem {
public:
    static UIInput& Of(Runtime& runtime);
    static UIInput& Current() { return Of(Runtime::Current()); }

    // Toolkit state (also through the UICamera statics).
    [[nodiscard]] int CurrentTouchId() const { return _currentTouchId; }
    [[nodiscard]] Vector2 LastTouchPosition() const { return _lastTouchPosition; }
    [[nodiscard]] SceneObject* WidgetHovered() const { return _widgetHovered.Get(); }
    [[nodiscard]] SceneObject* WidgetPressed() const { return _widgetPressed.Get(); }
    // Engine-UI state: the targets of the free pointer and of the held press.
    [[nodiscard]] SceneObject* CanvasHovered() const { return _canvasHovered.Get(); }
    [[nodiscard]] SceneObject* CanvasPressed() const { return _canvasPressed.Get(); }

    // Whether the held press landed on a toolkit touch area that keeps it (a button, a popup's
    // dimmer), so gameplay reading Engine::Input should leave it alone.
    [[nodiscard]] static bool PressTakenByUI();

    // Whether an engine-UI graphic that takes raycasts lies under the pointer now.
    [[nodiscard]] static bool IsPointerOverEngineUI();

    // Brings every anchored widget and canvas layout up to date now.
    static void UpdateLayouts();

    // The registered roots (scene then hierarchy order) and canvases with no canvas above them
    // (hierarchy order); empty without a current runtime.
    [[nodiscard]] static const std::vector<UIRoot*>& Roots();
    [[nodiscard]] static const std::vector<Canvas*>& TopCanvases();

    // Called by the components from OnEnable and OnDisable (through the current runtime; leaving
    // never creates the system).
    static void Join(UIRoot& root);
    static void Leave(UIRoot& root);
    static void Join(Canvas& canvas);
    static void Leave(Canvas& canvas);
    static void Join(UIWidget& widget);
    static void Leave(UIWidget& widget);
    static void Join(RectTransform& rect);
    static void Leave(RectTransform& rect);

    void OnInput() override;
    void OnLateUpdate() override;

private:
    static UIInput* Existing();
    // The frame's pass; `everything` lays out every canvas whole.
    void Layout(bool everything);
    [[nodiscard]] bool LayoutWaiting();
    // Puts the registered lists in hierarchy order again when they or the hierarchy changed.
    void Order();

    void DispatchWidgets(Vector2 position, Vector2 delta, bool moved, bool down, bool held, bool up);
    void DispatchCanvases(Vector2 position, Vector2 delta, bool moved, bool down, bool held, bool up);

    bool _hasPointer = false;
    Vector2 _pointer{};
    int _currentTouchId = -100;
    Vector2 _lastTouchPosition{};
    Handle<SceneObject> _widgetHovered, _widgetPressed;
    Handle<SceneObject> _canvasHovered, _canvasPressed;
    Vector2 _pressPosition{};

    std::vector<UIRoot*> _roots;
    std::vector<Canvas*> _canvases, _topCanvases;
    std::vector<UIWidget*> _widgets;
    std::uint64_t _widgetsVersion = 0;  // changes as widgets join or leave
    std::vector<RectTransform*> _newRects;
    std::vector<UIWidget*> _widgetScratch;
    std::vector<Canvas*> _canvasScratch;
    std::vector<RectTransform*> _rectScratch;
    std::vector<std::vector<int>> _keyScratch;  // Order's hierarchy keys
    bool _orderStale = false;
    std::uint64_t _orderedHierarchy = 0;
    std::uint64_t _laidOutHierarchy = 0;
    int _laidOutWidth = -1, _laidOutHeight = -1;
};

}  // namespace Engine
