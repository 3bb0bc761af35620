#pragma once
// The toolkit's press-scale effect: its tween target (its own transform until one is set)
// grows to `hover` x its resting scale while hovered and to `pressed` x while pressed, moving
// there over `duration` seconds of scaled time. Disabling it puts the target back at rest.
#include "platform/core/Component.h"
#include "platform/content/FieldTable.h"
#include "platform/core/Handle.h"
#include "platform/ui/widgets/IUIEventReceiver.h"
#include "platform/math/Vector3.h"

namespace Engine {

class SceneObject;

class UIButtonScale : public Component, public IUIEventReceiver {
public:
    Vector3 hover{1.1f, 1.1f, 1.1f};
    Vector3 pressed{1.05f, 1.05f, 1.05f};
    float duration = 0.2f;

    [[nodiscard]] SceneObject* TweenTarget() const;
    void SetTweenTarget(SceneObject* target);

    void OnHover(bool isOver) override;
    void OnPress(bool isDown) override;

    static void DescribeFields(FieldTable<UIButtonScale>& t) {
        t.Field("hover", &UIButtonScale::hover).Field("pressed", &UIButtonScale::pressed).Field("duration", &UIButtonScale::duration);
    }

protected:
    void Update() override;
    void OnDisable() override;

private:
    void Aim(Vector3 factor);

    bool _ownTarget = true;
    Handle<SceneObject> _target;
    bool _hasRest = false;
    Vector3 _rest{1, 1, 1};
    Vector3 _from{1, 1, 1};
    Vector3 _goal{1, 1, 1};
    float _elapsed = 0;
    bool _moving = false;
    bool _hovered = false;
};

}  // namespace Engine
