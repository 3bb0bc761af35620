/*
 * Produces the opponent's stats for a level, either from a table row or by scaling the player's
 * own upgrade values. In the adaptive case the saved difficulty goes through statsCurve to give
 * one factor for health, kick and punch. ChangeDiff moves that difficulty and saves it, and Init
 * repairs it after loading. Code that reads or changes the difficulty calls EnsureLoaded first, so
 * that a stored value is not missed.
 */
#include "gameplay/difficulty/LevelEnemyStatsData.h"

#include <algorithm>
#include <cmath>

#include "gameplay/progression/CharacterData.h"
#include "platform/math/Mathf.h"
#include "platform/text/Log.h"
#include "platform/text/TextFormat.h"
#include "template/SaveBoxLoader.h"
#include "utilities/extensions/CommonExtensions.h"
#include "utilities/settings/Settings.h"

namespace Scorvale {

namespace {
// Ties go to the even number: 2.5 gives 2 and 3.5 gives 4.
int Nearest(float value) { return static_cast<int>(Engine::Mathf::RoundToEven(value)); }

std::string RandomSkin(const std::vector<std::string>& names) {
    return names.empty() ? std::string() : Utilities::CommonExtensions::GetRandom(names);
}
}  // namespace

int LevelStats::GetKickDamage(int vellupScore) const { return DamageOf(kickMultiplier, vellupScore, kickBaseDamage); }

int LevelStats::GetPunchDamage(int vellupScore) const {
    return DamageOf(punchMultiplier, vellupScore, punchBaseDamage);
}

void LevelEnemyStatsData::Init() {
    // A stored value out of range cannot come from ChangeDiff: it is a changed file, brought back
    // into range rather than trusted. The "never set" mark stays.
    if (std::isnan(_currentDiff)) _currentDiff = -1;
    // NaN has to be handled before this, since every comparison with it is false and both limits
    // would let it through. Here -3 becomes 0, -1 stays and 42 becomes 10.
    if (_currentDiff < 0 && _currentDiff != -1) _currentDiff = 0;
    if (_currentDiff > MAX_DIFF_VALUE) _currentDiff = MAX_DIFF_VALUE;
}

float LevelEnemyStatsData::CurrentDiff() const {
    EnsureLoaded();
    return _currentDiff;
}

const CharacterData* LevelEnemyStatsData::Player() {
    // Looked up on first use and kept; while nothing is found, each call tries again.
    if (!_characterData) _characterData = Utilities::Settings::GetReference<CharacterData>();
    return _characterData.get();
}

LevelStats LevelEnemyStatsData::GetLevelStats() {
    return adaptiveSystem ? GetAdaptiveLevelStats() : GetTableLevelStats();
}

LevelStats LevelEnemyStatsData::GetTableLevelStats() {
    return GetTableLevelStatsFor(Kestrune::SaveBoxLoader::Load().displayLevelIndex);
}

LevelStats LevelEnemyStatsData::GetTableLevelStatsFor(int displayLevel) {
    Player();
    if (stats.empty()) {
        Engine::Log::Error("LevelEnemyStatsData " + Name() + " has no stats rows: the opponent has none");
        return {};
    }
    const int last = static_cast<int>(stats.size()) - 1;
    // With five rows, level 1 reads row 0, level 9 reads row 4 and level 0 also reads row 0. The
    // empty table is ruled out above, since clamp needs last to be at least 0.
    const LevelStats& row = stats[static_cast<std::size_t>(std::clamp(displayLevel - 1, 0, last))];
    LogStats(row);
    return row;
}

LevelStats LevelEnemyStatsData::GetAdaptiveLevelStats() {
    return GetAdaptiveLevelStatsFor(Kestrune::SaveBoxLoader::Load().displayLevelIndex);
}

LevelStats LevelEnemyStatsData::GetAdaptiveLevelStatsFor(int displayLevel) {
    // With startIndex 3, levels 1 and 2 still use the table even when the adaptive system is on.
    if (displayLevel < startIndex) return GetTableLevelStatsFor(displayLevel);
    EnsureLoaded();
    const CharacterData* player = Player();
    // Replaces the "never set" mark in memory only; it reaches the save with the next ChangeDiff.
    if (_currentDiff < 0) _currentDiff = initialDiff;
    const float a = statsCurve.Evaluate(_currentDiff);
    LevelStats result;
    // All three upgrades are needed: if one is missing, the numbers keep their LevelStats defaults
    // and only the skins are filled in.
    if (player && player->healthUpgrade && player->kickUpgrade && player->punchUpgrade) {
        result.health = Nearest(a * static_cast<float>(player->healthUpgrade->GetCurrentBaseValue()));
        // A factor of 1.2 on a base value of 50 gives 60. For kick and punch the factor is applied
        // to the base damage and the multiplier alike.
        result.kickBaseDamage = Nearest(a * static_cast<float>(player->kickUpgrade->GetCurrentBaseValue()));
        result.kickMultiplier = a * player->kickUpgrade->GetCurrentMultiplier();
        result.punchBaseDamage = Nearest(a * static_cast<float>(player->punchUpgrade->GetCurrentBaseValue()));
        result.punchMultiplier = a * player->punchUpgrade->GetCurrentMultiplier();
    } else {
        Engine::Log::Error("LevelEnemyStatsData: the player's fighter data or its upgrades are missing");
    }
    // Three separate draws, so head, top and bottom can come from different skins.
    result.headSkinName = RandomSkin(skinNames);
    result.topSkinName = RandomSkin(skinNames);
    result.bottomSkinName = RandomSkin(skinNames);
    LogStats(result);
    return result;
}

void LevelEnemyStatsData::ChangeDiff(float value) {
    EnsureLoaded();
    // From 9.5 a step of +1 stops at 10; from 0.3 a step of -0.5 stops at 0. It therefore never
    // falls back to the -1 mark.
    _currentDiff = std::max(std::min(_currentDiff + value, MAX_DIFF_VALUE), 0.0f);
    Engine::Log::Info(Engine::Format("ChangeDiff: value = {0} _currentDiff = {1}", value, _currentDiff));
    Save();
}

void LevelEnemyStatsData::LogStats(const LevelStats& s) {
    // Table rows for levels below startIndex are logged too, as long as the adaptive system is on.
    if (!adaptiveSystem) return;
    const CharacterData* p = Player();
    const auto base = [](const std::shared_ptr<UpgradeData>& u) { return u ? u->GetCurrentBaseValue() : 0; };
    // Two entries rather than one of two lines: every line of the log starts with its level.
    Engine::Log::Info(Engine::Format("AdaptiveStats: Enemy diff ={0}, health = {1}, kick = {2}, punch = {3}", _currentDiff,
                                     s.health, s.kickBaseDamage, s.punchBaseDamage));
    Engine::Log::Info(
        Engine::Format("AdaptiveStats: Player  health = {0}, kick = {1}, punch = {2}",
                       p ? base(p->healthUpgrade) : 0, p ? base(p->kickUpgrade) : 0, p ? base(p->punchUpgrade) : 0));
}

}  // namespace Scorvale
