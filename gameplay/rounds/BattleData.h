#pragma once
// What a finished round hands to the duel: whose turn it was and one hit per ball, in ball order.
#include <memory>
#include <vector>

#include "gameplay/rounds/HitData.h"
#include "gameplay/rounds/RoundTurn.h"

namespace Scorvale {

struct BattleData {
    RoundTurn roundTurn = RoundTurn::None;
    // A new list sharing the round's HitData records.
    std::vector<std::shared_ptr<HitData>> hitData;
};

}  // namespace Scorvale
