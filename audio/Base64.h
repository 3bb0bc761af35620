#pragma once
// Standard Base64 (RFC 4648 alphabet "A-Z a-z 0-9 + /", "=" fill to a multiple of four).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Ruvo {

class Base64 {
public:
    Base64() = delete;

    [[nodiscard]] static std::string Encode(const std::vector<std::uint8_t>& bytes);
    // Strict: only the canonical encoding of some byte sequence is accepted (length a multiple
    // of four, no whitespace, "=" only as the final one or two characters, unused bits zero).
    // Empty text gives no bytes. std::nullopt for anything else.
    [[nodiscard]] static std::optional<std::vector<std::uint8_t>> Decode(std::string_view text);
};

}  // namespace Ruvo
