#pragma once
// The flying-coin layer: a view stretched over the UI root holding the coin pools, one per coin
// item (a coin template and how many copies to make), under `coinsContainerRef`.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/content/FieldTable.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"
#include "screens/common/UIElement.h"

namespace Scorvale::Screens {

struct CoinItem {
    // Resource path of the coin's template; stored as "template".
    std::string coinTemplate;
    std::int32_t quantity = 0;

    static void DescribeFields(Engine::FieldTable<CoinItem>& t) {
        t.Field("template", &CoinItem::coinTemplate).Field("quantity", &CoinItem::quantity);
    }
};

class FlyingCoinsView : public UIElement {
public:
    std::vector<CoinItem> coins;
    Engine::Handle<Engine::SceneObject> coinsContainerRef;

    static void DescribeFields(Engine::FieldTable<FlyingCoinsView>& t) {
        t.Base<UIElement>().Field("coins", &FlyingCoinsView::coins).Field("coinsContainerRef", &FlyingCoinsView::coinsContainerRef);
    }
};

}  // namespace Scorvale::Screens
