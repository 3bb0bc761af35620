#pragma once
// The hit a caught ball deals in the duel; None while the ball is in flight.
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/content/FieldTable.h"

namespace Scorvale {

enum class HitType : std::int32_t { None = 0, Punch = 1, Kick = 2, PunchAndKick = 3 };

}  // namespace Scorvale

template <>
struct Engine::EnumNames<Scorvale::HitType> {
    static std::vector<std::pair<Scorvale::HitType, std::string_view>> Table() {
        using H = Scorvale::HitType;
        return {{H::None, "None"}, {H::Punch, "Punch"}, {H::Kick, "Kick"}, {H::PunchAndKick, "PunchAndKick"}};
    }
};
