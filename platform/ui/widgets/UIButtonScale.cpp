#include "platform/ui/widgets/UIButtonScale.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

namespace Engine {

SceneObject* UIButtonScale::TweenTarget() const { return _ownTarget ? &GetSceneObject() : _target.Get(); }

void UIButtonScale::SetTweenTarget(SceneObject* target) {
    _ownTarget = false;
    _target = target;
    _hasRest = false;
    _moving = false;
}

void UIButtonScale::Aim(Vector3 factor) {
    SceneObject* target = TweenTarget();
    if (!target || !Enabled()) return;
    Transform& t = target->GetTransform();
    if (!_hasRest) {
        _rest = t.LocalScale();
        _hasRest = true;
    }
    _from = t.LocalScale();
    _goal = {_rest.x * factor.x, _rest.y * factor.y, _rest.z * factor.z};
    _elapsed = 0;
    _moving = true;
}

void UIButtonScale::OnHover(bool isOver) {
    _hovered = isOver;
    Aim(isOver ? hover : Vector3{1, 1, 1});
}

void UIButtonScale::OnPress(bool isDown) { Aim(isDown ? pressed : (_hovered ? hover : Vector3{1, 1, 1})); }

void UIButtonScale::Update() {
    if (!_moving) return;
    SceneObject* target = TweenTarget();
    if (!target) {
        _moving = false;
        return;
    }
    _elapsed += Time::DeltaTime();
    const float k = duration > 0 ? std::min(1.0f, _elapsed / duration) : 1.0f;
    target->GetTransform().SetLocalScale(Vector3::LerpUnclamped(_from, _goal, k));
    if (k >= 1) _moving = false;
}

void UIButtonScale::OnDisable() {
    _moving = false;
    _hovered = false;
    if (SceneObject* target = TweenTarget(); target && _hasRest) target->GetTransform().SetLocalScale(_rest);
}

}  // namespace Engine
