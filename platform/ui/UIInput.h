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
// It also keeps the layouts current: anchored widgets (UIWidget::UpdateAnchors) and canvases
// (Canvas::Layout) at the start of the frame, before the pointer is dispatched, and again after
// LateUpdate.
//
// One instance per runtime, adopted on first use (UIRoot and Canvas ask for it when enabled).
#include "platform/core/Handle.h"
#include "platform/core/Runtime.h"
#include "platform/math/Vector2.h"

namespace Engine {

class SceneObject;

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

    // Whether an engine-UI graphic that takes raycasts lies under the pointer now.
    [[nodiscard]] static bool IsPointerOverEngineUI();

    // Brings every anchored widget and canvas layout up to date now.
    static void UpdateLayouts();

    void OnInput() override;
    void OnLateUpdate() override;

private:
    void DispatchWidgets(Vector2 position, Vector2 delta, bool moved, bool down, bool held, bool up);
    void DispatchCanvases(Vector2 position, Vector2 delta, bool moved, bool down, bool held, bool up);

    bool _hasPointer = false;
    Vector2 _pointer{};
    int _currentTouchId = -100;
    Vector2 _lastTouchPosition{};
    Handle<SceneObject> _widgetHovered, _widgetPressed;
    Handle<SceneObject> _canvasHovered, _canvasPressed;
    Vector2 _pressPosition{};
};

}  // namespace Engine
