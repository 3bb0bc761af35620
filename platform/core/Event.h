#pragma once
// Multicast events and one-shot callbacks: the single C++ form of the game's delegates.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

// Identifies one subscription of one event; 0 is never issued.
using SubscriptionId = std::uint64_t;

// A multicast event. Raising walks a snapshot of the subscribers taken when the raise starts, so a
// handler that subscribes or unsubscribes during the raise changes only later raises (as a
// multicast delegate does).
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    SubscriptionId Subscribe(Handler handler) {
        const SubscriptionId id = ++_lastId;
        _handlers.push_back({id, std::make_shared<Handler>(std::move(handler))});
        return id;
    }

    // Removes one subscription; unknown or already removed ids are ignored.
    void Unsubscribe(SubscriptionId id) {
        for (auto it = _handlers.begin(); it != _handlers.end(); ++it) {
            if (it->id == id) {
                _handlers.erase(it);
                return;
            }
        }
    }

    void Clear() { _handlers.clear(); }
    [[nodiscard]] bool Empty() const { return _handlers.empty(); }
    [[nodiscard]] std::size_t Count() const { return _handlers.size(); }

    void Invoke(Args... args) const {
        if (_handlers.empty()) return;
        // Shared pointers keep a handler alive even if it unsubscribes itself mid-call.
        std::vector<Entry> snapshot = _handlers;
        for (const Entry& e : snapshot) (*e.handler)(args...);
    }
    void operator()(Args... args) const { Invoke(std::forward<Args>(args)...); }

private:
    struct Entry {
        SubscriptionId id;
        std::shared_ptr<Handler> handler;
    };
    std::vector<Entry> _handlers;
    SubscriptionId _lastId = 0;
};

// Unsubscribes on destruction: for subscribers whose lifetime is a C++ scope.
class ScopedSubscription {
public:
    ScopedSubscription() = default;
    template <class... Args>
    ScopedSubscription(Event<Args...>& event, typename Event<Args...>::Handler handler)
        : _unsubscribe([&event, id = event.Subscribe(std::move(handler))] { event.Unsubscribe(id); }) {}
    ScopedSubscription(ScopedSubscription&& other) noexcept : _unsubscribe(std::exchange(other._unsubscribe, {})) {}
    ScopedSubscription& operator=(ScopedSubscription&& other) noexcept {
        if (this != &other) {
            Reset();
            _unsubscribe = std::exchange(other._unsubscribe, {});
        }
        return *this;
    }
    ScopedSubscription(const ScopedSubscription&) = delete;
    ScopedSubscription& operator=(const ScopedSubscription&) = delete;
    ~ScopedSubscription() { Reset(); }
    void Reset() {
        if (_unsubscribe) std::exchange(_unsubscribe, {})();
    }

private:
    std::function<void()> _unsubscribe;
};

// A stored callback that runs at most once: it is moved out and cleared before it runs, so the
// callback may store a new one.
template <class... Args>
class OneShot {
public:
    using Handler = std::function<void(Args...)>;
    void Set(Handler handler) { _handler = std::move(handler); }
    void Clear() { _handler = nullptr; }
    [[nodiscard]] bool IsSet() const { return static_cast<bool>(_handler); }
    // Returns whether a callback ran.
    bool Invoke(Args... args) {
        if (!_handler) return false;
        Handler h = std::exchange(_handler, nullptr);
        h(std::forward<Args>(args)...);
        return true;
    }

private:
    Handler _handler;
};

}  // namespace Engine
