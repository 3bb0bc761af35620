#pragma once
// The container's errors: what() is the container's message ("Register type is failed!", "The
// type `X` is not registered." ...); Inner() carries the underlying cause where there is one.
#include <stdexcept>
#include <string>

namespace Hoxmire {

class HoxInjectError : public std::runtime_error {
public:
    explicit HoxInjectError(const std::string& message, std::string inner = {})
        : std::runtime_error(message), _inner(std::move(inner)) {}
    [[nodiscard]] const std::string& Inner() const { return _inner; }

private:
    std::string _inner;
};

}  // namespace Hoxmire
