/*
 * Gives ad events and placements their enumerations, and placements two separate spellings. The
 * EnumNames tables keep the enumerator's own name, while the String functions return a prefixed
 * one: LevelFail is "LevelFail" in the first and "inter_level_fail" in the second. The tables
 * stand outside namespace Kestrune because a specialisation must be declared in a namespace that
 * encloses its template.
 */
#pragma once
// Ad analytics events and the placement tables: placement enumerations to placement names.
#include <array>
#include <string>

#include "framework/math/EnumNames.h"

namespace Kestrune {

enum class AdId {
    AdBannerClick = 0,
    AdBannerError = 1,
    AdRewardShow = 2,
    AdRewardClick = 3,
    AdRewardError = 4,
    AdInterError = 5,
    AdInterShow = 6,
    AdInterClick = 7,
};

enum class InterPlace { LevelBetween = 0, LevelFail = 1, LevelRestart = 2 };

enum class RewardPlace {
    LobbyReroll = 0,
    LobbyEpic = 1,
    DebriefingCoins = 2,
    DebriefingBonusUnlock = 3,
    FailSkipLevel = 4,
};

// The placement name; empty for a value outside the table.
struct InterPlaceTo {
    static std::string String(InterPlace place);
};
// AdRewarded::Show does not go through this when given an enumerator; it takes the text from
// EnumToText.
struct RewardPlaceTo {
    static std::string String(RewardPlace place);
};

}  // namespace Kestrune

template <>
struct Hoxmire::EnumNames<Kestrune::AdId> {
    // The count is written by hand and must grow with the enumeration: too small a number does not
    // compile, too large a one can leave blank entries at the end.
    static constexpr std::array<Hoxmire::EnumEntry<Kestrune::AdId>, 8> Entries{{
        {Kestrune::AdId::AdBannerClick, "AdBannerClick"},
        {Kestrune::AdId::AdBannerError, "AdBannerError"},
        {Kestrune::AdId::AdRewardShow, "AdRewardShow"},
        {Kestrune::AdId::AdRewardClick, "AdRewardClick"},
        {Kestrune::AdId::AdRewardError, "AdRewardError"},
        {Kestrune::AdId::AdInterError, "AdInterError"},
        {Kestrune::AdId::AdInterShow, "AdInterShow"},
        {Kestrune::AdId::AdInterClick, "AdInterClick"},
    }};
};

template <>
struct Hoxmire::EnumNames<Kestrune::InterPlace> {
    static constexpr std::array<Hoxmire::EnumEntry<Kestrune::InterPlace>, 3> Entries{{
        {Kestrune::InterPlace::LevelBetween, "LevelBetween"},
        {Kestrune::InterPlace::LevelFail, "LevelFail"},
        {Kestrune::InterPlace::LevelRestart, "LevelRestart"},
    }};
};

template <>
struct Hoxmire::EnumNames<Kestrune::RewardPlace> {
    static constexpr std::array<Hoxmire::EnumEntry<Kestrune::RewardPlace>, 5> Entries{{
        {Kestrune::RewardPlace::LobbyReroll, "LobbyReroll"},
        {Kestrune::RewardPlace::LobbyEpic, "LobbyEpic"},
        {Kestrune::RewardPlace::DebriefingCoins, "DebriefingCoins"},
        {Kestrune::RewardPlace::DebriefingBonusUnlock, "DebriefingBonusUnlock"},
        {Kestrune::RewardPlace::FailSkipLevel, "FailSkipLevel"},
    }};
};
