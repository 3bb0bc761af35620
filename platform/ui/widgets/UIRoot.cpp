#include "platform/ui/widgets/UIRoot.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "platform/render/Camera.h"
#include "platform/core/Input.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/widgets/UICamera.h"
#include "platform/ui/UIGeometry.h"
#include "platform/ui/UIInput.h"
#include "platform/ui/widgets/UIPanel.h"
#include "platform/ui/widgets/UITouchArea.h"
#include "platform/ui/widgets/UIWidget.h"

namespace Engine {

namespace {

// Draw-order key of an element: panel depth, panel first-seen order, widget depth, walk order.
struct OrderKey {
    int panelDepth = 0, panelOrder = 0, depth = 0, order = 0;
    auto Tie() const { return std::tie(panelDepth, panelOrder, depth, order); }
    bool operator<(const OrderKey& o) const { return Tie() < o.Tie(); }
};

class PanelOrder {
public:
    OrderKey KeyFor(const UIPanel* panel, int depth, int order) {
        auto [it, added] = _orders.try_emplace(panel, static_cast<int>(_orders.size()));
        return {panel ? panel->Depth() : 0, it->second, depth, order};
    }

private:
    std::map<const UIPanel*, int> _orders;
};

// The nearest enabled panel on this object or above.
const UIPanel* PanelOf(const SceneObject& object) {
    for (const Transform* t = &object.GetTransform(); t; t = t->Parent())
        if (auto* p = t->GetSceneObject().GetComponent<UIPanel>(); p && p->Enabled()) return p;
    return nullptr;
}

// Intersection of the clipping panels' rectangles on this object and above, in root space.
bool ClipOf(const SceneObject& object, Rect& clip) {
    bool clipped = false;
    for (const Transform* t = &object.GetTransform(); t; t = t->Parent()) {
        const auto* p = t->GetSceneObject().GetComponent<UIPanel>();
        Rect r;
        if (p && p->Enabled() && p->ClipRectInRoot(r)) {
            clip = clipped ? UIGeometry::Intersect(clip, r) : r;
            clipped = true;
        }
    }
    return clipped;
}

}  // namespace

UIRoot* UIRoot::Find() {
    const auto& roots = UIInput::Roots();
    return roots.empty() ? nullptr : roots.front();
}

std::vector<UIRoot*> UIRoot::All() { return UIInput::Roots(); }

void UIRoot::SetActiveHeight(int height) { _activeHeight = std::max(1, height); }

float UIRoot::ActiveWidth() const {
    return static_cast<float>(_activeHeight) * static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
}

float UIRoot::PixelSizeAdjustment() const {
    return static_cast<float>(_activeHeight) / static_cast<float>(Screen::Height());
}

Rect UIRoot::ScreenRect() const {
    const float w = ActiveWidth(), h = static_cast<float>(_activeHeight);
    return {-w / 2, -h / 2, w, h};
}

Vector2 UIRoot::ScreenToUI(Vector2 screen) const { return UIGeometry::ScreenToLayer(screen, 1.0f / PixelSizeAdjustment()); }
Vector2 UIRoot::UIToScreen(Vector2 ui) const { return UIGeometry::LayerToScreen(ui, 1.0f / PixelSizeAdjustment()); }

Matrix4x4 UIRoot::LocalToUI(const Transform& t) const {
    return GetTransform().WorldToLocalMatrix() * t.LocalToWorldMatrix();
}

Vector3 UIRoot::WorldToLayerPosition(const Camera& worldCamera, Vector3 world) const {
    const Vector3 v = worldCamera.WorldToViewportPoint(world);
    const float s = static_cast<float>(_activeHeight) / static_cast<float>(Screen::Height());
    const float w = std::ceil(s * static_cast<float>(Screen::Width()));
    const float h = std::ceil(s * static_cast<float>(Screen::Height()));
    return {v.x * w - w / 2, v.y * h - h / 2, 0};
}

UICamera* UIRoot::EventCamera() const {
    for (UICamera* c : GetSceneObject().GetComponentsInChildren<UICamera>())
        if (c->IsActiveAndEnabled()) return c;
    return nullptr;
}

void UIRoot::CollectDrawList(std::vector<UIDrawItem>& out) const {
    if (!IsActiveAndEnabled()) return;
    struct Entry {
        OrderKey key;
        const UIWidget* widget;
    };
    std::vector<Entry> entries;
    PanelOrder panels;
    int order = 0;
    GetSceneObject().VisitPreOrder(false, [&](const SceneObject& o) {
        for (const UIWidget* w : o.GetComponents<UIWidget>())
            if (w->IsActiveAndEnabled()) entries.push_back({panels.KeyFor(PanelOf(o), w->Depth(), order++), w});
        return true;
    });
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.key < b.key; });

    const float ppu = 1.0f / PixelSizeAdjustment();
    for (const Entry& e : entries) {
        const UIWidget& w = *e.widget;
        const float alpha = w.FinalAlpha();
        if (alpha <= UIRect::VisibleAlpha) continue;
        UIDrawItem item;
        item.source = &w;
        item.color = w.GetColor();
        item.color.a = alpha;
        Rect clip;
        if (ClipOf(w.GetSceneObject(), clip)) {
            if (clip.width <= 0 || clip.height <= 0) continue;
            item.clipped = true;
            item.clip = UIGeometry::LayerToScreen(clip, ppu);
        }
        const Matrix4x4 m = LocalToUI(w.GetTransform());
        if (item.clipped && !clip.Overlaps(UIGeometry::Bounds(m, w.LocalRect()))) continue;
        const float localPixels = UIGeometry::Place(item, m, w.LocalRect(), ppu);
        if (w.FillDrawItem(item, localPixels)) out.push_back(std::move(item));
    }
}

UITouchArea* UIRoot::Pick(Vector2 screen) const {
    if (!IsActiveAndEnabled()) return nullptr;
    const Vector2 point = ScreenToUI(screen);
    UITouchArea* best = nullptr;
    OrderKey bestKey;
    PanelOrder panels;
    int order = 0;
    GetSceneObject().VisitPreOrder(false, [&](const SceneObject& o) {
        for (UITouchArea* area : o.GetComponents<UITouchArea>()) {
            if (!area->IsActiveAndEnabled()) continue;
            const UIWidget* w = area->Widget();
            const OrderKey key = panels.KeyFor(PanelOf(o), w ? w->Depth() : 0, order++);
            const bool visible = w ? w->IsVisible() : UIRect::InheritedAlpha(o) > UIRect::VisibleAlpha;
            if (!visible || !UIGeometry::Contains(LocalToUI(o.GetTransform()), area->LocalArea(), point)) continue;
            Rect clip;
            if (ClipOf(o, clip) && !(point.x >= clip.XMin() && point.x <= clip.XMax() && point.y >= clip.YMin() &&
                                     point.y <= clip.YMax()))
                continue;
            if (!best || !(key < bestKey)) {
                best = area;
                bestKey = key;
            }
        }
        return true;
    });
    return best;
}

void UIRoot::OnEnable() { UIInput::Join(*this); }
void UIRoot::OnDisable() { UIInput::Leave(*this); }

void UIRoot::DescribeFields(FieldTable<UIRoot>& t) {
    t.Property("activeHeight", &UIRoot::ActiveHeight, &UIRoot::SetActiveHeight);
}

void CollectWidgetDrawItems(std::vector<UIDrawItem>& out) {
    if (!Runtime::HasCurrent()) return;
    for (const UIRoot* r : UIRoot::All()) r->CollectDrawList(out);
}

}  // namespace Engine
