/*
 * Keeps an upgrade track's current row and reads values from it. The getters take the level
 * through CurrentLevel, which loads the saved state first, and turn a row outside the table into
 * 0.
 */
#include "gameplay/progression/UpgradeData.h"

namespace Scorvale {

int UpgradeData::CurrentLevel() const {
    EnsureLoaded();
    return _currentLevel;
}

void UpgradeData::SetCurrentLevel(int value) {
    EnsureLoaded();
    if (value < 0 || value >= static_cast<int>(levels.size())) return;
    if (value > _currentLevel) EventUpgraded.Invoke();
    _currentLevel = value;
    Save();
}

// The pointer leads into levels, so it must not be kept across a change to that vector.
const UpgradeLevelData* UpgradeData::Row(int r) const {
    if (r < 0 || r >= static_cast<int>(levels.size())) return nullptr;
    return &levels[static_cast<std::size_t>(r)];
}

int UpgradeData::GetCurrentBaseValue() const {
    const UpgradeLevelData* row = Row(CurrentLevel());
    return row ? row->baseValue : 0;
}

float UpgradeData::GetCurrentMultiplier() const {
    const UpgradeLevelData* row = Row(CurrentLevel());
    return row ? row->multiplier : 0;
}

int UpgradeData::GetNextLevelPrice() const {
    const int r = CurrentLevel();
    // The level is saved data: outside the table there is no next row (and no r + 1 overflow).
    if (r < 0 || r >= static_cast<int>(levels.size())) return 0;
    // With 4 rows and level 3, Row(4) is null and the price is 0.
    const UpgradeLevelData* next = Row(r + 1);
    return next ? next->price : 0;
}

}  // namespace Scorvale
