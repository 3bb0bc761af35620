/*
 * Gives a view cached access to its transform and widget, with alpha, active state and anchoring
 * built on them. Initialize fills the cache once, from Awake or from the first accessor that needs
 * it. Without a widget, reading or setting alpha throws, while anchoring logs an error and changes
 * nothing.
 */
#include "screens/common/UIElement.h"

#include <string>

#include "framework/debug/HoxDebug.h"
#include "platform/math/Mathf.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/widgets/UIWidget.h"

namespace Scorvale::Screens {

namespace {
constexpr const char* SENDER = "[UIElement]";
// Anchor offsets are passed on as whole numbers, so fractions are rounded, not cut off.
int Nearest(float value) { return Engine::Mathf::RoundToInt(value); }
}  // namespace

void UIElement::Awake() { Initialize(); }

void UIElement::Initialize() {
    if (_isInitialized) return;
    _isInitialized = true;
    _t = &GetTransform();
    _widget = GetComponent<Engine::UIWidget>();
}

Engine::Transform& UIElement::CachedTransform() {
    Initialize();
    return *_t;
}

Engine::UIWidget* UIElement::Widget() {
    Initialize();
    return _widget.Get();
}

float UIElement::Alpha() {
    Engine::UIWidget* widget = Widget();
    if (!widget) throw Engine::NullReferenceError("view `" + Name() + "` has no widget");
    return widget->Alpha();
}

void UIElement::SetAlpha(float alpha) {
    Engine::UIWidget* widget = Widget();
    if (!widget) throw Engine::NullReferenceError("view `" + Name() + "` has no widget");
    widget->SetAlpha(alpha);
}

void UIElement::SetActive(bool active) {
    _active = active;
    GetSceneObject().SetActive(active);
}

// Stretches the widget across the target, the four values being offsets from the matching edges: a
// 10-unit inset is left 10, top -10, right -10, bottom 10. It reads the cached widget without
// filling the cache, so Initialize must have run.
void UIElement::SetAnchor(Engine::SceneObject* target, float left, float top, float right, float bottom) {
    Engine::UIWidget* widget = _widget.Get();
    if (!widget) {
        Hoxmire::HoxDebug::Error("View `" + Name() + "` has no widget to anchor", SENDER);
        return;
    }
    // The toolkit takes its pairs in the order left, bottom, right, top, unlike the parameters
    // above.
    widget->SetAnchor(target, 0.0f, Nearest(left), 0.0f, Nearest(bottom), 1.0f, Nearest(right), 1.0f, Nearest(top));
}

// Here the four floats are relative anchors, and the offsets come from the widget's current size
// centred on `point`: a 100 x 40 widget at (20, 10) gets -30 and 70 across, -10 and 30 up.
void UIElement::SetAnchor(Engine::SceneObject* target, Engine::Vector2 point, float left, float top, float right,
                          float bottom) {
    Engine::UIWidget* widget = _widget.Get();
    if (!widget) {
        Hoxmire::HoxDebug::Error("View `" + Name() + "` has no widget to anchor", SENDER);
        return;
    }
    const float halfWidth = static_cast<float>(widget->Width()) / 2;
    const float halfHeight = static_cast<float>(widget->Height()) / 2;
    widget->SetAnchor(target, left, Nearest(point.x - halfWidth), bottom, Nearest(point.y - halfHeight), right,
                      Nearest(point.x + halfWidth), top, Nearest(point.y + halfHeight));
}

}  // namespace Scorvale::Screens
