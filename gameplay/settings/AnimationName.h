#pragma once
// Names of the visual theme's animation presets; stored as numbers (names are read too).
#include <string_view>
#include <utility>
#include <vector>

#include "platform/content/FieldTable.h"

namespace Scorvale {

enum class AnimationName : int { None = 0, CakeShake = 1, CakeJump = 2 };

}  // namespace Scorvale

template <>
struct Engine::EnumNames<Scorvale::AnimationName> {
    static std::vector<std::pair<Scorvale::AnimationName, std::string_view>> Table() {
        using A = Scorvale::AnimationName;
        return {{A::None, "None"}, {A::CakeShake, "CakeShake"}, {A::CakeJump, "CakeJump"}};
    }
};
