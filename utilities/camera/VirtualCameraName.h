/*
 * Defines the camera shots and gives their names to two separate enum-name facilities, one in
 * Engine and one in Hoxmire. Both tables hold the same names, so a new shot has to be entered in
 * each.
 */
#pragma once
// The game's camera shots, by name.
#include <string_view>
#include <utility>
#include <vector>

#include "framework/math/EnumNames.h"
#include "platform/content/FieldTable.h"

namespace Scorvale::Utilities {

// None is the default for camera groups and target entries that name no shot. The values are
// written out, so reordering the list doesn't change them.
enum class VirtualCameraName : int { None = 0, Wait = 1, Game = 2, Battle = 3, GameOver = 4 };

// Only None is used: the camera groups take no A/B decisions in this build.
enum class AbTestId : int { None = 0, InterShow = 1, BannerShow = 2 };

}  // namespace Scorvale::Utilities

template <>
struct Engine::EnumNames<Scorvale::Utilities::VirtualCameraName> {
    static std::vector<std::pair<Scorvale::Utilities::VirtualCameraName, std::string_view>> Table() {
        using V = Scorvale::Utilities::VirtualCameraName;
        return {{V::None, "None"}, {V::Wait, "Wait"}, {V::Game, "Game"}, {V::Battle, "Battle"}, {V::GameOver, "GameOver"}};
    }
};

// The array size is part of the type: a sixth shot needs 6 here, as a surplus entry doesn't
// compile and a missing one leaves an empty entry at the end.
template <>
struct Hoxmire::EnumNames<Scorvale::Utilities::VirtualCameraName> {
    static constexpr std::array<Hoxmire::EnumEntry<Scorvale::Utilities::VirtualCameraName>, 5> Entries{{
        {Scorvale::Utilities::VirtualCameraName::None, "None"},
        {Scorvale::Utilities::VirtualCameraName::Wait, "Wait"},
        {Scorvale::Utilities::VirtualCameraName::Game, "Game"},
        {Scorvale::Utilities::VirtualCameraName::Battle, "Battle"},
        {Scorvale::Utilities::VirtualCameraName::GameOver, "GameOver"},
    }};
};
