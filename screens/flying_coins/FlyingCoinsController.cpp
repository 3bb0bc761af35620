/*
 * Keeps a pool of coins under a view on the UI root and sends swarms of them to a target.
 * AddedToEngine builds the view and fills the pool; SpawnCoins takes free coins, starts them and
 * adds their entities to the engine, which puts them in the node list that Execute steps each
 * frame. Finished coins are freed and leave that list, and the completion callback runs when the
 * swarm's count reaches zero.
 */
#include "screens/flying_coins/FlyingCoinsController.h"

#include <string>

#include "framework/core/HoxEngine.h"
#include "framework/debug/HoxDebug.h"
#include "framework/entities/HoxEntity.h"
#include "framework/inject/HoxInject.h"
#include "platform/content/Instantiate.h"
#include "platform/content/Resources.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/ui/widgets/UIRoot.h"
#include "template/ObjectFactory.h"

namespace Scorvale::Screens {

namespace {
constexpr const char* SENDER = "[FlyingCoinsController]";
constexpr float ANCHOR_LEFT = -10, ANCHOR_TOP = 10, ANCHOR_RIGHT = 10, ANCHOR_BOTTOM = -10;
}  // namespace

// Null without a game, or when the game's root is not an Engine::UIRoot.
Engine::UIRoot* FlyingCoinsController::UiRoot() const {
    return _game ? dynamic_cast<Engine::UIRoot*>(_game->UiRoot()) : nullptr;
}

// Falls back to the view itself when no container is assigned, and gives null until the view
// exists.
Engine::Transform* FlyingCoinsController::Container() const {
    if (!_view) return nullptr;
    if (Engine::SceneObject* container = _view->coinsContainerRef.Get()) return &container->GetTransform();
    return &_view->GetTransform();
}

void FlyingCoinsController::AddedToEngine() {
    // Injection comes before the call to UiRoot, which depends on _game.
    if (Hoxmire::HoxInject::Injector()) Hoxmire::HoxInject::Inject(this);
    _coinNodes = Hoxmire::HoxEngine::GetNodes<CoinNode>();
    _worldCamera = Engine::Camera::Main();
    Engine::UIRoot* root = UiRoot();
    if (!root) {
        Hoxmire::HoxDebug::Error("There is no UI root: the flying coins are not built", SENDER);
        return;
    }
    _view = Kestrune::ObjectFactory::Create<FlyingCoinsView>(VIEW_PATH, &root->GetTransform());
    if (!_view) return;
    _view->SetAnchor(&root->GetSceneObject(), ANCHOR_LEFT, ANCHOR_TOP, ANCHOR_RIGHT, ANCHOR_BOTTOM);
    if (_view->coins.empty()) Hoxmire::HoxDebug::Error("The flying-coin view has no coin items: no coin can fly", SENDER);
    // A failed coin ends only its own item's loop; the remaining items still get their coins.
    for (const CoinItem& item : _view->coins)
        for (std::int32_t n = 0; n < item.quantity; ++n)
            if (!MakeCoin(item.coinTemplate)) break;
}

FlyingCoin* FlyingCoinsController::MakeCoin(const std::string& path) {
    auto original = Engine::Resources::LoadTemplate(path);
    Engine::Transform* container = Container();
    if (!original || !container) {
        Hoxmire::HoxDebug::Error("No coin template at `" + path + "`", SENDER);
        return nullptr;
    }
    Engine::SceneObject* copy = Engine::Instantiate(*original, container);
    if (!copy) return nullptr;
    auto* coin = copy->GetComponent<FlyingCoin>();
    // Both components are required: FlyingCoin does the moving, and the HoxEntity brings the coin
    // into the node list. A copy lacking either is destroyed so that it does not stay in the
    // container.
    if (!coin || !copy->GetComponent<Hoxmire::HoxEntity>()) {
        Hoxmire::HoxDebug::Error("The coin template `" + path + "` needs a FlyingCoin and a HoxEntity", SENDER);
        Engine::Destroy(copy);
        return nullptr;
    }
    coin->Free();
    _coinsPool.emplace_back(coin);
    return coin;
}

// Reuses the first free coin and otherwise grows the pool by one coin of the first item's
// template. Null means that no coin can be had, and SpawnCoins then stops early.
FlyingCoin* FlyingCoinsController::TakeCoin() {
    for (const auto& handle : _coinsPool)
        if (FlyingCoin* coin = handle.Get(); coin && coin->IsFree()) return coin;
    if (!_view || _view->coins.empty()) return nullptr;
    return MakeCoin(_view->coins.front().coinTemplate);
}

FlyingCoinsController& FlyingCoinsController::SpawnCoins(std::int32_t amount, Engine::Vector3 spawnPosition,
                                                         Engine::Vector3 targetPosition) {
    std::int32_t started = 0;
    for (std::int32_t i = 0; i < amount; ++i) {
        FlyingCoin* coin = TakeCoin();
        if (!coin) break;
        coin->Spawn(spawnPosition, targetPosition);
        // The check keeps an entity from being added a second time.
        if (auto* entity = coin->GetComponent<Hoxmire::HoxEntity>(); entity && !entity->IsAddedToEngine())
            Hoxmire::HoxEngine::AddEntity(entity);
        ++started;
    }
    // Coins that could not be made never arrive: count only those under way.
    _spawnCount = started;
    // An empty swarm has no coin to finish, so the flag makes the next Execute report completion.
    // Waiting until then lets a caller chain OnComplete after SpawnCoins and still be told.
    _emptySwarm = started <= 0;
    return *this;
}

FlyingCoinsController& FlyingCoinsController::SpawnCoinsWorld(std::int32_t amount, Engine::Vector3 spawnWorld,
                                                              Engine::Vector3 targetPosition) {
    return SpawnCoins(amount, ConvertToUICoordinates(spawnWorld), targetPosition);
}

FlyingCoinsController& FlyingCoinsController::OnComplete(std::function<void()> callback) {
    _completeCallback.Set(std::move(callback));
    return *this;
}

// Looks for the main camera again if there is none at hand. Without a camera or a UI root the
// result is the zero position.
Engine::Vector3 FlyingCoinsController::ConvertToUICoordinates(Engine::Vector3 worldPosition) {
    if (!_worldCamera) _worldCamera = Engine::Camera::Main();
    Engine::UIRoot* root = UiRoot();
    if (!_worldCamera || !root) return {};
    return root->WorldToLayerPosition(*_worldCamera, worldPosition);
}

void FlyingCoinsController::Execute() {
    if (_emptySwarm) {
        _emptySwarm = false;
        _completeCallback.Invoke();
    }
    if (!_coinNodes) return;
    const float dt = Engine::Time::DeltaTime();
    // Walks backwards because finished coins leave the list during the loop, which would make a
    // forward walk skip nodes.
    for (std::int32_t i = _coinNodes->Count() - 1; i >= 0; --i) {
        // The events and the callback run outside code that may shrink the list further, so the
        // index is checked again.
        if (i >= _coinNodes->Count()) continue;
        CoinNode* node = (*_coinNodes)[i];
        FlyingCoin* coin = node->Component1.Get();
        if (!coin) continue;
        coin->UpdateLogic(dt);
        // UpdateLogic never touches the previous state, so setting it here makes the spawn event
        // fire once per flight; Spawn resets it for the next one.
        if (coin->CurrentState() == FlyingCoin::State::Spawn && coin->PrevState() != FlyingCoin::State::Spawn) {
            coin->SetPrevState(FlyingCoin::State::Spawn);
            EventCoinSpawn();
        }
        if (coin->CurrentState() == FlyingCoin::State::Finish) {
            // Freed before the collect event, so a handler that spawns new coins can already reuse
            // this one.
            coin->Free();
            Hoxmire::HoxEngine::RemoveEntity(node->Entity.Get());
            EventCoinCollect();
            // The collect event of the last coin comes before completion: a swarm of three counts
            // 2, 1, 0 and calls back on the third.
            if (--_spawnCount <= 0) _completeCallback.Invoke();
        }
    }
}

void FlyingCoinsController::RemovedFromEngine() {
    // Handles whose coin is already gone are skipped. The pool, the nodes and the view are then
    // dropped, so AddedToEngine can build everything anew.
    for (const auto& coin : _coinsPool)
        if (coin) Engine::Destroy(&coin->GetSceneObject());
    _coinsPool.clear();
    _coinNodes.reset();
    if (_view) Engine::Destroy(&_view->GetSceneObject());
    _view.Reset();
    _game = nullptr;
}

}  // namespace Scorvale::Screens
