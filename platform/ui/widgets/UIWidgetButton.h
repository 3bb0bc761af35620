#pragma once
// The toolkit's button: recolours its tween target's widget while hovered or pressed and raises
// Clicked on a click. With no target (SetTweenTarget(nullptr)) it recolours nothing. The target
// is the button's own object until one is set.
#include "platform/math/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/content/FieldTable.h"
#include "platform/core/Handle.h"
#include "platform/ui/widgets/IUIEventReceiver.h"

namespace Engine {

class SceneObject;

class UIWidgetButton : public Component, public IUIEventReceiver {
public:
    Event<> Clicked;

    [[nodiscard]] SceneObject* TweenTarget() const;
    void SetTweenTarget(SceneObject* target);

    // A disabled button shows the disabled colour and ignores touches.
    [[nodiscard]] bool IsEnabled() const { return _isEnabled; }
    void SetIsEnabled(bool enabled);

    Color hover{225.0f / 255, 200.0f / 255, 150.0f / 255, 1};
    Color pressed{183.0f / 255, 163.0f / 255, 123.0f / 255, 1};
    Color disabled = Color::Gray();

    void OnHover(bool isOver) override;
    void OnPress(bool isDown) override;
    void OnClick() override;

    static void DescribeFields(FieldTable<UIWidgetButton>& t);

private:
    void Show(Color color);
    Color Normal();  // the target's colour when first seen

    bool _ownTarget = true;
    Handle<SceneObject> _target;
    bool _isEnabled = true;
    bool _hasNormal = false;
    Color _normal = Color::White();
};

}  // namespace Engine
