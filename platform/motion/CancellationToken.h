#pragma once
// Cancellation of awaited work: a source cancels, tokens carry the request to the waits.
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Engine {

// What an awaited wait throws when its token is cancelled.
class OperationCanceled : public std::runtime_error {
public:
    OperationCanceled() : std::runtime_error("The operation was canceled.") {}
};

namespace Detail {
struct CancellationState {
    bool canceled = false;
    std::uint64_t lastId = 0;
    std::vector<std::pair<std::uint64_t, std::function<void()>>> callbacks;
};
}  // namespace Detail

// Unregisters its callback on destruction (or Reset).
class CancellationRegistration {
public:
    CancellationRegistration() = default;
    CancellationRegistration(std::weak_ptr<Detail::CancellationState> state, std::uint64_t id)
        : _state(std::move(state)), _id(id) {}
    CancellationRegistration(CancellationRegistration&& o) noexcept : _state(std::move(o._state)), _id(std::exchange(o._id, 0)) {}
    CancellationRegistration& operator=(CancellationRegistration&& o) noexcept {
        if (this != &o) {
            Reset();
            _state = std::move(o._state);
            _id = std::exchange(o._id, 0);
        }
        return *this;
    }
    CancellationRegistration(const CancellationRegistration&) = delete;
    CancellationRegistration& operator=(const CancellationRegistration&) = delete;
    ~CancellationRegistration() { Reset(); }
    void Reset() {
        if (auto s = _state.lock())
            std::erase_if(s->callbacks, [id = _id](const auto& c) { return c.first == id; });
        _state.reset();
        _id = 0;
    }

private:
    std::weak_ptr<Detail::CancellationState> _state;
    std::uint64_t _id = 0;
};

// A default token never cancels.
class CancellationToken {
public:
    CancellationToken() = default;
    explicit CancellationToken(std::shared_ptr<Detail::CancellationState> state) : _state(std::move(state)) {}

    [[nodiscard]] bool IsCancellationRequested() const { return _state && _state->canceled; }
    [[nodiscard]] bool CanBeCanceled() const { return static_cast<bool>(_state); }
    void ThrowIfCancellationRequested() const {
        if (IsCancellationRequested()) throw OperationCanceled();
    }
    // Runs the callback when the source cancels (at once when it already has); the callback
    // is dropped when the registration ends first.
    [[nodiscard]] CancellationRegistration Register(std::function<void()> callback) const {
        if (!_state) return {};
        if (_state->canceled) {
            callback();
            return {};
        }
        const std::uint64_t id = ++_state->lastId;
        _state->callbacks.emplace_back(id, std::move(callback));
        return CancellationRegistration(_state, id);
    }

private:
    std::shared_ptr<Detail::CancellationState> _state;
};

// Cancel() is final and runs the registered callbacks synchronously, in registration order:
// a wait on the token ends there and then, its awaiting code resuming inside Cancel() with
// OperationCanceled. Destroying a source does not cancel.
class CancellationTokenSource {
public:
    CancellationTokenSource() = default;
    CancellationTokenSource(const CancellationTokenSource&) = delete;
    CancellationTokenSource& operator=(const CancellationTokenSource&) = delete;
    CancellationTokenSource(CancellationTokenSource&&) noexcept = default;
    CancellationTokenSource& operator=(CancellationTokenSource&&) noexcept = default;

    [[nodiscard]] CancellationToken Token() const { return CancellationToken(_state); }
    [[nodiscard]] bool IsCancellationRequested() const { return _state && _state->canceled; }
    void Cancel() {
        if (!_state || _state->canceled) return;
        auto keep = _state;  // a callback may destroy this source
        keep->canceled = true;
        auto callbacks = std::move(keep->callbacks);
        keep->callbacks.clear();
        for (auto& c : callbacks) c.second();
    }

private:
    std::shared_ptr<Detail::CancellationState> _state = std::make_shared<Detail::CancellationState>();
};

}  // namespace Engine
