/*
 * Computes a widget's rectangle from its size and pivot, and moves and sizes the widget from its
 * anchors. ApplyAnchors measures the target of each anchored edge, brings that rectangle into the
 * parent's space, works out four edges and writes size and position back. It notes what it read in
 * _anchorMemo, so that UpdateAnchorsIfChanged can skip a run that would change nothing. While an
 * AnchorPass lives, the component lookups behind the measuring are shared through a per-thread
 * list.
 */
#include "platform/ui/widgets/UIWidget.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/core/SceneObject.h"
#include "platform/math/SameBits.h"
#include "platform/ui/UIGeometry.h"
#include "platform/ui/UIInput.h"
#include "platform/ui/widgets/UIPanel.h"
#include "platform/ui/widgets/UIRoot.h"

namespace Engine {

// Only the pointer that matches `kind` is set. It names the component and not its rectangle, so an
// entry kept for a whole pass still gives the size a widget has at the moment of measuring.
struct UIAnchorSource {
    const SceneObject* object = nullptr;
    int kind = 0;  // a TargetKind
    const UIWidget* widget = nullptr;
    const UIPanel* panel = nullptr;
    const UIRoot* root = nullptr;
};

namespace {

// What a target's rectangle is made of, short of the matrices: its kind and its rectangle in the
// target's own space (a widget's, a clipping panel's) or in its root's space (the screen).
enum TargetKind : int { POINT = 0, WIDGET = 1, CLIP = 2, SCREEN = 3 };
// `root` is set only for SCREEN, where its transform is needed to bring the rectangle out of the
// root's space.
struct TargetMeasure {
    int kind = POINT;
    Rect rect{0, 0, 0, 0};
    const UIRoot* root = nullptr;
};

// The order of the tests decides when an object has several candidates: an enabled widget wins
// over a clipping panel, and that one over a root.
UIAnchorSource FindSource(const SceneObject& target) {
    UIAnchorSource s;
    s.object = &target;
    if (auto* w = target.GetComponent<UIWidget>(); w && w->Enabled()) {
        s.kind = WIDGET;
        s.widget = w;
    } else if (auto* p = target.GetComponent<UIPanel>(); p && p->Enabled() && p->Clipping() == UIPanel::Clip::Rect) {
        s.kind = CLIP;
        s.panel = p;
    } else {
        s.root = target.GetComponent<UIRoot>();
        // The object's own root comes first, then the root of an enabled panel on it. If neither
        // gives one, the kind stays POINT.
        if (!s.root)
            if (auto* panel = target.GetComponent<UIPanel>(); panel && panel->Enabled()) s.root = panel->Root();
        if (s.root) s.kind = SCREEN;
    }
    return s;
}

// The sources found during the living AnchorPass, if one lives.
thread_local std::vector<UIAnchorSource>* t_passSources = nullptr;

TargetMeasure Measure(const SceneObject& target) {
    UIAnchorSource found;
    const UIAnchorSource* s = nullptr;
    if (t_passSources) {
        for (const UIAnchorSource& known : *t_passSources)
            if (known.object == &target) s = &known;
        // Adding an entry may move the others in memory, which is harmless because `s` is not used
        // past this call.
        if (!s) s = &t_passSources->emplace_back(FindSource(target));
    } else {
        found = FindSource(target);
        s = &found;
    }
    switch (s->kind) {
        case WIDGET: return {WIDGET, s->widget->LocalRect(), nullptr};
        case CLIP: return {CLIP, s->panel->ClipRect(), nullptr};
        case SCREEN: return {SCREEN, s->root->ScreenRect(), s->root};
        // A point is an empty rectangle at the target's origin, so its two sides coincide and an
        // anchor's `relative` makes no difference; only `absolute` shifts the edge.
        default: return {};
    }
}

// The target's rectangle in its own local space.
Rect TargetLocalRect(const SceneObject& target, const TargetMeasure& m) {
    if (m.kind != SCREEN) return m.rect;
    // The screen rectangle is in the root's space; bring it into the target's.
    const Matrix4x4 rootToTarget =
        target.GetTransform().WorldToLocalMatrix() * m.root->GetTransform().LocalToWorldMatrix();
    return UIGeometry::Bounds(rootToTarget, m.rect);
}

// The target's rectangle in the space `parent` gives (world space without a parent).
Rect TargetRectIn(const SceneObject& target, const TargetMeasure& m, const Transform* parent) {
    Matrix4x4 m4 = target.GetTransform().LocalToWorldMatrix();
    // The widget's LocalPosition is in its parent's space, so the edges have to be worked out
    // there too.
    if (parent) m4 = parent->WorldToLocalMatrix() * m4;
    return UIGeometry::Bounds(m4, TargetLocalRect(target, m));
}

}  // namespace

// Passes may nest: each puts the outer list back when it ends, so they must end in reverse order
// and on the thread that began them.
UIWidget::AnchorPass::AnchorPass() : _outer(t_passSources) { t_passSources = &_sources; }
UIWidget::AnchorPass::~AnchorPass() { t_passSources = _outer; }

void UIWidget::SetWidth(int width) { _width = std::max(0, width); }
void UIWidget::SetHeight(int height) { _height = std::max(0, height); }
void UIWidget::SetDimensions(int width, int height) {
    SetWidth(width);
    SetHeight(height);
}

Vector2 UIWidget::PivotOffset() const {
    // Relies on the order of UIPivot, three to a row from the top: Right is 5, so column 2 gives x
    // = 1 and row 1 gives y = 0.5.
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
    // A 100 x 40 widget with the pivot TopLeft (0, 1) spans x 0 to 100 and y -40 to 0.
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

// Position and size stay as the last update left them.
void UIWidget::ClearAnchors() { _left = _bottom = _right = _top = {}; }

// Returns false when no anchor is set or the run was skipped, and true after a full run, even one
// that left the widget where it was. Without `skipUnchanged` the memo is not compared but is still
// rewritten.
bool UIWidget::ApplyAnchors(bool skipUnchanged) {
    if (!IsAnchored()) return false;
    Transform& t = GetTransform();
    const Transform* parent = t.Parent();
    const Vector3 pos = t.LocalPosition();
    const Vector2 pivot = PivotOffset();
    const UIAnchor* anchors[4] = {&_left, &_right, &_bottom, &_top};
    SceneObject* targets[4];
    bool everyEdge = true;
    for (int i = 0; i < 4; ++i) {
        targets[i] = anchors[i]->target.Get();
        // An edge tied to the widget itself counts as free, as its rectangle would otherwise
        // depend on the result being worked out.
        if (targets[i] == &GetSceneObject()) targets[i] = nullptr;
        everyEdge = everyEdge && targets[i];
    }
    // The edges mostly share one target: its rectangle is measured once per run of edges.
    struct Probe {
        SceneObject* object;
        TargetMeasure measure;
    };
    // Only neighbouring edges are merged, and free edges do not end a run: targets A, A, B, A take
    // three probes, and A, none, A, A take one. The edge loop further down steps through the
    // probes by the same rule, so the two must change together.
    Probe probes[4];
    int probeCount = 0;
    for (SceneObject* target : targets)
        if (target && (probeCount == 0 || probes[probeCount - 1].object != target))
            probes[probeCount++] = {target, Measure(*target)};

    AnchorMemo& memo = _anchorMemo;
    // The widget's own place, size and pivot are compared as well, so that a change made from
    // outside brings it back to its anchors.
    if (skipUnchanged && memo.valid && SameBits(memo.position, pos) && memo.width == _width && memo.height == _height &&
        memo.pivot == _pivot && memo.targetCount == probeCount && memo.parent.Matches(parent)) {
        bool same = true;
        for (int i = 0; same && i < 4; ++i)
            same = memo.edgeTarget[i] == targets[i] && SameBits(memo.edgeRelative[i], anchors[i]->relative) &&
                   memo.edgeAbsolute[i] == anchors[i]->absolute;
        for (int i = 0; same && i < probeCount; ++i) {
            const AnchorMemo::Target& m = memo.targets[static_cast<std::size_t>(i)];
            const TargetMeasure& now = probes[i].measure;
            // A root on the target object itself shares the transform chain just compared, so
            // `rootChain` matters only for a root elsewhere.
            same = m.object == probes[i].object && m.kind == now.kind && SameBits(m.rect, now.rect) && m.root == now.root &&
                   m.chain.Matches(&probes[i].object->GetTransform()) &&
                   (!now.root || &now.root->GetSceneObject() == m.object || m.rootChain.Matches(&now.root->GetTransform()));
        }
        if (same) return false;
    }

    // The stamps are taken before the widget moves: a target under the widget moves with it and
    // so is measured again next time.
    memo.parent.Capture(parent);
    // The vector never shrinks; entries from targetCount on are left over from earlier runs and
    // are not read.
    if (memo.targets.size() < static_cast<std::size_t>(probeCount)) memo.targets.resize(static_cast<std::size_t>(probeCount));
    memo.targetCount = probeCount;
    for (int i = 0; i < probeCount; ++i) {
        AnchorMemo::Target& m = memo.targets[static_cast<std::size_t>(i)];
        m.object = probes[i].object;
        m.kind = probes[i].measure.kind;
        m.rect = probes[i].measure.rect;
        m.root = probes[i].measure.root;
        m.chain.Capture(&probes[i].object->GetTransform());
        m.rootChain.Capture(m.root ? &m.root->GetTransform() : nullptr);
    }
    for (int i = 0; i < 4; ++i) {
        memo.edgeTarget[i] = targets[i];
        memo.edgeRelative[i] = anchors[i]->relative;
        memo.edgeAbsolute[i] = anchors[i]->absolute;
    }

    const auto w = static_cast<float>(_width), h = static_cast<float>(_height);
    // Starting from the present edges is what keeps a free edge in place: at x = 50 with width 100
    // and a centred pivot, left is 0 and right is 100.
    float edges[4] = {pos.x - pivot.x * w, 0, pos.y - pivot.y * h, 0};  // left, right, bottom, top
    edges[1] = edges[0] + w;
    edges[3] = edges[2] + h;
    int probe = -1;
    Rect rect{};
    for (int i = 0; i < 4; ++i) {
        if (!targets[i]) continue;
        if (probe < 0 || probes[probe].object != targets[i]) {
            ++probe;
            rect = TargetRectIn(*targets[i], probes[probe].measure, parent);
        }
        const bool horizontal = i < 2;
        const float from = horizontal ? rect.XMin() : rect.YMin();
        const float to = horizontal ? rect.XMax() : rect.YMax();
        // For a target from -200 to 200, relative 0.25 and absolute 10 give -200 + 400 * 0.25 + 10
        // = -90.
        edges[i] = from + (to - from) * anchors[i]->relative + static_cast<float>(anchors[i]->absolute);
    }
    const float l = edges[0], r = edges[1], b = edges[2], tp = edges[3];
    const int oldWidth = _width, oldHeight = _height;
    // Only the size is rounded, not the position: edges at 0 and 100.4 give width 100 and, with a
    // centred pivot, x = 50.2. Crossed edges give size 0 through the clamp in the setters.
    SetWidth(static_cast<int>(std::floor(r - l + 0.5f)));
    SetHeight(static_cast<int>(std::floor(tp - b + 0.5f)));
    const Vector3 placed{l + (r - l) * pivot.x, b + (tp - b) * pivot.y, pos.z};
    t.SetLocalPosition(placed);

    // The memo takes the values written, not those read at the start, because the next call will
    // find these on the widget.
    memo.position = placed;
    memo.width = _width;
    memo.height = _height;
    memo.pivot = _pivot;
    // With an edge free the widget's own place and size are read: a second update from what this
    // one wrote could still move it, unless this one changed nothing.
    memo.valid = everyEdge || (SameBits(placed, pos) && _width == oldWidth && _height == oldHeight);
    return true;
}

bool UIWidget::FillDrawItem(UIDrawItem&, float) const { return false; }

void UIWidget::DescribeFields(FieldTable<UIWidget>& t) {
    // Width and height go through their setters, so a negative value from the field table becomes
    // 0.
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
