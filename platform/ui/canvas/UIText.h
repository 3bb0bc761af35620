#pragma once
// An engine-UI text (the text-mesh label): printed in its RectTransform with the engine
// markup (<color=#..>, <sprite=N>, see UITextContent). Inline sprite N names the N-th entry
// of SpriteNames() (by default sprite 0 is the coin icon, "coin"). Per-character colour,
// scale and offset, as text animators need, go through Content().
#include <string>
#include <vector>

#include "platform/ui/canvas/UIGraphic.h"
#include "platform/ui/UITextContent.h"
#include "platform/math/Vector2.h"

namespace Engine {

class UIText : public UIGraphic {
public:
    UIText();

    [[nodiscard]] const std::string& Text() const { return _content.Text(); }
    void SetText(std::string text) { _content.SetText(std::move(text)); }
    // Glyph height in canvas units (> 0).
    [[nodiscard]] float FontSize() const { return _fontSize; }
    void SetFontSize(float size);
    [[nodiscard]] UITextAlignment Alignment() const { return _alignment; }
    void SetAlignment(UITextAlignment alignment) { _alignment = alignment; }
    [[nodiscard]] bool RichText() const { return _content.Markup() == UIMarkup::Engine; }
    void SetRichText(bool on) { _content.SetMarkup(on ? UIMarkup::Engine : UIMarkup::None); }
    [[nodiscard]] const std::vector<std::string>& SpriteNames() const { return _spriteNames; }
    void SetSpriteNames(std::vector<std::string> names);

    [[nodiscard]] UITextContent& Content() { return _content; }
    [[nodiscard]] const UITextContent& Content() const { return _content; }
    [[nodiscard]] int CharacterCount() const { return _content.CharacterCount(); }
    // Estimated printed size in canvas units (see UITextContent::PrintedSize).
    [[nodiscard]] Vector2 PrintedSize() const { return _content.PrintedSize(_fontSize); }

    bool FillDrawItem(UIDrawItem& item, float localPixels) const override;

    static void DescribeFields(FieldTable<UIText>& t);

private:
    UITextContent _content{UIMarkup::Engine};
    float _fontSize = 36;
    UITextAlignment _alignment = UITextAlignment::Center;
    std::vector<std::string> _spriteNames{"coin"};
};

}  // namespace Engine
