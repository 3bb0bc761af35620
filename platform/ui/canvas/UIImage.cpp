/*
 * Copies the image's settings into a draw item whose placement and colour the caller has already
 * set.
 */
#include "platform/ui/canvas/UIImage.h"

#include "platform/math/Mathf.h"

namespace Engine {

void UIImage::SetFillAmount(float amount) { _fillAmount = Mathf::Clamp01(amount); }

bool UIImage::FillDrawItem(UIDrawItem& item, float) const {
    item.kind = UIDrawItem::Kind::Sprite;
    item.sprite = _sprite;
    item.drawWhenMissing = true;
    item.spriteType = _type;
    item.fillDirection = _fillMethod;
    // A fill amount of 0.3 left on an image that is not filled is ignored, and the item gets 1.
    item.fillAmount = _type == UISpriteType::Filled ? _fillAmount : 1.0f;
    item.fillInvert = _fillInvert;
    return true;
}

void UIImage::DescribeFields(FieldTable<UIImage>& t) {
    t.Base<UIGraphic>()
        .Field("sprite", &UIImage::_sprite)
        .Field("type", &UIImage::_type)
        .Field("fillMethod", &UIImage::_fillMethod)
        .Property("fillAmount", &UIImage::FillAmount, &UIImage::SetFillAmount)
        .Field("fillInvert", &UIImage::_fillInvert);
}

}  // namespace Engine
