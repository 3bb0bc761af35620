/*
 * Defines the block kinds and the text name of each value; the enum and the name table must be
 * kept in step.
 */
#pragma once
// The kinds of field block; the numbers are stored in block data files.
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/content/FieldTable.h"

namespace Scorvale {

// Existing numbers must stay put when a kind is added: if Teleport moved from 4, stored blocks
// would load as another kind.
enum class BlockType : std::int32_t {
    Normal = 0,
    Bouncer = 1,
    Duplicator = 2,
    ResetField = 3,
    Teleport = 4,
    Laser = 5,
    GiantBall = 6,
};

}  // namespace Scorvale

template <>
struct Engine::EnumNames<Scorvale::BlockType> {
    static std::vector<std::pair<Scorvale::BlockType, std::string_view>> Table() {
        using B = Scorvale::BlockType;
        return {{B::Normal, "Normal"},         {B::Bouncer, "Bouncer"}, {B::Duplicator, "Duplicator"},
                {B::ResetField, "ResetField"}, {B::Teleport, "Teleport"}, {B::Laser, "Laser"},
                {B::GiantBall, "GiantBall"}};
    }
};
