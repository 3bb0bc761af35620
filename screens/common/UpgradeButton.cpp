#include "screens/common/UpgradeButton.h"

#include <string>

#include "platform/text/TextFormat.h"

namespace Scorvale::Screens {

void UpgradeButton::SetPrice(std::int32_t price) {
    if (price <= 0) {
        if (priceText) priceText->SetText(MAX_TEXT);
        if (button) button->SetInteractable(false);
        return;
    }
    if (priceText) priceText->SetText(Engine::Format(PRICE_FORMAT, price));
    // Without a wallet nothing can be paid.
    if (button) button->SetInteractable(money && money->Value() >= price);
}

void UpgradeButton::SetValue(std::int32_t value) {
    if (valueText) valueText->SetText(std::to_string(value));
}

}  // namespace Scorvale::Screens
