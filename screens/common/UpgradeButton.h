#pragma once
// An upgrade offer of the leveling screen: its price and value texts, and a button that can be
// pressed only while the wallet holds the price. A price of 0 or less is the track's end: "MAX",
// never pressable. The price text is "<sprite=0> {0}" (sprite 0 of the text sprites is the coin).
// The pressable state changes only when SetPrice runs again; the leveling flow calls it for every
// offer after each purchase.
//
// The wallet is the saved integer the game manager keeps (the same asset, by content path).
#include <cstdint>
#include <memory>

#include "platform/content/FieldTable.h"
#include "platform/math/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/ui/canvas/UIButton.h"
#include "platform/ui/canvas/UIText.h"
#include "utilities/variables/IntVariable.h"

namespace Scorvale::Screens {

class UpgradeButton : public Engine::Component {
public:
    static constexpr const char* MAX_TEXT = "MAX";
    static constexpr const char* PRICE_FORMAT = "<sprite=0> {0}";

    Engine::Handle<Engine::UIText> priceText;
    Engine::Handle<Engine::UIText> valueText;
    Engine::Handle<Engine::UIButton> button;
    std::shared_ptr<Utilities::IntVariable> money;

    // The look of an offer that cannot be bought (its button's image colour).
    static constexpr Engine::Color UNAFFORDABLE_COLOR{0.62f, 0.6f, 0.7f, 1};

    void SetPrice(std::int32_t price);
    void SetValue(std::int32_t value);

    static void DescribeFields(Engine::FieldTable<UpgradeButton>& t) {
        t.Field("priceText", &UpgradeButton::priceText)
            .Field("valueText", &UpgradeButton::valueText)
            .Field("button", &UpgradeButton::button)
            .Field("money", &UpgradeButton::money);
    }

private:
    void ShowPressable(bool pressable);

    Engine::Color _pressableColor{};
    bool _hasPressableColor = false;
};

}  // namespace Scorvale::Screens
