#include "utilities/helpers/RandomByPercent.h"

namespace Scorvale::Utilities {

std::int64_t RandomByPercent::Draw(std::int64_t total) {
    if (total <= 0) return 0;
    // The total can pass 2^31, beyond the engine's integer range: draw 64 bits and reject the
    // uneven tail, so every value stays equally likely.
    const auto bound = static_cast<std::uint64_t>(total);
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % bound;
    auto& random = Engine::Random::Global();
    while (true) {
        const std::uint64_t bits = (static_cast<std::uint64_t>(random.NextUInt()) << 32) | random.NextUInt();
        if (bits < limit) return static_cast<std::int64_t>(bits % bound);
    }
}

}  // namespace Scorvale::Utilities
