#pragma once
// The base of the game-flow modules: components in the start scene beside the hub that take the
// hub's instance when created (again when enabled, should the hub come later in the scene) and
// follow its events while enabled. A module subscribes in Subscribe(); every subscription made
// through Follow() is removed when the module is disabled.
#include <functional>
#include <vector>

#include "gameplay/flow/GameManager.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"

namespace Scorvale {

class FlowModule : public Engine::Component {
protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // The module's subscriptions to the hub (and to anything else through Follow).
    virtual void Subscribe(GameManager& hub) = 0;

    template <class... Args, class F>
    void Follow(Engine::Event<Args...>& event, F&& handler) {
        const Engine::SubscriptionId id = event.Subscribe(std::forward<F>(handler));
        _unsubscribe.push_back([&event, id] { event.Unsubscribe(id); });
    }
    // Removes the subscriptions to a source that is about to go (a level's controller).
    void Unfollow();

    [[nodiscard]] GameManager* Hub() const { return _gameManager.Get(); }
    // Which module complains when there is no hub.
    [[nodiscard]] virtual const char* ModuleName() const = 0;

    Engine::Handle<GameManager> _gameManager;

private:
    std::vector<std::function<void()>> _unsubscribe;
};

}  // namespace Scorvale
