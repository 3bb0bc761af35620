/*
 * Turns placement enumerators into prefixed snake-case names, one switch per enumeration, so a new
 * enumerator needs its case here too.
 */
#include "template/ads/AdPlacements.h"

namespace Kestrune {

std::string InterPlaceTo::String(InterPlace place) {
    switch (place) {
        case InterPlace::LevelBetween: return "inter_level_between";
        case InterPlace::LevelFail: return "inter_level_fail";
        case InterPlace::LevelRestart: return "inter_level_restart";
    }
    // Reached only by a value with no case, such as a cast 7. Leaving out a default lets compilers
    // warn about a forgotten enumerator.
    return {};
}

std::string RewardPlaceTo::String(RewardPlace place) {
    switch (place) {
        case RewardPlace::LobbyReroll: return "reward_lobby_reroll";
        case RewardPlace::LobbyEpic: return "reward_lobby_epic";
        case RewardPlace::DebriefingCoins: return "reward_debriefing_coins";
        case RewardPlace::DebriefingBonusUnlock: return "reward_debriefing_bonus_unlock";
        case RewardPlace::FailSkipLevel: return "reward_fail_skip_level";
    }
    return {};
}

}  // namespace Kestrune
