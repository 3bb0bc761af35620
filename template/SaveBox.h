#pragma once
// The player's saved record: sound, music and vibration switches, level position and leaderboard
// place. It lives only in the preferences store, one key per field under the field's own name;
// SaveBoxLoader is the way in and out. Records are short-lived: load a fresh one whenever needed.
#include <cstdint>
#include <tuple>

#include "framework/prefs/PrefsKey.h"

namespace Kestrune {

class SaveBox {
public:
    // The largest level position and leaderboard place a record holds: far past any real game,
    // and far enough from the 32-bit limit that counting on never overflows.
    static constexpr std::int32_t MAX_LEVEL = 1'000'000;
    static constexpr std::int32_t MAX_PLACE = 1'000'000;

    bool enableSounds = true;
    bool enableMusic = true;
    bool enableVibro = true;
    // Index of the next level in the level preset.
    std::int32_t levelIndex = 0;
    // Level number shown to the player (from 1); also picks the block field and the background.
    std::int32_t displayLevelIndex = 1;
    std::int32_t leadboardPlace = 24;
    bool upgradeTutorialComplete = false;

    static constexpr auto PrefsFields() {
        using Hoxmire::PrefsKey;
        return std::tuple{PrefsKey("enableSounds", &SaveBox::enableSounds),
                          PrefsKey("enableMusic", &SaveBox::enableMusic),
                          PrefsKey("enableVibro", &SaveBox::enableVibro),
                          PrefsKey("levelIndex", &SaveBox::levelIndex),
                          PrefsKey("displayLevelIndex", &SaveBox::displayLevelIndex),
                          PrefsKey("leadboardPlace", &SaveBox::leadboardPlace),
                          PrefsKey("upgradeTutorialComplete", &SaveBox::upgradeTutorialComplete)};
    }

    friend bool operator==(const SaveBox&, const SaveBox&) = default;
};

}  // namespace Kestrune
