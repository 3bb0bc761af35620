#pragma once
// The configuration items the game reads; the value's name is the item's name.
#include <array>

#include "framework/math/EnumNames.h"

namespace Kestrune {

enum class ConfigId { InterDebrief = 0, InterSetup = 1, InterFromLvl = 2 };

}  // namespace Kestrune

template <>
struct Hoxmire::EnumNames<Kestrune::ConfigId> {
    static constexpr std::array<Hoxmire::EnumEntry<Kestrune::ConfigId>, 3> Entries{{
        {Kestrune::ConfigId::InterDebrief, "InterDebrief"},
        {Kestrune::ConfigId::InterSetup, "InterSetup"},
        {Kestrune::ConfigId::InterFromLvl, "InterFromLvl"},
    }};
};
