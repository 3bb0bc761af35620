#pragma once
// The click subscriptions a view holds on its buttons while it is shown. Begin() opens a set of
// subscriptions once per show (false when they are already held, so a second Show adds nothing);
// RemoveAll() drops every one of them and lets the next Begin() succeed.
#include <functional>
#include <utility>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "screens/common/UIButtonTrigger.h"

namespace Scorvale::Screens {

class ButtonHandlers {
public:
    [[nodiscard]] bool HasHandlers() const { return _has; }

    // True when the caller should subscribe now.
    bool Begin() {
        if (_has) return false;
        _has = true;
        return true;
    }
    // Subscribes handler to the button's click; a missing button is skipped.
    void Add(UIButtonTrigger* button, std::function<void()> handler) {
        if (!button) return;
        const Engine::SubscriptionId id = button->EventClick.Subscribe(std::move(handler));
        _clicks.emplace_back(Engine::Handle<UIButtonTrigger>(button), id);
    }
    // Any event of the view's own items (switches and the like); `remove` runs at RemoveAll.
    void AddRemover(std::function<void()> remove) { _removers.push_back(std::move(remove)); }

    void RemoveAll() {
        if (!_has) return;
        _has = false;
        for (auto& [button, id] : _clicks)
            if (button) button->EventClick.Unsubscribe(id);
        _clicks.clear();
        auto removers = std::move(_removers);
        _removers.clear();
        for (auto& remove : removers) remove();
    }

private:
    bool _has = false;
    std::vector<std::pair<Engine::Handle<UIButtonTrigger>, Engine::SubscriptionId>> _clicks;
    std::vector<std::function<void()>> _removers;
};

// Raises the event only when it has subscribers (the views' re-raising handlers).
template <class... Args>
void RaiseIfHeard(const Engine::Event<Args...>& e, Args... args) {
    if (!e.Empty()) e(std::forward<Args>(args)...);
}

}  // namespace Scorvale::Screens
