/*
 * Computes an element's rectangle from its anchors, pivot and size, and writes the resulting
 * position to its Transform. Rectangles are worked out on demand by recursing up the parents,
 * while positions are stored and must be rewritten by Apply() after a change. Sync() works the
 * other way: it compares the Transform with the last written position and folds an outside move
 * into the anchored position.
 */
#include "platform/ui/canvas/RectTransform.h"

#include "platform/ui/canvas/Canvas.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UIInput.h"

namespace Engine {

namespace {
Vector2 Mul(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
}  // namespace

void RectTransform::SetAnchorMin(Vector2 v) {
    Sync();
    _anchorMin = v;
    Apply();
}
void RectTransform::SetAnchorMax(Vector2 v) {
    Sync();
    _anchorMax = v;
    Apply();
}
void RectTransform::SetPivot(Vector2 v) {
    Sync();
    _pivot = v;
    Apply();
}
void RectTransform::SetAnchoredPosition(Vector2 v) {
    // Syncing first matters: otherwise the Sync() inside Apply() would find an earlier move of the
    // Transform and overwrite the new value with it.
    Sync();
    _anchoredPosition = v;
    Apply();
}
void RectTransform::SetSizeDelta(Vector2 v) {
    Sync();
    _sizeDelta = v;
    Apply();
}

Vector2 RectTransform::AnchoredPosition() const {
    Sync();
    return _anchoredPosition;
}

void RectTransform::Sync() const {
    if (!_written || GetComponent<Canvas>()) return;
    const Vector3 p = GetTransform().LocalPosition();
    if (p.x != _lastWritten.x || p.y != _lastWritten.y) {
        // The offset is taken from the reference point of the last write. With that at x = 10 and
        // the Transform moved to x = 35, the anchored x becomes 25.
        _anchoredPosition = Vector2{p.x, p.y} - _lastReference;
        _lastWritten = {p.x, p.y};
    }
}

Vector2 RectTransform::OffsetMin() const { return AnchoredPosition() - Mul(_sizeDelta, _pivot); }
Vector2 RectTransform::OffsetMax() const { return AnchoredPosition() + Mul(_sizeDelta, Vector2{1, 1} - _pivot); }

void RectTransform::SetOffsetMin(Vector2 v) {
    // OffsetMin() syncs, so the fields below are current. With pivot 0.5, size 100 and position 0,
    // moving the lower offset from -50 to -30 gives size 80 and position 10, which leaves the
    // upper offset at 50.
    const Vector2 offset = v - OffsetMin();
    _sizeDelta -= offset;
    _anchoredPosition += Mul(offset, Vector2{1, 1} - _pivot);
    Apply();
}

void RectTransform::SetOffsetMax(Vector2 v) {
    const Vector2 offset = v - OffsetMax();
    _sizeDelta += offset;
    _anchoredPosition += Mul(offset, _pivot);
    Apply();
}

Rect RectTransform::ParentRect() const {
    const Transform* parent = GetTransform().Parent();
    if (!parent) return {};
    const auto* rt = parent->GetSceneObject().GetComponent<RectTransform>();
    return rt ? rt->GetRect() : Rect{};
}

Rect RectTransform::GetRect() const {
    if (const auto* canvas = GetComponent<Canvas>()) {
        const Vector2 size = canvas->Size();
        return {-size.x / 2, -size.y / 2, size.x, size.y};
    }
    const Rect p = ParentRect();
    // Anchors 0 and 1 in a parent 400 wide with a size delta of -20 give a width of 380.
    const Vector2 span = Mul(_anchorMax - _anchorMin, p.Size()) + _sizeDelta;
    return {-_pivot.x * span.x, -_pivot.y * span.y, span.x, span.y};
}

Vector2 RectTransform::ReferencePoint() const {
    const Rect p = ParentRect();
    const Vector2 minPoint = p.Min() + Mul(_anchorMin, p.Size());
    const Vector2 maxPoint = p.Min() + Mul(_anchorMax, p.Size());
    return minPoint + Mul(maxPoint - minPoint, _pivot);
}

void RectTransform::ApplySelf() {
    if (GetComponent<Canvas>()) return;
    // Must run before _lastReference is replaced, since a pending move is measured from the old
    // reference.
    Sync();
    const Vector2 reference = ReferencePoint();
    const Vector2 position = reference + _anchoredPosition;
    Transform& t = GetTransform();
    t.SetLocalPosition({position.x, position.y, t.LocalPosition().z});
    _written = true;
    _lastWritten = position;
    _lastReference = reference;
}

void RectTransform::Apply() {
    if (!IsAlive()) return;
    // The branch below is rewritten too, because its rectangles derive from this one.
    GetSceneObject().VisitPreOrder(true, [](const SceneObject& o) {
        for (RectTransform* rt : o.GetComponents<RectTransform>()) rt->ApplySelf();
        return true;
    });
}

void RectTransform::OnEnable() { UIInput::Join(*this); }
void RectTransform::OnDisable() { UIInput::Leave(*this); }

void RectTransform::DescribeFields(FieldTable<RectTransform>& t) {
    t.Field("anchorMin", &RectTransform::_anchorMin)
        .Field("anchorMax", &RectTransform::_anchorMax)
        .Field("pivot", &RectTransform::_pivot)
        .Field("anchoredPosition", &RectTransform::_anchoredPosition)
        .Field("sizeDelta", &RectTransform::_sizeDelta);
}

}  // namespace Engine
