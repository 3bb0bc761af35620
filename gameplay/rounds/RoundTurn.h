/*
 * Defines the turn values and pairs each with its text name.
 */
#pragma once
// Whose turn a round is.
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/content/FieldTable.h"

namespace Scorvale {

enum class RoundTurn : std::int32_t { None = 0, Player = 1, Enemy = 2 };

}  // namespace Scorvale

template <>
struct Engine::EnumNames<Scorvale::RoundTurn> {
    static std::vector<std::pair<Scorvale::RoundTurn, std::string_view>> Table() {
        using R = Scorvale::RoundTurn;
        // A value added to the enum needs a row here too, or the table has no name for it.
        return {{R::None, "None"}, {R::Player, "Player"}, {R::Enemy, "Enemy"}};
    }
};
