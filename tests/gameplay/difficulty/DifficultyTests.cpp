/*
 * Checks how an opponent's stats for a level are chosen: from a table for the early levels, or
 * from the player's upgrades scaled by a difficulty curve. The fixture publishes one player
 * through the settings registry and builds a small stats asset. The tests then move the difficulty
 * and read it back, in places through a second asset of the same name that shares the saved value.
 * Log sink, preferences and registry are global, so they are set before each test and cleared
 * after it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "gameplay/difficulty/LevelEnemyStatsData.h"
#include "gameplay/progression/CharacterData.h"
#include "gameplay/progression/UpgradeData.h"
#include "platform/content/Prefs.h"
#include "platform/content/PrefsStore.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Runtime.h"
#include "platform/text/CaptureSink.h"
#include "platform/text/Log.h"
#include "utilities/settings/Settings.h"
#include "utilities/settings/SettingsRegistry.h"

namespace Scorvale {
namespace {

// A track with a single level, so the base and multiplier passed in are the very numbers the
// adaptive stats scale and the expected products can be worked out by hand.
std::shared_ptr<UpgradeData> Track(const char* name, int base, float multiplier) {
    auto t = std::make_shared<UpgradeData>();
    t->SetName(name);
    t->levels = {UpgradeLevelData(0, base, multiplier)};
    return t;
}

class Difficulty : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Log::SetSink(&log);
        Engine::Prefs::SetCurrent(&prefs);
        Utilities::Settings::ClearRegistry();
        player = std::make_shared<CharacterData>();
        player->SetName("Player");
        player->isPlayer = true;
        player->healthUpgrade = Track("H", 5, 0);
        player->kickUpgrade = Track("K", 7, 0.5f);
        player->punchUpgrade = Track("P", 3, 1.0f);
        auto registry = std::make_shared<Utilities::SettingsRegistry>();
        registry->references = {player};
        Engine::SceneObject* o = Engine::SceneObject::Create("Settings");
        o->SetActive(false);
        o->AddComponent<Utilities::Settings>()->registry = registry;
        o->SetActive(true);
        data = Fresh();
    }
    void TearDown() override {
        Utilities::Settings::ClearRegistry();
        Engine::Prefs::SetCurrent(nullptr);
        Engine::Log::SetSink(nullptr);
    }
    // An asset as the content loads it (nothing read from the store yet).
    std::shared_ptr<LevelEnemyStatsData> Fresh() {
        auto d = std::make_shared<LevelEnemyStatsData>();
        d->SetName("EnemyStats");
        for (int i = 1; i <= 3; ++i) {
            LevelStats row;
            row.health = 10 * i;
            d->stats.push_back(row);
        }
        // The curve rises by 0.1 per point of difficulty: 0 gives 0.5, 1 gives 0.6 and 10 gives
        // 1.5.
        d->statsCurve.SetKeys({{0, 0.5f}, {10, 1.5f}});
        return d;
    }

    // Members are destroyed in reverse order, so the runtime outlives the data, the store and the
    // log declared after it.
    Engine::Runtime runtime;
    Engine::CaptureSink log;
    Engine::PrefsStore prefs;
    std::shared_ptr<CharacterData> player;
    std::shared_ptr<LevelEnemyStatsData> data;
};

TEST_F(Difficulty, TheTableIsReadByDisplayedLevelAndEveryLevelReachesARow) {
    EXPECT_EQ(data->GetTableLevelStatsFor(1).health, 10);
    EXPECT_EQ(data->GetTableLevelStatsFor(2).health, 20);
    EXPECT_EQ(data->GetTableLevelStatsFor(3).health, 30) << "the last row is reachable";
    EXPECT_EQ(data->GetTableLevelStatsFor(9).health, 30) << "past the table: the last row";
    // Level 1 is the first row, so level 0 would lie before the table; it gets the first row too.
    EXPECT_EQ(data->GetTableLevelStatsFor(0).health, 10);
}

TEST_F(Difficulty, StepsMoveTheSavedDifficultyWithinItsBounds) {
    // Never set (-1): the first win gives 0, the next 1; a loss from 0 stays at 0.
    data->ChangeDiff(data->winStep);
    EXPECT_FLOAT_EQ(data->CurrentDiff(), 0);
    data->ChangeDiff(-data->loseStep);
    EXPECT_FLOAT_EQ(data->CurrentDiff(), 0);
    data->ChangeDiff(data->winStep);
    EXPECT_FLOAT_EQ(data->CurrentDiff(), 1);
    // loseStep is passed without the minus sign here, simply as a half step up: 1 + 0.5 = 1.5.
    data->ChangeDiff(data->loseStep);
    EXPECT_FLOAT_EQ(data->CurrentDiff(), 1.5f);
    // 1.5 + 8 = 9.5, near enough to the top for upgradeStep to run into the cap of 10.
    data->ChangeDiff(8.0f);
    data->ChangeDiff(data->upgradeStep);
    EXPECT_FLOAT_EQ(data->CurrentDiff(), LevelEnemyStatsData::MAX_DIFF_VALUE);
    EXPECT_FLOAT_EQ(Fresh()->CurrentDiff(), 10) << "saved under the asset's key";
    EXPECT_TRUE(prefs.HasKey("EnemyStats_enemy_diff"));
}

TEST_F(Difficulty, AStoredDifficultyOutOfRangeIsClampedNotTrusted) {
    // 42 comes down to 10 and -3 goes up to 0, but -1 is kept although it is below 0, because it
    // marks a difficulty that was never set. 4.5 is in range and comes back unchanged.
    for (const auto& [stored, loaded] : std::vector<std::pair<float, float>>{{42, 10}, {-3, 0}, {-1, -1}, {4.5f, 4.5f}}) {
        prefs.SetFloat("EnemyStats_enemy_diff", stored);
        EXPECT_FLOAT_EQ(Fresh()->CurrentDiff(), loaded) << stored;
    }
}

TEST_F(Difficulty, AdaptiveStatsScaleThePlayersUpgradesByTheCurveWithHalvesToEven) {
    data->adaptiveSystem = true;
    data->skinNames = {"Navy"};
    EXPECT_EQ(data->GetAdaptiveLevelStatsFor(2).health, 20) << "below startIndex: the table";
    // Difficulty never set: initialDiff 1 in memory, curve(1) = 0.6.
    LevelStats s = data->GetAdaptiveLevelStatsFor(3);
    EXPECT_FLOAT_EQ(data->CurrentDiff(), 1);
    EXPECT_EQ(s.health, 3);                // 0.6 x 5 = 3
    EXPECT_EQ(s.kickBaseDamage, 4);        // 0.6 x 7 = 4.2
    // Multipliers are scaled as well but not rounded: 0.6 x 0.5 = 0.3.
    EXPECT_FLOAT_EQ(s.kickMultiplier, 0.3f);
    EXPECT_EQ(s.headSkinName, "Navy");
    // a = 0.5 (difficulty 0): 0.5 x 5 = 2.5 -> 2, 0.5 x 7 = 3.5 -> 4, 0.5 x 3 = 1.5 -> 2.
    data->ChangeDiff(-5);
    // The step of -5 took the difficulty from 1 to its floor of 0, not to -4, which is why the
    // curve gives 0.5.
    s = data->GetAdaptiveLevelStatsFor(4);
    EXPECT_EQ(s.health, 2);
    EXPECT_EQ(s.kickBaseDamage, 4);
    EXPECT_EQ(s.punchBaseDamage, 2);
    // Kick multiplier 0.25, base 4, score 2: 4.5 -> 4; score 6: 5.5 -> 6.
    EXPECT_EQ(s.GetKickDamage(2), 4);
    EXPECT_EQ(s.GetKickDamage(6), 6);
}

}  // namespace
}  // namespace Scorvale
