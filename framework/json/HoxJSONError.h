#pragma once
// The failure of a JSON reader or a JSON file operation; the message is the one the caller sees.
#include <stdexcept>
#include <string>

namespace Hoxmire {

class HoxJSONError : public std::runtime_error {
public:
    explicit HoxJSONError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace Hoxmire
