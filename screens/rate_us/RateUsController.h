#pragma once
// The rate-us popup, opened from the settings popup: five stars, Rate and (after 2.5 s) Maybe
// later. Rate with stars shows a smile, closes the popup and logs the rating (nothing is stored
// and no system rating dialog opens); Rate without a star shows the notice "Tap on a star to rate
// us :)". 0.25 s after closing the opener's one-shot callback runs.
#include <functional>
#include <memory>
#include <string_view>

#include "framework/core/ISystem.h"
#include "framework/delayed/DelayedCall.h"
#include "framework/inject/InjectTable.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "screens/rate_us/RateUsView.h"
#include "template/Game.h"
#include "template/IController.h"

namespace Scorvale::Screens {

class RateUsController : public Kestrune::IController, public Hoxmire::ISystem {
public:
    static constexpr std::string_view VIEW_PATH = "UI/RateUsView/RateUsView";
    static constexpr const char* NOTICE_TEXT = "Tap on a star to rate us :)";

    static void DescribeInjections(Hoxmire::InjectTable<RateUsController>& t) {
        t.Field(&RateUsController::_game);
    }

    void Show() override;
    void Hide() override;
    RateUsController& OnNext(std::function<void()> callback);
    void AddedToEngine() override;
    void RemovedFromEngine() override;

    [[nodiscard]] RateUsView* View() const { return _view.Get(); }

private:
    void Subscribe();
    void Unsubscribe();
    void Rate(int stars);
    void MaybeLater();

    Engine::Handle<RateUsView> _view;
    bool _isHasHandlers = false;
    Engine::SubscriptionId _onRate = 0, _onMaybeLater = 0;
    Engine::OneShot<> _nextCallback;
    std::shared_ptr<Hoxmire::DelayedCall> _maybeLaterCall;
    Kestrune::Game* _game = nullptr;
};

// Fills ScreensHooks::openRateUs (the settings popup's hand-over) with this controller.
void LinkRateUs();

}  // namespace Scorvale::Screens
