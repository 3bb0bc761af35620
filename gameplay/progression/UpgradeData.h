#pragma once
// One upgrade track (health, kick or punch): a table of rows and the saved current row, kept
// under "<asset name>_level". Row 0 is the starting level.
#include <vector>

#include "platform/core/Event.h"
#include "platform/content/FieldTable.h"
#include "gameplay/progression/UpgradeLevelData.h"
#include "utilities/saving/SaveableScriptable.h"

namespace Scorvale {

class UpgradeData : public Utilities::SaveableScriptable {
public:
    // Raised when the level rises, before it changes (listeners see the old level).
    Engine::Event<> EventUpgraded;

    std::vector<UpgradeLevelData> levels;

    [[nodiscard]] int CurrentLevel() const;
    // Ignored outside [0, number of rows). Otherwise raises EventUpgraded first when the level
    // rises, then sets it and saves (also when it stays or falls).
    void SetCurrentLevel(int value);

    // The current row's values; 0 when the level is outside the table.
    [[nodiscard]] int GetCurrentBaseValue() const;
    [[nodiscard]] float GetCurrentMultiplier() const;
    // The price of the next row; 0 when the track is at its last row (shown as "MAX").
    [[nodiscard]] int GetNextLevelPrice() const;
    // levels[level].baseValue; the level must be inside the table.
    [[nodiscard]] int GetBaseValue(int level) const { return levels.at(static_cast<std::size_t>(level)).baseValue; }

    void DescribeSavedFields(Utilities::SavedFieldTable& t) override {
        SaveableScriptable::DescribeSavedFields(t);
        t.Field("level", _currentLevel);
    }
    static void DescribeFields(Engine::FieldTable<UpgradeData>& t) {
        t.Field("levels", &UpgradeData::levels);
    }

private:
    [[nodiscard]] const UpgradeLevelData* Row(int r) const;
    int _currentLevel = 0;
};

}  // namespace Scorvale
