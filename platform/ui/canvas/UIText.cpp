#include "platform/ui/canvas/UIText.h"

namespace Engine {

UIText::UIText() { _content.SetSpriteNames(_spriteNames); }

void UIText::SetFontSize(float size) { _fontSize = size > 0 ? size : 1.0f; }

void UIText::SetSpriteNames(std::vector<std::string> names) {
    _spriteNames = std::move(names);
    _content.SetSpriteNames(_spriteNames);
}

bool UIText::FillDrawItem(UIDrawItem& item, float localPixels) const {
    if (_content.Text().empty()) return false;
    const float alpha = item.color.a;
    Color base = GetColor();
    base.a = 1;
    _content.FillDrawItem(item, base, alpha, localPixels);
    item.alignment = _alignment;
    item.fontSize = _fontSize * localPixels;
    return true;
}

void UIText::DescribeFields(FieldTable<UIText>& t) {
    t.Base<UIGraphic>()
        .Property("text", [](const UIText& x) { return x.Text(); }, [](UIText& x, std::string s) { x.SetText(std::move(s)); })
        .Property("fontSize", &UIText::FontSize, &UIText::SetFontSize)
        .Field("alignment", &UIText::_alignment)
        .Property("richText", &UIText::RichText, &UIText::SetRichText)
        .Property("spriteNames", &UIText::SpriteNames, &UIText::SetSpriteNames);
}

}  // namespace Engine
