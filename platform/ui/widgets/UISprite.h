#pragma once
// A toolkit widget that draws a sprite of the atlas (SpriteAtlas::Default) over its rectangle,
// tinted by its colour: plain, sliced (borders kept) or filled (a part of it, for bars and
// timers). A sprite without a name draws nothing.
#include <string>

#include "platform/ui/widgets/UIWidget.h"

namespace Engine {

class UISprite : public UIWidget {
public:
    [[nodiscard]] const std::string& SpriteName() const { return _spriteName; }
    void SetSpriteName(std::string name) { _spriteName = std::move(name); }

    [[nodiscard]] UISpriteType Type() const { return _type; }
    void SetType(UISpriteType type) { _type = type; }
    [[nodiscard]] UIFillDirection FillDirection() const { return _fillDirection; }
    void SetFillDirection(UIFillDirection direction) { _fillDirection = direction; }
    // The shown part of a filled sprite, clamped to [0, 1].
    [[nodiscard]] float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);
    [[nodiscard]] bool Invert() const { return _invert; }
    void SetInvert(bool invert) { _invert = invert; }

    bool FillDrawItem(UIDrawItem& item, float localPixels) const override;

    static void DescribeFields(FieldTable<UISprite>& t);

private:
    std::string _spriteName;
    UISpriteType _type = UISpriteType::Simple;
    UIFillDirection _fillDirection = UIFillDirection::Horizontal;
    float _fillAmount = 1;
    bool _invert = false;
};

}  // namespace Engine
