#pragma once
// The opponent's strength: a hand-made table of per-level stats and, with the adaptive system on,
// from startIndex on a saved difficulty that wins, losses and upgrade purchases move by their
// steps and that statsCurve turns into a factor on the player's own current upgrade values. The
// difficulty is kept under "<asset name>_enemy_diff"; -1 means none was set yet.
//
// Beyond the written rules: the table is read by displayed level - 1 clamped into the table (a
// level past its end takes the last row, one below 1 the first), and a stored difficulty outside
// [0, MAX_DIFF_VALUE] (a hand-edited or older file) is clamped when it is loaded, -1 excepted.
#include <memory>
#include <string>
#include <vector>

#include "gameplay/difficulty/LevelStats.h"
#include "platform/animation/AnimationCurve.h"
#include "platform/content/FieldTable.h"
#include "utilities/saving/SaveableScriptable.h"

namespace Scorvale {

class CharacterData;

class LevelEnemyStatsData : public Utilities::SaveableScriptable {
public:
    static constexpr float MAX_DIFF_VALUE = 10;

    std::vector<LevelStats> stats;
    bool adaptiveSystem = false;
    std::vector<std::string> skinNames;
    Engine::AnimationCurve statsCurve;
    float loseStep = 0.5f;
    float winStep = 1;
    float upgradeStep = 3;
    float initialDiff = 1;
    std::int32_t startIndex = 3;

    // The adaptive stats when the system is on, else the table's.
    [[nodiscard]] LevelStats GetLevelStats();
    // The row of the displayed level of a freshly loaded player record (see above); an empty
    // table gives default stats with an error.
    [[nodiscard]] LevelStats GetTableLevelStats();
    [[nodiscard]] LevelStats GetTableLevelStatsFor(int displayLevel);
    [[nodiscard]] LevelStats GetAdaptiveLevelStats();
    [[nodiscard]] LevelStats GetAdaptiveLevelStatsFor(int displayLevel);
    // Moves the difficulty by value within [0, MAX_DIFF_VALUE], logs and saves it.
    void ChangeDiff(float value);
    [[nodiscard]] bool UseAdaptiveSystem() const { return adaptiveSystem; }
    [[nodiscard]] float CurrentDiff() const;

    void DescribeSavedFields(Utilities::SavedFieldTable& t) override {
        SaveableScriptable::DescribeSavedFields(t);
        t.Field("enemy_diff", _currentDiff);
    }
    static void DescribeFields(Engine::FieldTable<LevelEnemyStatsData>& t) {
        t.Field("stats", &LevelEnemyStatsData::stats)
            .Field("adaptiveSystem", &LevelEnemyStatsData::adaptiveSystem)
            .Field("skinNames", &LevelEnemyStatsData::skinNames)
            .Field("statsCurve", &LevelEnemyStatsData::statsCurve)
            .Field("loseStep", &LevelEnemyStatsData::loseStep)
            .Field("winStep", &LevelEnemyStatsData::winStep)
            .Field("upgradeStep", &LevelEnemyStatsData::upgradeStep)
            .Field("initialDiff", &LevelEnemyStatsData::initialDiff)
            .Field("startIndex", &LevelEnemyStatsData::startIndex);
    }

protected:
    void Init() override;

private:
    void LogStats(const LevelStats& levelStats);
    const CharacterData* Player();

    float _currentDiff = -1;
    std::shared_ptr<CharacterData> _characterData;
};

}  // namespace Scorvale
