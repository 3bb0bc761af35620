#pragma once
// The leaderboard popup's controller: a simulated board of 1000 generated players (a random name
// and flag each, built once) in which the player's own row, "YOU" with the flag of the system
// language, climbs from its saved place by the range set with SetRange (0 until set), after
// which Next is shown; Next closes the popup and runs the OnNext callback 0.25 s later.
//
// Places are data indexes (index i shows as "#" + (1000 - i)). The saved `leadboardPlace` is
// always kept on the board: a saved place at 990 or above first drops by 100 to 200, and the new
// place is clamped to 1..999 (the saved record keeps places from 1 up), so the player's row
// always exists and the saved place is the row shown.
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "framework/core/ISystem.h"
#include "framework/inject/InjectTable.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "screens/leadboard/LeadboardView.h"
#include "template/Game.h"
#include "template/IController.h"
#include "template/NameGenerator.h"

namespace Hoxmire {
class DelayedCall;
}

namespace Scorvale::Screens {

class LeadboardController : public Kestrune::IController, public Hoxmire::ISystem {
public:
    static constexpr std::string_view VIEW_PATH = "UI/LeadboardView/LeadboardView";
    static constexpr int COUNT = 1000;
    static constexpr const char* PLAYER_NAME = "YOU";

    static void DescribeInjections(Hoxmire::InjectTable<LeadboardController>& t) {
        t.Field(&LeadboardController::_game);
    }

    // Places to climb at the next opening: HoxRandom::Range(aFrom, aTo), both ends possible.
    LeadboardController& SetRange(int aFrom, int aTo);
    LeadboardController& OnNext(std::function<void()> aCallback);
    void Show() override;
    void Hide() override;
    void AddedToEngine() override;
    void RemovedFromEngine() override;

    [[nodiscard]] LeadboardView* View() const { return _view.Get(); }
    [[nodiscard]] const std::vector<LeadboardList::Row>& Board() const { return _leadboardList; }
    [[nodiscard]] int PlaceRange() const { return _placeRange; }

private:
    void Subscribe();
    void Unsubscribe();
    void NextHandler();
    void StartClimb(int currentPlace, int newPlace);
    [[nodiscard]] LeadboardList::Row RowAt(int index) const;

    Engine::Handle<LeadboardView> _view;
    bool _isHasHandlers = false;
    Engine::SubscriptionId _onNext = 0;
    std::shared_ptr<Kestrune::NameGenerator> _gena;
    std::vector<LeadboardList::Row> _leadboardList;
    int _placeRange = 0;
    int _shownPlace = -1;
    Engine::OneShot<> _nextCallback;
    std::shared_ptr<Hoxmire::DelayedCall> _climbCall, _nextCall;
    Kestrune::Game* _game = nullptr;
};

}  // namespace Scorvale::Screens
