/*
 * Runs the rate-us popup from opening to the opener's callback. LinkRateUs installs the hook
 * through which another screen opens it. Show subscribes to the view's events; a rating or a Maybe
 * later then ends in MaybeLater, which hides the view and fires the callback. AddedToEngine must
 * have built the view first, since Show does nothing without it.
 */
#include "screens/rate_us/RateUsController.h"

#include "framework/core/HoxEngine.h"
#include "framework/debug/HoxDebug.h"
#include "framework/delayed/HoxDelayed.h"
#include "framework/inject/HoxInject.h"
#include "platform/core/SceneObject.h"
#include "platform/text/TextFormat.h"
#include "platform/ui/widgets/UIRoot.h"
#include "screens/common/ScreensHooks.h"
#include "screens/notify/PopupNotifyController.h"
#include "template/Menu.h"
#include "template/ObjectFactory.h"

namespace Scorvale::Screens {

namespace {
constexpr const char* SENDER = "[RateUsController]";
constexpr float MAYBE_LATER_DELAY = 2.5f;
constexpr float RATED_CLOSE_DELAY = 1.25f;
constexpr float NEXT_DELAY = 0.25f;

template <class T>
T* Controller() {
    auto* menu = Hoxmire::HoxEngine::Get<Kestrune::Menu>();
    return menu ? menu->GetController<T>() : nullptr;
}
}  // namespace

void LinkRateUs() {
    ScreensHooks::openRateUs = [](std::function<void()> onClose) {
        RateUsController* rateUs = Controller<RateUsController>();
        // False tells the opener that nothing was shown and that its onClose was not kept, so it
        // can restore its own screen.
        if (!rateUs || !rateUs->View()) return false;
        rateUs->OnNext(std::move(onClose)).Show();
        return true;
    };
}

void RateUsController::AddedToEngine() {
    // Injection has to come first: _game is read on the next line, and while it is null no view is
    // built.
    if (Hoxmire::HoxInject::Injector()) Hoxmire::HoxInject::Inject(this);
    auto* root = _game ? dynamic_cast<Engine::UIRoot*>(_game->UiRoot()) : nullptr;
    if (!root) {
        Hoxmire::HoxDebug::Error("There is no UI root: the rate-us popup is not built", SENDER);
        return;
    }
    _view = Kestrune::ObjectFactory::Create<RateUsView>(VIEW_PATH, &root->GetTransform());
    if (!_view) return;
    _view->SetAnchor(&root->GetSceneObject(), -10, 10, 10, -10);
    _view->SetActive(false);
}

void RateUsController::RemovedFromEngine() {
    Unsubscribe();
    if (_maybeLaterCall) _maybeLaterCall->Kill();
    if (_view) Engine::Destroy(&_view->GetSceneObject());
    _view.Reset();
}

void RateUsController::Subscribe() {
    RateUsView* view = _view.Get();
    // The flag keeps a repeated Show from subscribing twice, which would make one tap on Rate
    // count as two.
    if (_isHasHandlers || !view) return;
    _isHasHandlers = true;
    _onRate = view->EventRate.Subscribe([this](int stars) { Rate(stars); });
    _onMaybeLater = view->EventMaybeLater.Subscribe([this] { MaybeLater(); });
}

void RateUsController::Unsubscribe() {
    if (!_isHasHandlers) return;
    _isHasHandlers = false;
    if (RateUsView* view = _view.Get()) {
        view->EventRate.Unsubscribe(_onRate);
        view->EventMaybeLater.Unsubscribe(_onMaybeLater);
    }
}

void RateUsController::Show() {
    RateUsView* view = _view.Get();
    if (!view) return;
    Subscribe();
    view->Reset();
    view->ShowMaybeLaterButton(false);
    // Drops the timer of an earlier opening, which could otherwise reveal the button before this
    // opening's 2.5 s are over.
    if (_maybeLaterCall) _maybeLaterCall->Kill();
    _maybeLaterCall = Hoxmire::HoxDelayed::Call(MAYBE_LATER_DELAY, [self = _view] {
        if (self) self->ShowMaybeLaterButton(true);
    });
    view->Show();
}

void RateUsController::Hide() {
    if (_view) _view->Hide();
}

RateUsController& RateUsController::OnNext(std::function<void()> callback) {
    _nextCallback.Set(std::move(callback));
    return *this;
}

void RateUsController::Rate(int stars) {
    // Without a star the handlers stay on and the popup stays open, so the player can pick one and
    // press Rate again.
    if (stars <= 0) {
        if (PopupNotifyController* notice = Controller<PopupNotifyController>())
            notice->SetDescription(NOTICE_TEXT).Show();
        else
            Hoxmire::HoxDebug::Warning(std::string("No notice toast to say: ") + NOTICE_TEXT, SENDER);
        return;
    }
    // Keeps the late button from appearing and further taps from being handled while the smile
    // shows for 1.25 s.
    if (_maybeLaterCall) _maybeLaterCall->Kill();
    Unsubscribe();
    if (RateUsView* view = _view.Get()) view->SpawnSmile(stars);
    Hoxmire::HoxDelayed::Call(RATED_CLOSE_DELAY, [this, stars, view = _view] {
        if (!view) return;
        Hoxmire::HoxDebug::Log(Engine::Format("Set rating {0}", stars));
        Hoxmire::HoxDebug::Warning("System rating popup is not implemented yet!");
        // Shares the closing path, so the callback comes 1.25 + 0.25 = 1.5 s after the rating. The
        // Unsubscribe in there finds the flag already cleared and returns.
        MaybeLater();
    });
}

void RateUsController::MaybeLater() {
    if (_maybeLaterCall) _maybeLaterCall->Kill();
    Unsubscribe();
    Hide();
    Hoxmire::HoxDelayed::Call(NEXT_DELAY, [this] { _nextCallback.Invoke(); });
}

}  // namespace Scorvale::Screens
