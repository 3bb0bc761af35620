/*
 * Runs the level-complete popup from opening to payout. AddedToEngine builds the view that Show
 * later fills and opens, and Execute refreshes the offer while the needle swings. A button press
 * goes through Collect, which fixes the total, and after a wait to SpawnCoins, whose finish step
 * pays, hides the popup and invokes the claim callback. _wasRewarded, _offered and _totalReward
 * carry the player's choice across those delays, so nothing may reset them before the finish step
 * has run.
 */
#include "screens/debriefing/DebriefingController.h"

#include "framework/core/HoxEngine.h"
#include "framework/debug/HoxDebug.h"
#include "framework/delayed/HoxDelayed.h"
#include "framework/inject/HoxInject.h"
#include "platform/core/SceneObject.h"
#include "platform/math/Mathf.h"
#include "platform/ui/widgets/UIRoot.h"
#include "screens/common/ScreensHooks.h"
#include "screens/flying_coins/FlyingCoinsController.h"
#include "template/Menu.h"
#include "template/ads/AdWrapper.h"
#include "template/config/RemoteConfig.h"
#include "template/ObjectFactory.h"
#include "template/SaveBoxLoader.h"

namespace Scorvale::Screens {

namespace {
constexpr const char* SENDER = "[DebriefingController]";
// After Claim the view's number is retargeted to the multiplied amount, and this wait gives it
// time to count there before the coins leave.
constexpr float CLAIM_WAIT = 2;
constexpr float NO_THANKS_WAIT = 0.25f;
constexpr float CLOSE_DELAY = 0.5f;
}  // namespace

// Injection has to come first, since it fills _game, from which the UI root is taken. Without a
// root the method ends with _view and _coins still null, and Show then stops before it subscribes.
void DebriefingController::AddedToEngine() {
    if (Hoxmire::HoxInject::Injector()) Hoxmire::HoxInject::Inject(this);
    auto* root = _game ? dynamic_cast<Engine::UIRoot*>(_game->UiRoot()) : nullptr;
    if (!root) {
        Hoxmire::HoxDebug::Error("There is no UI root: the reward popup is not built", SENDER);
        return;
    }
    _view = Kestrune::ObjectFactory::Create<DebriefingView>(VIEW_PATH, &root->GetTransform());
    if (_view) {
        _view->SetAnchor(&root->GetSceneObject(), -10, 10, 10, -10);
        _view->SetActive(false);
    }
    auto* menu = Hoxmire::HoxEngine::Get<Kestrune::Menu>();
    _coins = menu ? menu->GetController<FlyingCoinsController>() : nullptr;
    // These two subscriptions last until RemovedFromEngine, unlike the button ones, which are
    // renewed by Show and dropped at a press.
    if (_coins) {
        _onCoinSpawn = _coins->EventCoinSpawn.Subscribe([this] { CoinSpawnHandler(); });
        _onCoinCollect = _coins->EventCoinCollect.Subscribe([this] { CoinCollectHandler(); });
    }
    _saveBox = Kestrune::SaveBox{};
}

// The order matters: the button handlers are removed while the view still exists, and the coin
// handlers, which capture this, before _coins is cleared.
void DebriefingController::RemovedFromEngine() {
    Unsubscribe();
    if (_coins) {
        _coins->EventCoinSpawn.Unsubscribe(_onCoinSpawn);
        _coins->EventCoinCollect.Unsubscribe(_onCoinCollect);
    }
    _coins = nullptr;
    if (_view) Engine::Destroy(&_view->GetSceneObject());
    _view.Reset();
}

// Call this before Show, which copies the amount into the view and the total. ClaimAmount reads
// the field live, so a change while the needle swings alters the offer but not the number shown.
DebriefingController& DebriefingController::SetReward(std::int32_t rewardAmount) {
    _defaultReward = rewardAmount;
    return *this;
}

DebriefingController& DebriefingController::OnClaim(std::function<void()> claimReward) {
    _onClaimReward.Set(std::move(claimReward));
    return *this;
}

void DebriefingController::Subscribe() {
    DebriefingView* view = _view.Get();
    // The flag keeps one subscription per button when Show runs twice without a press in between.
    if (_isHasHandlers || !view) return;
    _isHasHandlers = true;
    _onClaim = view->EventClaim.Subscribe([this] { ClaimHandler(); });
    _onNoThanks = view->EventNoThanks.Subscribe([this] { NoThanksHandler(); });
}

void DebriefingController::Unsubscribe() {
    if (!_isHasHandlers) return;
    // Cleared even when the view is gone, so that a later Subscribe is not blocked by handlers
    // that no longer exist.
    _isHasHandlers = false;
    if (DebriefingView* view = _view.Get()) {
        view->EventClaim.Unsubscribe(_onClaim);
        view->EventNoThanks.Unsubscribe(_onNoThanks);
    }
}

void DebriefingController::Show() {
    // The interstitial hook: from the configured level on, with "before" set, the interstitial
    // is looked at (no advertisement is shown); the popup opens in every case.
    Kestrune::SaveBoxLoader::Load(_saveBox);
    if (_saveBox.displayLevelIndex >= Kestrune::RemoteConfig::GetConfigAsInt("InterFromLvl") &&
        Kestrune::RemoteConfig::GetConfig("InterDebrief") == "before")
        (void)Kestrune::AdWrapper::Interstitial();
    DebriefingView* view = _view.Get();
    if (!view) return;
    Subscribe();
    _totalReward = _defaultReward;
    view->SetRewardValue(_defaultReward);
    _wasRewarded = false;
    // A first value only; Execute overwrites it while the needle moves.
    _offered = ClaimAmount();
    Kestrune::SaveBoxLoader::Load(_saveBox);
    view->SetLevelValue(_saveBox.displayLevelIndex);
    const LevelStatsView stats = ScreensHooks::LevelStats();
    ScreensHooks::Track("LevelCompleted", {{"level", std::to_string(_saveBox.displayLevelIndex)},
                                           {"turns_count", std::to_string(stats.turnsInRound)},
                                           {"blocks_destroyed", std::to_string(stats.blocksDestroyed)}});
    view->ShowNoThanksButton(false);
    // Reset puts the needle at the middle of its time range, and Animate(true) both starts the
    // swing and lets Execute update the offer.
    if (RollerEnlarger* roller = view->roller.Get()) {
        roller->Reset();
        roller->Animate(true);
    }
    view->Show();
}

void DebriefingController::Hide() {
    Unsubscribe();
    if (_view) _view->Hide();
}

std::int32_t DebriefingController::ClaimAmount() const {
    const RollerEnlarger* roller = _view ? _view->roller.Get() : nullptr;
    const float factor = roller ? roller->GetFactor() : 1.0f;
    return Engine::Mathf::RoundToInt(factor * static_cast<float>(_defaultReward));
}

// The label shows what Claim pays: the product rounded as the payment is (a "+62.5" that pays
// 62 would promise the player half a coin too much), and Claim pays the amount the label showed
// when it was pressed, not where the needle moved since.
void DebriefingController::Execute() {
    DebriefingView* view = _view.Get();
    RollerEnlarger* roller = view ? view->roller.Get() : nullptr;
    // Once a press has stopped the roller this returns early, which is what freezes _offered until
    // Collect reads it.
    if (!roller || !roller->IsAnimate()) return;
    _offered = ClaimAmount();
    roller->SetValue(OfferText(_offered));
}

void DebriefingController::ClaimHandler() {
    Unsubscribe();
    DebriefingView* view = _view.Get();
    if (!view) return;
    view->ShowClaimButton(false);
    if (RollerEnlarger* roller = view->roller.Get()) roller->Animate(false);
    // Must be set before Collect, which chooses both the amount and the wait by it.
    _wasRewarded = true;
    Collect();
}

void DebriefingController::NoThanksHandler() {
    Unsubscribe();
    DebriefingView* view = _view.Get();
    if (!view) return;
    view->ShowClaimButton(false);
    view->ShowNoThanksButton(false);
    if (RollerEnlarger* roller = view->roller.Get()) roller->Animate(false);
    Collect();
}

// With a reward of 50 and an offer of 125, Claim sets the total to 125 and waits 2 s; No thanks
// keeps 50 and waits 0.25 s.
void DebriefingController::Collect() {
    _totalReward = _defaultReward;
    float wait = NO_THANKS_WAIT;
    if (_wasRewarded) {
        _totalReward = _offered;
        if (_view) _view->SetRewardValue(_totalReward);
        wait = CLAIM_WAIT;
    }
    Hoxmire::HoxDelayed::Call(wait, _alive.Guard([this] { SpawnCoins(); }));
}

void DebriefingController::SpawnCoins() {
    const HudLink& hud = ScreensHooks::hud;
    if (hud.showCashBar) hud.showCashBar(true);
    // Reads _totalReward when it runs, not when it is created. The money is reported first; hiding
    // and the claim callback follow CLOSE_DELAY later, so the callback finds the payout already
    // sent.
    auto finish = _alive.Guard([this] {
        if (ScreensHooks::moneyChange) ScreensHooks::moneyChange(_totalReward);
        Hoxmire::HoxDelayed::Call(CLOSE_DELAY, _alive.Guard([this] {
            Hide();
            _onClaimReward.Invoke();
        }));
    });
    // Taken before any coin spawns, because CoinSpawnHandler sets the view's value to 0. A total
    // of 125 makes 12 coins; the remaining 5 has no coin but is part of the total that finish
    // reports.
    const std::int32_t count = _view ? _view->RewardValue() / DENOMINATION : 0;
    if (!_coins) {
        finish();
        return;
    }
    const Engine::Vector3 from = _view ? _view->GetCoinsIconPosition() : Engine::Vector3{};
    const Engine::Vector3 to = hud.cashBarPosition ? hud.cashBarPosition() : Engine::Vector3{0, 800, 0};
    _coins->SpawnCoins(count, from, to).OnComplete(finish);
}

void DebriefingController::CoinSpawnHandler() {
    // The subscription outlives each showing, so the check keeps a spawn from retargeting the
    // number of a switched-off popup.
    if (_view && _view->GetSceneObject().ActiveSelf()) _view->SetRewardValue(0);
}

// Each collected coin raises the HUD's figure by 10: 12 coins add 120, while the full total goes
// separately through moneyChange.
void DebriefingController::CoinCollectHandler() {
    const HudLink& hud = ScreensHooks::hud;
    if (hud.cash && hud.setCash) hud.setCash(hud.cash() + static_cast<float>(DENOMINATION));
}

}  // namespace Scorvale::Screens
