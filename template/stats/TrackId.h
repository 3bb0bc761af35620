#pragma once
// The game's analytics events (the value's name is the event name sent) and the analytics
// services an adapter can serve.
#include <array>

#include "framework/math/EnumNames.h"

namespace Kestrune {

enum class TrackId { GameStarted = 0, LevelStart = 1, LevelCompleted = 2, LevelFailed = 3, LevelRestartStart = 4, Upgrade = 5 };

// 1 is the product-analytics service of this build's one adapter; 2 to 5 name services without an
// adapter here.
enum class AdapterId { Undefined = 0, ProductAnalytics = 1, Service2 = 2, Service3 = 3, Service4 = 4, Service5 = 5 };

}  // namespace Kestrune

template <>
struct Hoxmire::EnumNames<Kestrune::TrackId> {
    static constexpr std::array<Hoxmire::EnumEntry<Kestrune::TrackId>, 6> Entries{{
        {Kestrune::TrackId::GameStarted, "GameStarted"},
        {Kestrune::TrackId::LevelStart, "LevelStart"},
        {Kestrune::TrackId::LevelCompleted, "LevelCompleted"},
        {Kestrune::TrackId::LevelFailed, "LevelFailed"},
        {Kestrune::TrackId::LevelRestartStart, "LevelRestartStart"},
        {Kestrune::TrackId::Upgrade, "Upgrade"},
    }};
};
