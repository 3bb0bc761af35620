#pragma once
// Weighted random choice: an item with probability weight / total. Draws come from the engine's
// seeded source, so a choice repeats under a seed. Weights are summed in 64 bits (large weights
// cannot overflow the total) and a negative weight counts as 0.
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "platform/math/Random.h"

namespace Scorvale::Utilities {

class RandomByPercent {
public:
    RandomByPercent() = delete;

    // None when there is nothing to choose (no pairs, or every weight 0).
    template <class T>
    static std::optional<T> SelectItem(const std::vector<std::pair<T, std::int32_t>>& pairs) {
        std::int64_t total = 0;
        for (const auto& [item, weight] : pairs) total += Weight(weight);
        return Pick(pairs, Draw(total));
    }

    // Items and chances paired by index; none, without drawing, when the lengths differ or are 0.
    template <class T>
    static std::optional<T> SelectItem(const std::vector<T>& items, const std::vector<std::int32_t>& chances) {
        if (items.empty() || items.size() != chances.size()) return std::nullopt;
        std::vector<std::pair<T, std::int32_t>> pairs;
        pairs.reserve(items.size());
        for (std::size_t i = 0; i < items.size(); ++i) pairs.emplace_back(items[i], chances[i]);
        return SelectItem(pairs);
    }

    // A uniform integer in [0, total - 1]; 0 when total is 0 or less. Exposed so a test can
    // check the walk against chosen draws.
    static std::int64_t Draw(std::int64_t total);
    // The item the draw r picks: the first whose running weight sum exceeds r.
    template <class T>
    static std::optional<T> Pick(const std::vector<std::pair<T, std::int32_t>>& pairs, std::int64_t r) {
        std::int64_t sum = 0;
        for (const auto& [item, weight] : pairs) {
            sum += Weight(weight);
            if (sum > r) return item;
        }
        return std::nullopt;
    }

private:
    static std::int64_t Weight(std::int32_t w) { return w > 0 ? w : 0; }
};

}  // namespace Scorvale::Utilities
