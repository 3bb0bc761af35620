#pragma once
// The rate-us popup's view: five stars made from a template at creation, a Rate button, a
// Maybe-later button and a smile that rises and fades after a rating.
#include <string>
#include <vector>

#include "platform/content/FieldTable.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/motion/TweenHandle.h"
#include "platform/ui/widgets/UISprite.h"
#include "platform/ui/widgets/UIWidget.h"
#include "screens/common/PopupView.h"
#include "screens/rate_us/StarButton.h"

namespace Scorvale::Screens {

class RateUsView : public PopupView {
public:
    static constexpr int STAR_COUNT = 5;

    // The number of selected stars.
    Engine::Event<int> EventRate;
    Engine::Event<> EventMaybeLater;

    // Content fields.
    Engine::Handle<UIButtonTrigger> btnRate;
    Engine::Handle<UIButtonTrigger> btnMaybeLater;
    // The path of one star's template.
    std::string starButtonTemplate;
    Engine::Handle<Engine::UIWidget> container;
    // Horizontal distance between stars.
    float interval = 86;
    Engine::Handle<Engine::UISprite> sprSmile;
    // Smile sprite by number of stars (index 0 is never shown).
    std::vector<std::string> ratingSmiles;

    static void DescribeFields(Engine::FieldTable<RateUsView>& t) {
        t.Base<PopupView>()
            .Field("btnRate", &RateUsView::btnRate)
            .Field("btnMaybeLater", &RateUsView::btnMaybeLater)
            .Field("starButtonTemplate", &RateUsView::starButtonTemplate)
            .Field("container", &RateUsView::container)
            .Field("interval", &RateUsView::interval)
            .Field("sprSmile", &RateUsView::sprSmile)
            .Field("ratingSmiles", &RateUsView::ratingSmiles);
    }

    RateUsView& Show();
    RateUsView& Hide();
    void ShowMaybeLaterButton(bool show);
    // Ignored unless 0 <= rating < the number of smiles.
    void SpawnSmile(int rating);
    // Every star deselected.
    void Reset();

    [[nodiscard]] const std::vector<Engine::Handle<StarButton>>& Stars() const { return _stars; }
    [[nodiscard]] int SelectedCount() const;

protected:
    void Awake() override;

private:
    void SelectUpTo(int index);

    std::vector<Engine::Handle<StarButton>> _stars;
    Engine::TweenHandle _tweenRate, _tweenMaybeLater, _tweenSmilePosition, _tweenSmileScale, _tweenSmileAlpha;
};

}  // namespace Scorvale::Screens
