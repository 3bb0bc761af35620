#pragma once
// Presentation settings of the gameplay: how collected coins reach the wallet.
#include <string_view>
#include <utility>
#include <vector>

#include "platform/content/DataAsset.h"
#include "platform/content/FieldTable.h"
#include "platform/math/Vector2.h"

namespace Scorvale {

// Stored as numbers (names are read too).
enum class CollectMode : int { Instant = 0, Magnet = 1, MoveToUI = 2 };

struct MoneySettings {
    CollectMode collectMode = CollectMode::Instant;
    Engine::Vector2 collectDelayRange{0, 0.4f};  // s, (min, max) wait before a coin flies
    float magnetTargetHeight = 1;                // above the collecting object

    static void DescribeFields(Engine::FieldTable<MoneySettings>& t) {
        t.Field("collectMode", &MoneySettings::collectMode)
            .Field("collectDelayRange", &MoneySettings::collectDelayRange)
            .Field("magnetTargetHeight", &MoneySettings::magnetTargetHeight);
    }
};

class VisualSettings : public Engine::DataAsset {
public:
    MoneySettings money;

    static void DescribeFields(Engine::FieldTable<VisualSettings>& t) { t.Field("money", &VisualSettings::money); }
};

}  // namespace Scorvale

template <>
struct Engine::EnumNames<Scorvale::CollectMode> {
    static std::vector<std::pair<Scorvale::CollectMode, std::string_view>> Table() {
        using C = Scorvale::CollectMode;
        return {{C::Instant, "Instant"}, {C::Magnet, "Magnet"}, {C::MoveToUI, "MoveToUI"}};
    }
};
