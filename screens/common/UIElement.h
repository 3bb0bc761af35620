#pragma once
// Base of every widget-toolkit view and view item: the cached transform and widget of its object,
// the widget's alpha, the view's own active flag, and anchoring of the view over a target.
//
// The cache is filled by the creation hook (Awake); derived views override Awake and call
// UIElement::Awake first. Active() is the stored flag, not the object's real state: a freshly
// constructed view reads true even before its controller hides it.
#include "platform/core/Component.h"
#include "platform/content/FieldTable.h"
#include "platform/core/Handle.h"
#include "platform/math/Vector2.h"

namespace Engine {
class SceneObject;
class Transform;
class UIWidget;
}  // namespace Engine

namespace Scorvale::Screens {

class UIElement : public Engine::Component {
public:
    // The toolkit widget on the same object, or null when it has none.
    [[nodiscard]] Engine::UIWidget* Widget();
    // The widget's own alpha. Engine::NullReferenceError (naming the object) without a widget.
    [[nodiscard]] float Alpha();
    void SetAlpha(float alpha);

    [[nodiscard]] virtual bool Active() const { return _active; }
    // Stores the flag and switches the view's object on or off.
    virtual void SetActive(bool active);

    // Stretches the widget over the target, each edge offset by its value in UI units, rounded
    // to the nearest integer with halves to even: left and bottom edges from the target's left
    // and bottom sides, right and top edges from its right and top sides. The controllers call
    // SetAnchor(root, -10, 10, 10, -10): the view reaches 10 units beyond every edge of the root.
    // Without a widget (or before the creation hook ran) it is an error line and nothing moves.
    void SetAnchor(Engine::SceneObject* target, float left, float top, float right, float bottom);
    // Here the four floats are the edges' relative positions on the target (0 = left or bottom,
    // 1 = right or top) and the offsets place a rectangle of the widget's current size centred
    // on `point`: left nearest(x - w/2), bottom nearest(y - h/2), right nearest(x + w/2), top
    // nearest(y + h/2).
    void SetAnchor(Engine::SceneObject* target, Engine::Vector2 point, float left, float top, float right,
                   float bottom);

    static void DescribeFields(Engine::FieldTable<UIElement>&) {}

protected:
    // The creation hook: fills the cache.
    void Awake() override;
    [[nodiscard]] Engine::Transform& CachedTransform();

private:
    void Initialize();

    Engine::Handle<Engine::UIWidget> _widget;
    Engine::Transform* _t = nullptr;
    bool _active = true;
    bool _isInitialized = false;
};

}  // namespace Scorvale::Screens
