#include "platform/ui/widgets/UIPanel.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/ui/UIGeometry.h"
#include "platform/ui/widgets/UIRoot.h"

namespace Engine {

void UIPanel::SetClipRegion(Vector2 center, Vector2 size) {
    _clipCenter = center;
    _clipSize = {std::max(0.0f, size.x), std::max(0.0f, size.y)};
}

Rect UIPanel::ClipRect() const {
    return {_clipCenter.x - _clipSize.x / 2, _clipCenter.y - _clipSize.y / 2, _clipSize.x, _clipSize.y};
}

bool UIPanel::ClipRectInRoot(Rect& out) const {
    if (_clipping != Clip::Rect) return false;
    Matrix4x4 m = GetTransform().LocalToWorldMatrix();
    if (const UIRoot* root = Root()) m = root->GetTransform().WorldToLocalMatrix() * m;
    out = UIGeometry::Bounds(m, ClipRect());
    return true;
}

void UIPanel::DescribeFields(FieldTable<UIPanel>& t) {
    t.Field("alpha", &UIPanel::_alpha)
        .Field("depth", &UIPanel::_depth)
        .Field("clipping", &UIPanel::_clipping)
        .Property("clipCenter", &UIPanel::ClipCenter, [](UIPanel& p, Vector2 c) { p.SetClipRegion(c, p._clipSize); })
        .Property("clipSize", &UIPanel::ClipSize, [](UIPanel& p, Vector2 s) { p.SetClipRegion(p._clipCenter, s); });
}

}  // namespace Engine
