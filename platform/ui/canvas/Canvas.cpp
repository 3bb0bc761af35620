/*
 * Scales a screen overlay to a reference size, lays out the elements under it, and turns their
 * graphics into draw items and pointer hits. ScaleFactor() is the base: Size() and the conversions
 * between screen and canvas points derive from it. Layout() records the settings it ran with, and
 * NeedsLayout() compares them with the current ones. Drawing and hit testing use the same list of
 * graphics, forwards to draw and backwards to hit, so the graphic drawn last is the first one
 * asked about the pointer.
 */
#include "platform/ui/canvas/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/core/Input.h"
#include "platform/ui/canvas/RectTransform.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/math/SameBits.h"
#include "platform/ui/UIGeometry.h"
#include "platform/ui/canvas/UIGraphic.h"
#include "platform/ui/canvas/UIRectMask.h"
#include "platform/ui/UIInput.h"

namespace Engine {

namespace {
// The active, enabled graphics under the canvas in hierarchy order.
std::vector<UIGraphic*> GraphicsOf(const Canvas& c) {
    std::vector<UIGraphic*> out;
    c.GetSceneObject().VisitPreOrder(false, [&](const SceneObject& o) {
        for (UIGraphic* g : o.GetComponents<UIGraphic>())
            if (g->IsActiveAndEnabled()) out.push_back(g);
        return true;
    });
    return out;
}
}  // namespace

std::vector<Canvas*> Canvas::All() {
    std::vector<Canvas*> out = UIInput::TopCanvases();
    // The sort is stable, so canvases of equal order stay as TopCanvases() returned them.
    std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) { return a->_sortingOrder < b->_sortingOrder; });
    return out;
}

void Canvas::SetReferenceResolution(Vector2 size) {
    // Each side is kept at 1 or more because ScaleFactor() divides by it.
    _reference = {std::max(1.0f, size.x), std::max(1.0f, size.y)};
}

void Canvas::SetMatchWidthOrHeight(float match) { _match = std::clamp(match, 0.0f, 1.0f); }

// Blending exponents makes a doubled side and a halved side cancel out at match 0.5. For a 1656 x
// 1792 screen and an 828 x 1792 reference, w = 1 and h = 0: match 0 gives 2, match 1 gives 1 and
// match 0.5 gives about 1.41.
float Canvas::ScaleFactor() const {
    const float w = std::log2(static_cast<float>(Screen::Width()) / _reference.x);
    const float h = std::log2(static_cast<float>(Screen::Height()) / _reference.y);
    return std::exp2(w + (h - w) * _match);
}

Vector2 Canvas::Size() const {
    const float s = ScaleFactor();
    return {static_cast<float>(Screen::Width()) / s, static_cast<float>(Screen::Height()) / s};
}

Vector2 Canvas::ScreenToCanvas(Vector2 screen) const { return UIGeometry::ScreenToLayer(screen, ScaleFactor()); }
Vector2 Canvas::CanvasToScreen(Vector2 canvas) const { return UIGeometry::LayerToScreen(canvas, ScaleFactor()); }

Matrix4x4 Canvas::LocalToCanvas(const Transform& t) const {
    // Read from the right: t's local space to world, then world to the canvas's local space.
    return GetTransform().WorldToLocalMatrix() * t.LocalToWorldMatrix();
}

namespace {
// Applies the topmost RectTransforms under t (each applies its own branch).
void ApplyUnder(const Transform& t) {
    for (int i = 0; i < t.ChildCount(); ++i) {
        const Transform& child = *t.GetChild(i);
        // The descent stops at a RectTransform because its Apply() covers the objects beneath it;
        // objects without one are passed through.
        if (auto* rt = child.GetSceneObject().GetComponent<RectTransform>())
            rt->Apply();
        else
            ApplyUnder(child);
    }
}
}  // namespace

