/*
 * Answers requests for field timings and the levels library, first from a wired callable, then
 * from the registered settings, and last from a fallback with a warning. Missing hooks are
 * remembered by name in one shared set, which Clear empties along with the callables.
 */
#include "gameplay/GameplayHooks.h"

#include <set>

#include "gameplay/settings/GameSettings.h"
#include "gameplay/settings/LevelsLibrary.h"
#include "platform/text/Log.h"
#include "platform/content/Resources.h"
#include "utilities/settings/Settings.h"

namespace Scorvale {

namespace {
std::set<std::string>& Warned() {
    static std::set<std::string> warned;
    return warned;
}
}  // namespace

FieldTimings GameplayHooks::GameSettings() {
    if (gameSettings) return gameSettings();
    // The type needs its namespace here, because inside this class the plain name means the
    // method.
    const auto settings = Utilities::Settings::GetReference<Scorvale::GameSettings>();
    if (!settings) {
        WarnMissing("gameSettings");
        return {};
    }
    FieldTimings t;
    t.blockDestroyDelay = settings->blockDestroyDelay;
    t.aiAimDelay = settings->aiAimDelay;
    t.aiAimDuration = settings->aiAimDuration;
    t.aiAimAccuracy = settings->aiAimAccuracy;
    t.aiShootDelay = settings->aiShootDelay;
    t.aiAimEases = settings->aiAimEases;
    t.timeChangeDelayEnemy = settings->timeChangeDelayEnemy;
    t.timeChangeDelayPlayer = settings->timeChangeDelayPlayer;
    t.speedUpTimeScale = settings->speedUpTimeScale;
    return t;
}

std::shared_ptr<LevelsLibrary> GameplayHooks::GetLevelsLibrary() {
    if (levelsLibrary) return levelsLibrary();
    // A registered library is a normal source, so it gives no warning.
    if (auto registered = Utilities::Settings::GetReference<LevelsLibrary>()) return registered;
    WarnMissing("levelsLibrary");
    return Engine::Resources::Load<LevelsLibrary>(DEFAULT_LEVELS_LIBRARY);
}

void GameplayHooks::Clear() {
    levelsLibrary = nullptr;
    gameSettings = nullptr;
    spawnAt = nullptr;
    spawnAttached = nullptr;
    scoreLabel = nullptr;
    blockFeedback = nullptr;
    playSound = nullptr;
    lobbyVisible = nullptr;
    Warned().clear();
}

void GameplayHooks::WarnMissing(const char* hook) {
    // The second member is true only for a newly inserted name, so a hook that is asked for
    // repeatedly logs one line until Clear.
    if (Warned().insert(hook).second)
        Engine::Log::Warning(std::string("GameplayHooks: '") + hook + "' is not wired; skipped");
}

}  // namespace Scorvale
