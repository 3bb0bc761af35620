/*
 * Builds the view and the simulated board once, then on each Show works out the player's old and
 * new place, saves the new one and schedules the climb. StartClimb hands both places to the list,
 * which pulls its rows through RowAt and brings up the Next button when the animation ends.
 * Pressing Next closes the popup and runs the stored callback after a further delay. A range meant
 * for an opening has to be set before Show.
 */
#include "screens/leadboard/LeadboardController.h"

#include <algorithm>

#include "framework/debug/HoxDebug.h"
#include "framework/delayed/HoxDelayed.h"
#include "framework/inject/HoxInject.h"
#include "framework/math/HoxRandom.h"
#include "platform/core/SceneObject.h"
#include "platform/text/TextFormat.h"
#include "platform/ui/widgets/UIRoot.h"
#include "template/NameGeneratorLoader.h"
#include "template/ObjectFactory.h"
#include "template/SaveBoxLoader.h"

namespace Scorvale::Screens {

namespace {
constexpr const char* SENDER = "[LeadboardController]";
constexpr float CLIMB_DELAY = 0.25f;
constexpr float NEXT_DELAY = 0.25f;
// A saved place this close to the top is pushed back first, so there is room to climb.
constexpr int TOP_MARGIN = 10;
constexpr int PUSH_BACK_MIN = 100, PUSH_BACK_MAX = 200;
constexpr int LOWEST_PLACE = 1;
}  // namespace

void LeadboardController::AddedToEngine() {
    if (Hoxmire::HoxInject::Injector()) Hoxmire::HoxInject::Inject(this);
    auto* root = _game ? dynamic_cast<Engine::UIRoot*>(_game->UiRoot()) : nullptr;
    if (!root) {
        Hoxmire::HoxDebug::Error("There is no UI root: the leaderboard is not built", SENDER);
        return;
    }
    _view = Kestrune::ObjectFactory::Create<LeadboardView>(VIEW_PATH, &root->GetTransform());
    if (!_view) return;
    _view->SetAnchor(&root->GetSceneObject(), -10, 10, 10, -10);
    _view->SetActive(false);
    _gena = Kestrune::NameGeneratorLoader::GetLite();
    _leadboardList.clear();
    _leadboardList.reserve(COUNT);
    // The flags come from the view, so the board is filled after it; when the view cannot be
    // created the board is not filled.
    for (int i = 0; i < COUNT; ++i) {
        LeadboardList::Row row;
        row.flag = _view->GetRandomFlag();
        row.name = _gena->GetName();
        row.place = i;
        _leadboardList.push_back(std::move(row));
    }
}

void LeadboardController::RemovedFromEngine() {
    Unsubscribe();
    // Both delayed calls hold a plain this and would run on a removed controller if they were left
    // pending.
    for (auto* call : {&_climbCall, &_nextCall}) {
        if (*call) (*call)->Kill();
        call->reset();
    }
    _nextCallback.Clear();
    if (_view) Engine::Destroy(&_view->GetSceneObject());
    _view.Reset();
}

LeadboardController& LeadboardController::SetRange(int aFrom, int aTo) {
    // The number is drawn here and not in Show, so later openings climb by the same amount until
    // SetRange is called again.
    _placeRange = Hoxmire::HoxRandom::Range(aFrom, aTo);
    return *this;
}

LeadboardController& LeadboardController::OnNext(std::function<void()> aCallback) {
    _nextCallback.Set(std::move(aCallback));
    return *this;
}

void LeadboardController::Subscribe() {
    // The flag keeps repeated Show calls from subscribing twice, which would run NextHandler twice
    // for one press.
    if (_isHasHandlers || !_view) return;
    _isHasHandlers = true;
    _onNext = _view->EventNext.Subscribe([this] { NextHandler(); });
}

void LeadboardController::Unsubscribe() {
    if (!_isHasHandlers) return;
    _isHasHandlers = false;
    if (_view) _view->EventNext.Unsubscribe(_onNext);
}

LeadboardList::Row LeadboardController::RowAt(int index) const {
    // The player's row is laid over the generated one at the same index, which stays unchanged in
    // the board.
    if (index == _shownPlace)
        return {PLAYER_NAME, _view ? _view->GetLocationFlag() : std::string(), index, true};
    if (index >= 0 && index < static_cast<int>(_leadboardList.size())) return _leadboardList[static_cast<std::size_t>(index)];
    return {};
}

void LeadboardController::Show() {
    LeadboardView* view = _view.Get();
    if (!view) return;
    Subscribe();
    Kestrune::SaveBox saveBox = Kestrune::SaveBoxLoader::Load();
    // A saved place outside the board (edited or from an older record) is brought onto it. The
    // saved record keeps places from 1 up, so the lowest row the player can hold is index 1.
    int currentPlace = std::clamp(saveBox.leadboardPlace, LOWEST_PLACE, COUNT - 1);
    // A saved 995 with a draw of 150 starts at 845; with a range of 30 it climbs to 875, shown as
    // #125. The lowest possible start after a push is 990 - 200 = 790, still well on the board.
    if (currentPlace >= COUNT - TOP_MARGIN)
        currentPlace -= Hoxmire::HoxRandom::Range(PUSH_BACK_MIN, PUSH_BACK_MAX);
    const int newPlace = std::clamp(currentPlace + _placeRange, LOWEST_PLACE, COUNT - 1);
    // Saving comes before the animation, so the new place is kept even if the popup closes during
    // the climb.
    saveBox.leadboardPlace = newPlace;
    Kestrune::SaveBoxLoader::Write(saveBox);
    _shownPlace = newPlace;

    if (LeadboardList* list = view->list.Get()) {
        list->OnQuantity = [] { return COUNT; };
        list->OnRequestData = [this](int index) { return RowAt(index); };
    }
    if (_climbCall) _climbCall->Kill();
    _climbCall = Hoxmire::HoxDelayed::Call(CLIMB_DELAY, [this, currentPlace, newPlace] { StartClimb(currentPlace, newPlace); });
    view->Show();
}

void LeadboardController::StartClimb(int currentPlace, int newPlace) {
    _climbCall.reset();
    LeadboardView* view = _view.Get();
    LeadboardList* list = view ? view->list.Get() : nullptr;
    if (!list) return;
    if (LeadboardRow* row = list->currentRow.Get()) {
        row->SetTexts(PLAYER_NAME, Engine::Format("#{0}", COUNT - currentPlace), view->GetLocationFlag());
        row->SetHighlight(true);
    }
    Engine::Handle<LeadboardView> handle(view);
    // UpdateContent clears the list's move indexes, so it has to run before ToPlace sets them.
    list->UpdateContent().ToPlace(currentPlace, newPlace).OnCompleteAnimation([handle] {
        if (handle) handle->ShowNextButton(true);
    });
}

void LeadboardController::NextHandler() {
    // Unsubscribing first leaves a second press without effect while the popup closes.
    Unsubscribe();
    if (_view) _view->ShowNextButton(false);
    Hide();
    if (_nextCall) _nextCall->Kill();
    _nextCall = Hoxmire::HoxDelayed::Call(NEXT_DELAY, [this] {
        _nextCall.reset();
        _nextCallback.Invoke();
    });
}

void LeadboardController::Hide() {
    Unsubscribe();
    if (_view) _view->Hide();
}

}  // namespace Scorvale::Screens
