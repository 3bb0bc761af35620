#pragma once
// Sends coins to the coin counter as a swarm: each coin fades in, bursts out around the start,
// waits and flies to the target. One of the screen controllers, ticked every frame; its layer
// view is always on. EventCoinSpawn is raised once per coin as its burst starts, EventCoinCollect
// as it arrives; the one-shot completion callback runs when the swarm's last coin has arrived.
//
// A swarm of no coins completes on the next frame (a reward too small for one coin must not
// leave its screen waiting). A swarm started while another flies resets the count, so the
// callback runs when that many coins of either swarm have arrived. The pool only grows: when no
// coin is free, one is made from the first coin item's template.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "framework/core/IExecuteSystem.h"
#include "framework/core/ISystem.h"
#include "framework/entities/HoxNode.h"
#include "framework/entities/HoxNodeList.h"
#include "framework/inject/InjectTable.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/math/Vector3.h"
#include "screens/flying_coins/FlyingCoin.h"
#include "screens/flying_coins/FlyingCoinsView.h"
#include "template/Game.h"
#include "template/IController.h"

namespace Engine {
class Camera;
class UIRoot;
}  // namespace Engine

namespace Scorvale::Screens {

class FlyingCoinsController : public Kestrune::IController, public Hoxmire::ISystem, public Hoxmire::IExecuteSystem {
public:
    using FlyingCoinDelegate = Engine::Event<>;
    using CoinNode = Hoxmire::HoxNode<FlyingCoin>;
    static constexpr std::string_view VIEW_PATH = "UI/FlyingCoinsView/FlyingCoinsView";

    FlyingCoinDelegate EventCoinSpawn;
    FlyingCoinDelegate EventCoinCollect;

    static void DescribeInjections(Hoxmire::InjectTable<FlyingCoinsController>& t) {
        t.Field(&FlyingCoinsController::_game);
    }

    // Layer positions.
    FlyingCoinsController& SpawnCoins(std::int32_t amount, Engine::Vector3 spawnPosition, Engine::Vector3 targetPosition);
    // The start as a world point of the main camera.
    FlyingCoinsController& SpawnCoinsWorld(std::int32_t amount, Engine::Vector3 spawnWorld, Engine::Vector3 targetPosition);
    // Replaces any earlier completion callback.
    FlyingCoinsController& OnComplete(std::function<void()> callback);
    [[nodiscard]] Engine::Vector3 ConvertToUICoordinates(Engine::Vector3 worldPosition);

    void Show() override {}
    void Hide() override {}
    void AddedToEngine() override;
    void RemovedFromEngine() override;
    void Execute() override;

    [[nodiscard]] FlyingCoinsView* View() const { return _view.Get(); }
    [[nodiscard]] const std::vector<Engine::Handle<FlyingCoin>>& Coins() const { return _coinsPool; }
    [[nodiscard]] std::int32_t CoinsUnderWay() const { return _spawnCount; }

private:
    FlyingCoin* MakeCoin(const std::string& path);
    FlyingCoin* TakeCoin();
    [[nodiscard]] Engine::UIRoot* UiRoot() const;
    [[nodiscard]] Engine::Transform* Container() const;

    Kestrune::Game* _game = nullptr;
    Engine::Handle<FlyingCoinsView> _view;
    std::vector<Engine::Handle<FlyingCoin>> _coinsPool;
    std::shared_ptr<Hoxmire::HoxNodeList<CoinNode>> _coinNodes;
    Engine::OneShot<> _completeCallback;
    std::int32_t _spawnCount = 0;
    bool _emptySwarm = false;
    Engine::Handle<Engine::Camera> _worldCamera;
};

}  // namespace Scorvale::Screens
