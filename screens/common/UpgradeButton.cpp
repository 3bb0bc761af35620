#include "screens/common/UpgradeButton.h"

#include <string>

#include "platform/text/TextFormat.h"
#include "platform/ui/canvas/UIImage.h"

namespace Scorvale::Screens {

void UpgradeButton::SetPrice(std::int32_t price) {
    if (price <= 0) {
        if (priceText) priceText->SetText(MAX_TEXT);
        ShowPressable(false);
        return;
    }
    if (priceText) priceText->SetText(Engine::Format(PRICE_FORMAT, price));
    // Without a wallet nothing can be paid.
    ShowPressable(money && money->Value() >= price);
}

// An offer the wallet cannot pay must not look like one it can: its button turns grey.
void UpgradeButton::ShowPressable(bool pressable) {
    if (!button) return;
    button->SetInteractable(pressable);
    auto* image = button->GetComponent<Engine::UIImage>();
    if (!image) return;
    if (!_hasPressableColor) {
        _pressableColor = image->GetColor();
        _hasPressableColor = true;
    }
    image->SetColor(pressable ? _pressableColor : UNAFFORDABLE_COLOR);
}

void UpgradeButton::SetValue(std::int32_t value) {
    if (valueText) valueText->SetText(std::to_string(value));
}

}  // namespace Scorvale::Screens