void Canvas::Layout() {
    _laidOutSize = Size();
    _laidOutScreenWidth = Screen::Width();
    _laidOutScreenHeight = Screen::Height();
    _laidOutReference = _reference;
    _laidOutMatch = _match;
    ApplyUnder(GetTransform());
}

bool Canvas::NeedsLayout() const {
    // Asked every frame: the size follows from the screen and the scaling settings alone.
    if (Screen::Width() == _laidOutScreenWidth && Screen::Height() == _laidOutScreenHeight &&
        SameBits(_reference.x, _laidOutReference.x) && SameBits(_reference.y, _laidOutReference.y) &&
        SameBits(_match, _laidOutMatch))
        return false;
    const Vector2 size = Size();
    // Changed inputs can still give the same size: at match 1, going from 828 x 1792 to 1656 x
    // 3584 doubles the scale and leaves 828 x 1792 units, so the layout still holds.
    return size.x != _laidOutSize.x || size.y != _laidOutSize.y;
}

void Canvas::CollectDrawList(std::vector<UIDrawItem>& out) const {
    if (!IsActiveAndEnabled()) return;
    const float ppu = ScaleFactor();
    for (const UIGraphic* g : GraphicsOf(*this)) {
        const float alpha = g->FinalAlpha();
        if (alpha <= 0) continue;
        UIDrawItem item;
        item.source = g;
        item.color = g->GetColor();
        item.color.a = alpha;
        const Matrix4x4 m = LocalToCanvas(g->GetTransform());
        Rect clip;
        if (UIRectMask::ClipOf(g->GetSceneObject(), *this, clip)) {
            // Both rectangles are in canvas units here; the clip is converted to pixels only for a
            // graphic that overlaps it.
            if (!clip.Overlaps(UIGeometry::Bounds(m, g->LocalRect()))) continue;
            item.clipped = true;
            item.clip = UIGeometry::LayerToScreen(clip, ppu);
        }
        const float localPixels = UIGeometry::Place(item, m, g->LocalRect(), ppu);
        if (g->FillDrawItem(item, localPixels)) out.push_back(std::move(item));
    }
}

UIGraphic* Canvas::Raycast(Vector2 screen) const {
    if (!IsActiveAndEnabled()) return nullptr;
    const Vector2 point = ScreenToCanvas(screen);
    const std::vector<UIGraphic*> graphics = GraphicsOf(*this);
    for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
        UIGraphic* g = *it;
        if (!g->RaycastTarget()) continue;
        const SceneObject& o = g->GetSceneObject();
        // Only the group alpha counts here, not the graphic's own colour alpha, so a graphic with
        // a fully transparent colour can still catch the pointer.
        if (!CanvasGroup::GroupsBlockRaycasts(o) || CanvasGroup::GroupAlpha(o) <= 0.001f) continue;
        if (Rect clip; UIRectMask::ClipOf(o, *this, clip) && !clip.Contains(point)) continue;
        if (UIGeometry::Contains(LocalToCanvas(g->GetTransform()), g->LocalRect(), point)) return g;
    }
    return nullptr;
}

void Canvas::OnEnable() {
    UIInput::Join(*this);
    Layout();
}

void Canvas::OnDisable() { UIInput::Leave(*this); }

void Canvas::DescribeFields(FieldTable<Canvas>& t) {
    t.Property("referenceResolution", &Canvas::ReferenceResolution, &Canvas::SetReferenceResolution)
        .Property("matchWidthOrHeight", &Canvas::MatchWidthOrHeight, &Canvas::SetMatchWidthOrHeight)
        .Field("sortingOrder", &Canvas::_sortingOrder);
}

void CollectCanvasDrawItems(std::vector<UIDrawItem>& out) {
    if (!Runtime::HasCurrent()) return;
    // Canvases come in ascending sorting order and append to one list, so those of higher order
    // end up later in it.
    for (const Canvas* c : Canvas::All()) c->CollectDrawList(out);
}

}  // namespace Engine
