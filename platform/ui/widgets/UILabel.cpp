#include "platform/ui/widgets/UILabel.h"

#include <algorithm>

namespace Engine {

void UILabel::SetFontSize(int size) { _fontSize = std::max(1, size); }

bool UILabel::FillDrawItem(UIDrawItem& item, float localPixels) const {
    if (_content.Text().empty()) return false;
    const float alpha = item.color.a;
    Color base = GetColor();
    base.a = 1;
    _content.FillDrawItem(item, base, alpha, localPixels * _effectScale);
    item.color = GetColor();
    item.color.a = alpha;
    item.alignment = _alignment;
    item.fontSize = static_cast<float>(_fontSize) * localPixels * _effectScale;
    const Vector2 centre = item.rect.Center();
    item.rect.width *= _effectScale;
    item.rect.height *= _effectScale;
    item.rect.SetCenter({centre.x + _effectOffset.x * localPixels, centre.y + _effectOffset.y * localPixels});
    return true;
}

void UILabel::DescribeFields(FieldTable<UILabel>& t) {
    t.Base<UIWidget>()
        .Property("text", [](const UILabel& l) { return l.Text(); }, [](UILabel& l, std::string s) { l.SetText(std::move(s)); })
        .Property("fontSize", &UILabel::FontSize, &UILabel::SetFontSize)
        .Field("alignment", &UILabel::_alignment)
        .Property("supportEncoding", &UILabel::SupportEncoding, &UILabel::SetSupportEncoding)
        .Field("effectScale", &UILabel::_effectScale)
        .Field("effectOffset", &UILabel::_effectOffset);
}

}  // namespace Engine
