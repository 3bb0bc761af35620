#pragma once
// The MD5 digest (RFC 1321). Used for integrity checks of saved values, never for security: MD5
// is broken against deliberate collisions.
#include <array>
#include <cstdint>
#include <string_view>

namespace Engine {

using Md5Digest = std::array<std::uint8_t, 16>;

// The digest of the bytes of `data`, taken as they are.
Md5Digest Md5(std::string_view data);

}  // namespace Engine
