#pragma once
// The transition cover's controller, the first screen controller of the start-up. The game flow
// shows the cover at once when the game starts, hides it when a level is prepared, and fades it in
// before the next level loads or a level restarts; OnShowComplete is the moment the cover is
// fully shown (a level may be replaced unseen from then on).
//
// The view "UI/TransitionView/TransitionView" is built under the UI root, 10 units beyond each
// edge, switched off until used. Without a view every call does nothing (a callback never runs).
#include <functional>
#include <string_view>

#include "framework/core/ISystem.h"
#include "framework/inject/InjectTable.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "screens/transition/TransitionView.h"
#include "template/Game.h"
#include "template/IController.h"

namespace Scorvale::Screens {

class TransitionController : public Kestrune::IController, public Hoxmire::ISystem {
public:
    static constexpr std::string_view VIEW_PATH = "UI/TransitionView/TransitionView";

    using TransitionControllerDelegate = Engine::Event<>;
    TransitionControllerDelegate EventShowComplete;
    TransitionControllerDelegate EventHideComplete;

    static void DescribeInjections(Hoxmire::InjectTable<TransitionController>& t) {
        t.Field(&TransitionController::_game);
    }

    void Show() override { Show(0); }
    // The show fade after `delay` seconds; at its end EventShowComplete, then the one-shot callback.
    TransitionController& Show(float delay);
    // The hide fade; at its end (the view switched off) EventHideComplete, then the callback.
    void Hide() override;
    // On and fully opaque at once (a fade already running goes on).
    TransitionController& ShowImmediately();
    // One-shot callbacks, each replacing an earlier one of its kind.
    TransitionController& OnShowComplete(std::function<void()> callback);
    TransitionController& OnHideComplete(std::function<void()> callback);
    // The busy ring on the cover, with or without its fade. The cover must carry one.
    TransitionController& ShowPreloader(bool visible);
    TransitionController& ShowPreloaderImmediately(bool visible);

    void AddedToEngine() override;
    void RemovedFromEngine() override;

    [[nodiscard]] TransitionView* View() const { return _view.Get(); }
    // On and not fading out (fading in counts as shown).
    [[nodiscard]] bool IsShown() const;

private:
    void ShowComplete();
    void HideComplete();
    PreloaderView* Preloader();

    Engine::Handle<TransitionView> _view;
    std::function<void()> _finishShowingCallback;
    std::function<void()> _finishHidingCallback;
    Kestrune::Game* _game = nullptr;
    bool _hiding = false;
};

}  // namespace Scorvale::Screens
