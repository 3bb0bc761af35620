#pragma once
// Lets a delayed call or a completion callback of a plain controller find out whether the
// controller still exists when it runs: the controller holds the token, the callback a weak copy.
#include <functional>
#include <memory>
#include <utility>

namespace Scorvale::Screens {

class AliveToken {
public:
    // `action` runs only while the owner of this token lives.
    [[nodiscard]] std::function<void()> Guard(std::function<void()> action) const {
        return [weak = std::weak_ptr<const char>(_token), action = std::move(action)] {
            if (!weak.expired() && action) action();
        };
    }

private:
    std::shared_ptr<const char> _token = std::make_shared<const char>('\0');
};

}  // namespace Scorvale::Screens
