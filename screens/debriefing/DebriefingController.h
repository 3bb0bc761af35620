#pragma once
// The level-complete reward popup. The game flow stores a one-shot claim callback (OnClaim) and
// opens it; the needle swings over its multiplier segments and its label offers what Claim would
// pay now. Claim stops the needle and takes the multiplied reward (No thanks the plain one); the
// coins fly from the popup's coin icon to the HUD's cash bar, the wallet receives the total
// through the game manager's money event, the popup closes and the claim callback runs 0.5 s
// after the last coin. A reward too small for one coin (under 10) completes at once.
//
// The first press drops the controller's subscriptions, so a second press cannot pay twice.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "framework/core/IExecuteSystem.h"
#include "framework/core/ISystem.h"
#include "framework/inject/InjectTable.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "screens/debriefing/DebriefingView.h"
#include "template/Game.h"
#include "screens/common/AliveToken.h"
#include "template/IController.h"
#include "template/SaveBox.h"

namespace Scorvale::Screens {

class FlyingCoinsController;

class DebriefingController : public Kestrune::IController, public Hoxmire::ISystem, public Hoxmire::IExecuteSystem {
public:
    static constexpr std::string_view VIEW_PATH = "UI/DebriefingView/DebriefingView";
    static constexpr std::int32_t DENOMINATION = 10;

    static void DescribeInjections(Hoxmire::InjectTable<DebriefingController>& t) {
        t.Field(&DebriefingController::_game);
    }

    void Show() override;
    void Hide() override;
    DebriefingController& SetReward(std::int32_t rewardAmount);
    DebriefingController& OnClaim(std::function<void()> claimReward);
    void AddedToEngine() override;
    void RemovedFromEngine() override;
    void Execute() override;

    // What Claim pays with the needle where it is now: factor x reward, to the nearest integer
    // (halves to even).
    [[nodiscard]] std::int32_t ClaimAmount() const;
    // The roller's label for an amount: "+75".
    [[nodiscard]] static std::string OfferText(std::int32_t amount) { return "+" + std::to_string(amount); }
    [[nodiscard]] std::int32_t TotalReward() const { return _totalReward; }
    // The amount the label offers now (what Claim pays).
    [[nodiscard]] std::int32_t OfferedAmount() const { return _offered; }
    [[nodiscard]] DebriefingView* View() const { return _view.Get(); }

private:
    void Subscribe();
    void Unsubscribe();
    void ClaimHandler();
    void NoThanksHandler();
    void Collect();
    void SpawnCoins();
    void CoinSpawnHandler();
    void CoinCollectHandler();

    std::int32_t _defaultReward = 50;
    Engine::Handle<DebriefingView> _view;
    FlyingCoinsController* _coins = nullptr;
    Engine::SubscriptionId _onCoinSpawn = 0, _onCoinCollect = 0;
    bool _isHasHandlers = false;
    Engine::SubscriptionId _onClaim = 0, _onNoThanks = 0;
    Kestrune::SaveBox _saveBox;
    std::int32_t _totalReward = 0;
    std::int32_t _offered = 0;
    bool _wasRewarded = false;
    Engine::OneShot<> _onClaimReward;
    Kestrune::Game* _game = nullptr;
    AliveToken _alive;
};

}  // namespace Scorvale::Screens
