#pragma once
// Skin slots of a fighter. The numbers are stored in content (names are read too).
#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/math/EnumNames.h"
#include "platform/content/FieldTable.h"

namespace Scorvale {

enum class BodyPart : int {
    Head = 0,
    Top = 1,
    Bottom = 2,
};

}  // namespace Scorvale

template <>
struct Hoxmire::EnumNames<Scorvale::BodyPart> {
    static constexpr std::array<Hoxmire::EnumEntry<Scorvale::BodyPart>, 3> Entries{{
        {Scorvale::BodyPart::Head, "Head"},
        {Scorvale::BodyPart::Top, "Top"},
        {Scorvale::BodyPart::Bottom, "Bottom"},
    }};
};

template <>
struct Engine::EnumNames<Scorvale::BodyPart> {
    static std::vector<std::pair<Scorvale::BodyPart, std::string_view>> Table() {
        return {{Scorvale::BodyPart::Head, "Head"}, {Scorvale::BodyPart::Top, "Top"}, {Scorvale::BodyPart::Bottom, "Bottom"}};
    }
};
