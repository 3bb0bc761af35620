/*
 * Holds the sprite's state and copies it into a draw item on request; SetFillAmount keeps the fill
 * in [0, 1], also when it is set through the field table.
 */
#include "platform/ui/widgets/UISprite.h"

#include "platform/math/Mathf.h"

namespace Engine {

void UISprite::SetFillAmount(float amount) { _fillAmount = Mathf::Clamp01(amount); }

bool UISprite::FillDrawItem(UIDrawItem& item, float) const {
    if (_spriteName.empty()) return false;
    item.kind = UIDrawItem::Kind::Sprite;
    item.sprite = _spriteName;
    item.spriteType = _type;
    item.fillDirection = _fillDirection;
    // An amount of 0.25 reaches the item only for the Filled type; the other types send 1.
    item.fillAmount = _type == UISpriteType::Filled ? _fillAmount : 1.0f;
    item.fillInvert = _invert;
    return true;
}

void UISprite::DescribeFields(FieldTable<UISprite>& t) {
    t.Base<UIWidget>()
        .Field("spriteName", &UISprite::_spriteName)
        .Field("type", &UISprite::_type)
        .Field("fillDirection", &UISprite::_fillDirection)
        .Property("fillAmount", &UISprite::FillAmount, &UISprite::SetFillAmount)
        .Field("invert", &UISprite::_invert);
}

}  // namespace Engine
