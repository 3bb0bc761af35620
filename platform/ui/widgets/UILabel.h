#pragma once
// A toolkit widget that prints a text in its rectangle. The text may colour parts of itself
// with the toolkit markup ([RRGGBB] ... [-], see UITextContent); each character can also be
// coloured, scaled and moved on its own (Content()), and the whole print scaled and moved for
// text effects without touching the widget's size or transform.
#include <string>

#include "platform/ui/UITextContent.h"
#include "platform/ui/widgets/UIWidget.h"
#include "platform/math/Vector2.h"

namespace Engine {

class UILabel : public UIWidget {
public:
    UILabel() : _content(UIMarkup::Toolkit) {}

    [[nodiscard]] const std::string& Text() const { return _content.Text(); }
    void SetText(std::string text) { _content.SetText(std::move(text)); }

    // Glyph height in UI units (>= 1).
    [[nodiscard]] int FontSize() const { return _fontSize; }
    void SetFontSize(int size);
    [[nodiscard]] UITextAlignment Alignment() const { return _alignment; }
    void SetAlignment(UITextAlignment alignment) { _alignment = alignment; }
    // Whether the markup is applied (otherwise it prints as it stands).
    [[nodiscard]] bool SupportEncoding() const { return _content.Markup() == UIMarkup::Toolkit; }
    void SetSupportEncoding(bool on) { _content.SetMarkup(on ? UIMarkup::Toolkit : UIMarkup::None); }

    // Text effects: the print is scaled about the rectangle's centre and moved by the offset
    // (UI units); the widget's size and transform stay.
    [[nodiscard]] float EffectScale() const { return _effectScale; }
    void SetEffectScale(float scale) { _effectScale = scale; }
    [[nodiscard]] Vector2 EffectOffset() const { return _effectOffset; }
    void SetEffectOffset(Vector2 offset) { _effectOffset = offset; }

    [[nodiscard]] UITextContent& Content() { return _content; }
    [[nodiscard]] const UITextContent& Content() const { return _content; }
    // Estimated printed size in UI units (see UITextContent::PrintedSize), before effects.
    [[nodiscard]] Vector2 PrintedSize() const { return _content.PrintedSize(static_cast<float>(_fontSize)); }

    bool FillDrawItem(UIDrawItem& item, float localPixels) const override;

    static void DescribeFields(FieldTable<UILabel>& t);

private:
    UITextContent _content;
    int _fontSize = 32;
    UITextAlignment _alignment = UITextAlignment::Center;
    float _effectScale = 1;
    Vector2 _effectOffset{};
};

}  // namespace Engine
