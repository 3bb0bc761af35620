#pragma once
// Names of the visual theme's feedback presets; stored as numbers (names are read too).
#include <string_view>
#include <utility>
#include <vector>

#include "platform/content/FieldTable.h"

namespace Scorvale {

enum class FeedbackName : int { None = 0, Destroy = 1, Push = 2, Sell = 3, TakeOne = 4, Upgrade = 5 };

}  // namespace Scorvale

template <>
struct Engine::EnumNames<Scorvale::FeedbackName> {
    static std::vector<std::pair<Scorvale::FeedbackName, std::string_view>> Table() {
        using F = Scorvale::FeedbackName;
        return {{F::None, "None"}, {F::Destroy, "Destroy"}, {F::Push, "Push"},
                {F::Sell, "Sell"}, {F::TakeOne, "TakeOne"}, {F::Upgrade, "Upgrade"}};
    }
};
