#pragma once
// What one ball of a round has done: the sum of its block scores and the basket that caught it.
#include <cstdint>

#include "gameplay/rounds/HitType.h"

namespace Scorvale {

// Shared (std::shared_ptr) between the round's list and the battle data handed to the duel.
struct HitData {
    HitType hitType = HitType::None;  // set once, by the basket that catches the ball
    std::int32_t damage = 0;          // sum of the scores credited by block hits
};

}  // namespace Scorvale
