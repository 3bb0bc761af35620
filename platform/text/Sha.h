#pragma once
// SHA-1 (FIPS 180-4) and SHA-256 digests of raw bytes. SHA-1 is kept for texts that must match an
// existing SHA-1 form; it is broken against deliberate collisions and protects nothing.
#include <array>
#include <cstdint>
#include <string_view>

namespace Engine {

using Sha1Digest = std::array<std::uint8_t, 20>;
using Sha256Digest = std::array<std::uint8_t, 32>;

Sha1Digest Sha1(std::string_view data);
Sha256Digest Sha256(std::string_view data);

}  // namespace Engine
