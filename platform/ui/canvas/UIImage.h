#pragma once
// An engine-UI image: a sprite of the atlas (SpriteAtlas::Default) stretched over its
// RectTransform and tinted by its colour; plain, sliced or filled. Without a sprite it draws a
// plain rectangle of its colour.
#include <string>

#include "platform/ui/canvas/UIGraphic.h"

namespace Engine {

class UIImage : public UIGraphic {
public:
    // The sprite's atlas name; empty for none.
    [[nodiscard]] const std::string& Sprite() const { return _sprite; }
    void SetSprite(std::string name) { _sprite = std::move(name); }
    [[nodiscard]] UISpriteType Type() const { return _type; }
    void SetType(UISpriteType type) { _type = type; }
    [[nodiscard]] UIFillDirection FillMethod() const { return _fillMethod; }
    void SetFillMethod(UIFillDirection method) { _fillMethod = method; }
    // The shown part of a filled image, clamped to [0, 1].
    [[nodiscard]] float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);
    // Fills from the right (horizontal), the top (vertical) or counter-clockwise (radial).
    [[nodiscard]] bool FillInvert() const { return _fillInvert; }
    void SetFillInvert(bool invert) { _fillInvert = invert; }

    bool FillDrawItem(UIDrawItem& item, float localPixels) const override;

    static void DescribeFields(FieldTable<UIImage>& t);

private:
    std::string _sprite;
    UISpriteType _type = UISpriteType::Simple;
    UIFillDirection _fillMethod = UIFillDirection::Horizontal;
    float _fillAmount = 1;
    bool _fillInvert = false;
};

}  // namespace Engine
