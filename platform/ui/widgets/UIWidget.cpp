#include "platform/ui/widgets/UIWidget.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/core/SceneObject.h"
#include "platform/ui/UIGeometry.h"
#include "platform/ui/UIInput.h"
#include "platform/ui/widgets/UIPanel.h"
#include "platform/ui/widgets/UIRoot.h"

namespace Engine {

namespace {

// The target's rectangle in its own local space.
Rect TargetLocalRect(const SceneObject& target) {
    if (auto* w = target.GetComponent<UIWidget>(); w && w->Enabled()) return w->LocalRect();
    if (auto* p = target.GetComponent<UIPanel>(); p && p->Enabled() && p->Clipping() == UIPanel::Clip::Rect)
        return p->ClipRect();
    const UIRoot* root = target.GetComponent<UIRoot>();
    if (!root)
        if (auto* p = target.GetComponent<UIPanel>(); p && p->Enabled()) root = p->Root();
    if (root) {
        // The screen rectangle is in the root's space; bring it into the target's.
        const Rect screen = root->ScreenRect();
        const Matrix4x4 rootToTarget =
            target.GetTransform().WorldToLocalMatrix() * root->GetTransform().LocalToWorldMatrix();
        return UIGeometry::Bounds(rootToTarget, screen);
    }
    return {0, 0, 0, 0};
}

// The target's rectangle in the space `parent` gives (world space without a parent).
Rect TargetRectIn(const SceneObject& target, const Transform* parent) {
    Matrix4x4 m = target.GetTransform().LocalToWorldMatrix();
    if (parent) m = parent->WorldToLocalMatrix() * m;
    return UIGeometry::Bounds(m, TargetLocalRect(target));
}

}  // namespace

void UIWidget::SetWidth(int width) { _width = std::max(0, width); }
void UIWidget::SetHeight(int height) { _height = std::max(0, height); }
void UIWidget::SetDimensions(int width, int height) {
    SetWidth(width);
    SetHeight(height);
}

Vector2 UIWidget::PivotOffset() const {
    const int i = static_cast<int>(_pivot);
    const float x = static_cast<float>(i % 3) * 0.5f;
    const float y = 1.0f - static_cast<float>(i / 3) * 0.5f;
    return {x, y};
}

bool UIWidget::IsVisible() const {
    return IsAlive() && IsActiveAndEnabled() && FinalAlpha() > VisibleAlpha;
}

Rect UIWidget::LocalRect() const {
    const Vector2 p = PivotOffset();
    const auto w = static_cast<float>(_width), h = static_cast<float>(_height);
    return {-p.x * w, -p.y * h, w, h};
}

Rect UIWidget::RectInRoot() const {
    Matrix4x4 m = GetTransform().LocalToWorldMatrix();
    if (const UIRoot* root = Root()) m = root->GetTransform().WorldToLocalMatrix() * m;
    return UIGeometry::Bounds(m, LocalRect());
}

UIPanel* UIWidget::Panel() const {
    for (const Transform* t = &GetTransform(); t; t = t->Parent())
        if (auto* p = t->GetSceneObject().GetComponent<UIPanel>(); p && p->Enabled()) return p;
    return nullptr;
}

void UIWidget::SetAnchor(SceneObject* target, int left, int bottom, int right, int top) {
    SetAnchor(target, 0.0f, left, 0.0f, bottom, 1.0f, right, 1.0f, top);
}

void UIWidget::SetAnchor(SceneObject* target, float leftRelative, int left, float bottomRelative, int bottom,
                         float rightRelative, int right, float topRelative, int top) {
    _left = {Handle<SceneObject>(target), leftRelative, left};
    _bottom = {Handle<SceneObject>(target), bottomRelative, bottom};
    _right = {Handle<SceneObject>(target), rightRelative, right};
    _top = {Handle<SceneObject>(target), topRelative, top};
    UpdateAnchors();
}

void UIWidget::OnEnable() { UIInput::Join(*this); }
void UIWidget::OnDisable() { UIInput::Leave(*this); }

void UIWidget::ClearAnchors() { _left = _bottom = _right = _top = {}; }

void UIWidget::UpdateAnchors() {
    if (!IsAnchored()) return;
    Transform& t = GetTransform();
    const Transform* parent = t.Parent();
    const Vector3 pos = t.LocalPosition();
    const Vector2 pivot = PivotOffset();
    const auto w = static_cast<float>(_width), h = static_cast<float>(_height);
    float l = pos.x - pivot.x * w, r = l + w, b = pos.y - pivot.y * h, tp = b + h;

    // The edges mostly share one target: its rectangle is worked out once.
    const SceneObject* measured = nullptr;
    Rect rect{};
    auto edge = [&](const UIAnchor& a, bool horizontal, float& value) {
        SceneObject* target = a.target.Get();
        if (!target || target == &GetSceneObject()) return;
        if (target != measured) {
            rect = TargetRectIn(*target, parent);
            measured = target;
        }
        const float from = horizontal ? rect.XMin() : rect.YMin();
        const float to = horizontal ? rect.XMax() : rect.YMax();
        value = from + (to - from) * a.relative + static_cast<float>(a.absolute);
    };
    edge(_left, true, l);
    edge(_right, true, r);
    edge(_bottom, false, b);
    edge(_top, false, tp);

    SetWidth(static_cast<int>(std::floor(r - l + 0.5f)));
    SetHeight(static_cast<int>(std::floor(tp - b + 0.5f)));
    t.SetLocalPosition({l + (r - l) * pivot.x, b + (tp - b) * pivot.y, pos.z});
}

bool UIWidget::FillDrawItem(UIDrawItem&, float) const { return false; }

void UIWidget::DescribeFields(FieldTable<UIWidget>& t) {
    t.Property("width", &UIWidget::Width, &UIWidget::SetWidth)
        .Property("height", &UIWidget::Height, &UIWidget::SetHeight)
        .Field("pivot", &UIWidget::_pivot)
        .Field("depth", &UIWidget::_depth)
        .Field("color", &UIWidget::_color)
        .Field("leftAnchor", &UIWidget::_left)
        .Field("bottomAnchor", &UIWidget::_bottom)
        .Field("rightAnchor", &UIWidget::_right)
        .Field("topAnchor", &UIWidget::_top)
        .Field("updateAnchorsEachFrame", &UIWidget::_updateEachFrame);
}

}  // namespace Engine
