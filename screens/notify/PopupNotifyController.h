/*
 * Declares a controller that holds one toast view from AddedToEngine to RemovedFromEngine and
 * reuses it for every message.
 */
#pragma once
// The notice toast's controller: SetDescription(text).Show() shows a self-hiding message.
#include <string>
#include <string_view>

#include "framework/core/ISystem.h"
#include "framework/inject/InjectTable.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "screens/notify/PopupNotifyView.h"
#include "template/Game.h"
#include "template/IController.h"

namespace Scorvale::Screens {

class PopupNotifyController : public Hoxmire::ISystem, public Kestrune::IController {
public:
    static constexpr std::string_view VIEW_PATH = "UI/PopupNotifyView/PopupNotifyView";

    static void DescribeInjections(Hoxmire::InjectTable<PopupNotifyController>& t) {
        t.Field(&PopupNotifyController::_game);
    }

    void AddedToEngine() override;
    void RemovedFromEngine() override;
    PopupNotifyController& SetDescription(const std::string& text);
    void Show() override;
    // Does nothing: the toast hides itself.
    void Hide() override {}

    [[nodiscard]] PopupNotifyView* View() const { return _view.Get(); }

private:
    // Empty before the view is built, after removal, or when no UI root was found; View() then
    // returns null.
    Engine::Handle<PopupNotifyView> _view;
    // Kept so that RemovedFromEngine can unsubscribe before it destroys the view.
    Engine::SubscriptionId _onComplete = 0;
    // Filled by injection and tested for null before use.
    Kestrune::Game* _game = nullptr;
};

}  // namespace Scorvale::Screens
