#pragma once
// The striking limbs; an impact event of a strike clip names one by number.
#include <string_view>
#include <utility>
#include <vector>

#include "platform/content/FieldTable.h"

namespace Scorvale {

enum class AttackBodyPart : int { LeftHand = 0, RightHand = 1, LeftFoot = 2, RightFoot = 3 };

}  // namespace Scorvale

template <>
struct Engine::EnumNames<Scorvale::AttackBodyPart> {
    static std::vector<std::pair<Scorvale::AttackBodyPart, std::string_view>> Table() {
        using A = Scorvale::AttackBodyPart;
        return {{A::LeftHand, "LeftHand"}, {A::RightHand, "RightHand"}, {A::LeftFoot, "LeftFoot"}, {A::RightFoot, "RightFoot"}};
    }
};
